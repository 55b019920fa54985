#pragma once

#include <QString>
#include <QWidget>

class BackgroundSelectBox;

// The background picker as a popup under the webcam tools. A click outside
// hides it (it is never closed), except while the picker's file dialog is
// open.
class PopupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PopupWidget(QWidget* parent = nullptr);

    void SelectBk(const QString& path);
    BackgroundSelectBox* SelectBox() const { return m_pSelectBox; }

    static constexpr int kWidth = 472;
    static constexpr int kHeight = 144;

Q_SIGNALS:
    void SignalPopupClose();
    void SignalSelectBk(QString path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BackgroundSelectBox* m_pSelectBox = nullptr;
    bool m_bCloseAllowed = true;
};
