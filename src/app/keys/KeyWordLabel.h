#pragma once

#include <QLabel>

class QTimer;

// One pressed key or click on the key strip; it asks to be removed a while
// after its key went up.
class KeyWordLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kRemoveMs = 2000;
    static constexpr int kHeight = 56;
    static constexpr int kMinWidth = 52;

    KeyWordLabel(unsigned long key, QWidget* parent = nullptr);
    ~KeyWordLabel() override;

    unsigned long KeyCode() const { return m_nKeyCode; }
    // Starts the removal countdown; a running one is not restarted.
    void KeyUp();
    bool IsKeyUp() const;

signals:
    void SignalKeyTimeOut();

private:
    unsigned long m_nKeyCode;
    QTimer* m_pTimer = nullptr;
};
