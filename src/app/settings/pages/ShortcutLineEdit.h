#pragma once

#include <QKeySequence>
#include <QLineEdit>

// A read-only edit that captures one key combination as the user presses
// it. While keys are held it shows what they form; at the first release the
// shown combination becomes the captured one, unless it is modifiers alone,
// in which case the previous combination shows again; Backspace or Delete
// alone clears it (no hot key). Texts are shown in
// the native form and handed out in the portable one. While it has the
// focus the program's hot keys are suspended, so that a combination they
// hold reaches the edit instead of acting.
class ShortcutLineEdit : public QLineEdit
{
public:
    explicit ShortcutLineEdit(QWidget* parent = nullptr);
    ~ShortcutLineEdit() override;

    void SetKeySequence(const QKeySequence& sequence);
    QKeySequence keySequence() const { return m_sequence; }
    QString portableText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // The editing ends (and the new combination is registered) before the
    // hot keys are taken back.
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetHotKeysSuspended(bool suspended);

    QKeySequence m_sequence;
    bool m_bSuspending = false;
};

// True for an empty sequence and for modifiers without a key.
bool isOnlyContainsModifiers(const QKeySequence& sequence);
