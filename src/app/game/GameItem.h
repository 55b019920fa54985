#pragma once

#include <QPushButton>
#include <QWindow>

class CElidedLabel;
class QLabel;

// A checkable tile of a picker: a picture over an elided name. The game
// picker fills it from a window, the stream picker from a platform.
class GameItem : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int kWidth = 108;
    static constexpr int kHeight = 104;
    static constexpr int kImageWidth = 92;
    static constexpr int kImageHeight = 64;

    explicit GameItem(QWidget* parent = nullptr);

    // Title and thumbnail of the window.
    void SetItemWId(unsigned long long id);
    WId ItemWId() const { return m_nWId; }
    void SetItemText(const QString& text);
    // Stretched to the picture's box, aspect ratio ignored.
    void SetItemImage(const QString& path);
    QString GetItemTitle() const;
    QLabel* ImageLabel() const { return m_pLabelImage; }

signals:
    void SignalItemDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_pLabelImage = nullptr;
    CElidedLabel* m_pLabelText = nullptr;
    WId m_nWId = 0;
};
