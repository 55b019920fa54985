#pragma once

#include <QSize>

#include "widgets/RatioWidget.h"

class QGraphicsOpacityEffect;
class QGraphicsScene;
class QPushButton;
class QTimer;
class SnapGraphicsView;

// What the keyboard and mouse overlays share: a fixed scene of the panel's
// default size stretched over the whole window, a close button that only
// hides the window, and the fade to half opacity while the pointer is away.
class KeyOverlayPanel : public RatioWidget
{
    Q_OBJECT

public:
    // Opacity at rest and while the pointer is over the panel (or a mouse
    // button is held on the mouse panel).
    static constexpr double kRestOpacity = 0.5;
    static constexpr double kActiveOpacity = 1.0;
    // How long after the pointer leaves the panel fades.
    static constexpr int kLeaveFadeMs = 5;

    void SetWindowsOpacity(double opacity);
    double WindowsOpacity() const;

    QGraphicsScene* Scene() const { return m_pScene; }
    SnapGraphicsView* View() const { return m_pView; }
    QPushButton* CloseButton() const { return m_pButtonClose; }
    bool IsHover() const { return m_bHover; }
    // Whether the fade timer is waiting to fade the panel.
    bool IsFading() const;

protected:
    // The default size is the scene's size; the minimum keeps its ratio.
    KeyOverlayPanel(const QSize& defaultSize, const QSize& minimumSize, QWidget* parent);

    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void StartTimer(int ms);
    void StopTimer();
    // True while something besides the pointer keeps the panel at full
    // opacity (a held mouse button).
    virtual bool IsHeld() const { return false; }

private:
    void InitView();
    void InitGraphicsView();

    QSize m_sizeScene;
    QGraphicsScene* m_pScene = nullptr;
    SnapGraphicsView* m_pView = nullptr;
    QPushButton* m_pButtonClose = nullptr;
    QGraphicsOpacityEffect* m_pEffect = nullptr;
    QTimer* m_pTimer = nullptr;
    bool m_bHover = false;
};
