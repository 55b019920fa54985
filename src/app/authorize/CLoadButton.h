#pragma once

#include <QPushButton>

class QLabel;
class QMovie;

// A row button of the permission dialog: its text while the item is
// offered, a small spinner while a request is pending, a done mark once
// the item is granted. The marks lie on the button's face and show while
// its text is empty.
class CLoadButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CLoadButton(QWidget* parent = nullptr);

    void InitView();
    // true: no text, disabled, done mark; false: enabled, no marks (the
    // text is not restored).
    void SetButtonState(bool done);
    void StartLoad();
    void StopLoad(bool done);

    QLabel* DoneMark() const { return m_pLabelOk; }
    QLabel* LoadingMark() const { return m_pLabelLoading; }
    QMovie* Movie() const { return m_pMovie; }

    static const char* const kMoviePath;

private:
    QLabel* m_pLabelOk = nullptr;
    QLabel* m_pLabelLoading = nullptr;
    QMovie* m_pMovie = nullptr;
};
