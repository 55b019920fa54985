#pragma once

#include <QKeySequence>
#include <QLineEdit>

// A read-only edit that captures one key combination as the user presses
// it. While keys are held it shows what they form; at the first release the
// shown combination becomes the captured one, unless it is modifiers alone,
// in which case the previous combination shows again. Texts are shown in
// the native form and handed out in the portable one.
class ShortcutLineEdit : public QLineEdit
{
public:
    explicit ShortcutLineEdit(QWidget* parent = nullptr);

    void SetKeySequence(const QKeySequence& sequence);
    QKeySequence keySequence() const { return m_sequence; }
    QString portableText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QKeySequence m_sequence;
};

// True for an empty sequence and for modifiers without a key.
bool isOnlyContainsModifiers(const QKeySequence& sequence);
