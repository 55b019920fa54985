#pragma once

#include <QFrame>
#include <QPoint>

class QPushButton;

// The title bar that windows and dialogs draw inside their content, under
// the window buttons: a row with a 60 px gap for those buttons, a logo, the
// elided title and a right-hand area for tool buttons. Pressing and moving
// it drags the window. Style sheets key on the object names of its parts.
class CStyleTitleBar : public QFrame
{
    Q_OBJECT

public:
    explicit CStyleTitleBar(QWidget* parent = nullptr);

    // Qt window buttons of the bar's own ("min_button", "max_button" with
    // the property "MaxState", "close_button"), acting on the top-level
    // window of the moment of the call.
    void InitSysButton();
    void toggleMaxState();
    // The title; with toolTip true also the title label's tool tip.
    void SetTitle(const QString& title, bool toolTip);
    // The title given to SetTitle; empty without one.
    QString Title() const;
    // Appends the button at the right end; a null button is ignored.
    void AddToolButton(QPushButton* button);
    void AddSeparator();
    void SetChildVisible(const QString& objectName, bool visible);
    // Whether a descendant of that name exists and is not hidden within the bar.
    bool IsChildVisible(const QString& objectName) const;

    // Spacing before the logo: room for the window buttons.
    static constexpr int WindowButtonsGap = 60;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_bPressed = false;
    QPoint m_pressPoint;
    QPoint m_windowPosAtPress;
};
