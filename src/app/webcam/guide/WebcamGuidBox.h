#pragma once

#include <QWidget>

// The green-screen guide over the webcam settings dialog: a panel that
// slides up from the dialog's bottom edge and back down when closed. It is
// shown each time the user asks; nothing remembers that it was seen.
class WebcamGuidBox : public QWidget
{
    Q_OBJECT

public:
    explicit WebcamGuidBox(QWidget* parent = nullptr);

    void ShowBox();
    void CreateContent();
    void StartAnimation(bool show);
    QWidget* Content() const { return m_pBack; }

    static constexpr int kPanelHeight = 552;
    static constexpr int kSlideMs = 300;

public Q_SLOTS:
    void SlotClickedClose();

private:
    QWidget* m_pBack = nullptr;
};
