#pragma once

#include <QPushButton>
#include <QString>

class QLabel;

// One thumbnail of the background picker: a checkable 100 x 60 button with
// the picture scaled into it and, for pictures the user added, a close
// button shown while the pointer is over it.
class BackgroundItem : public QPushButton
{
    Q_OBJECT

public:
    explicit BackgroundItem(QWidget* parent = nullptr);

    // Stores the path exactly as given and shows the picture, decoded when
    // the item is first shown (the picker is built with the webcam preview,
    // long before anyone opens it); a relative path is taken from the
    // application folder. An unreadable picture leaves the thumbnail empty.
    void SetItemImage(const QString& path);
    QString GetItemImage() const { return m_strPath; }
    void EnableClose(bool enable);
    bool IsCloseEnabled() const { return m_bClosable; }

    static constexpr int kWidth = 100;
    static constexpr int kHeight = 60;

Q_SIGNALS:
    void SignalDoubleClicked();
    void SignalCloseClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LoadThumbnail();

    QString m_strPath;
    bool m_bClosable = false;
    bool m_bThumbnailDue = false;
    QLabel* m_pThumbnail = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};
