#pragma once

#include <QPointer>
#include <QWidget>

#include "window/CNativeWindowLayer.h"

class CWindowButton;

// The title-bar parts a desktop would draw around a titled window, drawn
// inside the frameless window instead: the close, minimise and zoom buttons
// and, while the content does not run under the title bar, a title strip
// above the content (the window's top contents margin makes room for it).
// With full-size content only the buttons float over the top left of the
// content, where the window's own title bar keeps room for them.
class CWindowChrome : public QWidget
{
    Q_OBJECT

public:
    // Where the buttons sit: 20 px apart from the left edge on, in the
    // title bar's 60 px gap; by default centred in the strip.
    static constexpr int ButtonsLeft = 12;
    static constexpr int ButtonSpacing = 20;
    static constexpr int StripHeight = 28;
    static constexpr int DefaultButtonsTop = (StripHeight - 14) / 2;

    explicit CWindowChrome(QWidget* window);
    ~CWindowChrome() override;

    static CWindowChrome* of(QWidget* window);

    CWindowButton* button(CNativeWindowLayer::WindowButton which) const { return m_buttons[which]; }
    // The strip is shown while the content does not run under the title bar.
    bool stripShown() const { return m_stripShown; }

    // Applies the window's style mask, buttons top, title and colours.
    void relayout();
    // Gives the strip's room back to the content, before the chrome is
    // removed from a window that stays (not from the window's destructor,
    // which must not be called back into).
    void detach();
    // Sets each button's enabled state from the mask bits that changed.
    void applyMaskChange(int oldMask, int newMask);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setSymbolsShown(bool shown);

    QPointer<QWidget> m_window;
    CWindowButton* m_buttons[3] = {};
    bool m_stripShown = false;
};
