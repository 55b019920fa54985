#pragma once

#include <QList>
#include <QWidget>

class KeyWordLabel;
class QHBoxLayout;

// The strip along the bottom of a recording that names the keys and mouse
// buttons in use, one label each, left to right, oldest first.
class KeyWordWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinHeight = 88;
    // How long after a new key label the strip checks for overflow.
    static constexpr int kOverflowCheckMs = 100;
    // Labels that always stay when the row overflows.
    static constexpr int kKeepLabels = 2;

    explicit KeyWordWidget(QWidget* parent = nullptr);

    void AddKeyWord(bool keyDown, unsigned long keyCode);
    // Mouse values as MousePanel::SetMouseState takes them, one bit at a
    // time; a combination makes no label.
    void AddMouseClick(unsigned int button);
    // Empties the strip; its visibility is the caller's.
    void ClearWord();
    void RemoveFirstOne();

    const QList<KeyWordLabel*>& Labels() const { return m_listLabels; }
    QWidget* Background() const { return m_pBack; }

    // The text of a mouse label; empty for a value that makes none.
    static QString MouseText(unsigned int button);

protected slots:
    void SlotKeyTimeOut();
    void SlotCalContent();

private:
    KeyWordLabel* AppendLabel(unsigned long keyCode, const QString& text);

    QWidget* m_pBack = nullptr;
    QHBoxLayout* m_pBackLayout = nullptr;
    QList<KeyWordLabel*> m_listLabels;
};
