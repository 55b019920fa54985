#include "keys/KeyOverlayPanel.h"

#include <QGraphicsOpacityEffect>
#include <QGraphicsScene>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include "screenshot/SnapGraphicsView.h"

namespace {
// The right margin of the close button and its top.
constexpr int kCloseRight = 28;
constexpr int kCloseTop = 4;
constexpr int kCloseSize = 24;
}

KeyOverlayPanel::KeyOverlayPanel(const QSize& defaultSize, const QSize& minimumSize, QWidget* parent)
    : RatioWidget(parent)
    , m_sizeScene(defaultSize)
{
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(defaultSize);
    SetPanelMinimumSize(minimumSize);
    setMinimumSize(minimumSize);
    InitView();
    SetWindowsOpacity(kRestOpacity);
}

void KeyOverlayPanel::InitGraphicsView()
{
    m_pScene = new QGraphicsScene(this);
    m_pScene->setSceneRect(0, 0, width(), height());
    m_pView = new SnapGraphicsView(this);
    m_pView->setAttribute(Qt::WA_MouseTracking);
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setRenderHint(QPainter::Antialiasing);
    m_pView->setScene(m_pScene);
    m_pView->setGeometry(rect());
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Black at alpha 2, not clear: the empty parts of the window must still
    // catch the mouse so the user can move and resize it there.
    m_pView->setBackgroundBrush(QColor(QStringLiteral("#02000000")));
    m_pView->setStyleSheet(QStringLiteral("background: rgba(0,0,0,2);"));
    m_pView->lower();
}

void KeyOverlayPanel::InitView()
{
    InitGraphicsView();
    m_pButtonClose = new QPushButton(this);
    m_pButtonClose->setObjectName(QStringLiteral("button_close"));
    m_pButtonClose->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_pButtonClose->setCursor(Qt::PointingHandCursor);
    m_pButtonClose->setFocusPolicy(Qt::NoFocus);
    m_pButtonClose->setFixedSize(kCloseSize, kCloseSize);
    m_pButtonClose->move(width() - kCloseRight, kCloseTop);
    m_pButtonClose->hide();
    connect(m_pButtonClose, &QPushButton::clicked, this, &QWidget::close);
}

void KeyOverlayPanel::SetWindowsOpacity(double opacity)
{
    if (!m_pEffect) {
        m_pEffect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(m_pEffect);
    }
    m_pEffect->setOpacity(opacity);
}

double KeyOverlayPanel::WindowsOpacity() const
{
    return m_pEffect ? m_pEffect->opacity() : 1.0;
}

bool KeyOverlayPanel::IsFading() const
{
    return m_pTimer && m_pTimer->isActive();
}

void KeyOverlayPanel::enterEvent(QEvent* event)
{
    RatioWidget::enterEvent(event);
    SetFrameVisible(true);
    m_pButtonClose->show();
    m_bHover = true;
    StopTimer();
}

void KeyOverlayPanel::leaveEvent(QEvent* event)
{
    RatioWidget::leaveEvent(event);
    SetFrameVisible(false);
    m_pButtonClose->hide();
    m_bHover = false;
    StartTimer(kLeaveFadeMs);
}

void KeyOverlayPanel::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    m_pView->resize(size);
    m_pView->setTransform(QTransform::fromScale(double(size.width()) / m_sizeScene.width(),
                                                double(size.height()) / m_sizeScene.height()));
    m_pButtonClose->move(size.width() - kCloseRight, kCloseTop);
    QWidget::resizeEvent(event);
}

void KeyOverlayPanel::StartTimer(int ms)
{
    if (m_bHover || IsHeld())
        return;
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        m_pTimer->setSingleShot(true);
        connect(m_pTimer, &QTimer::timeout, this, [this] { SetWindowsOpacity(kRestOpacity); });
    }
    m_pTimer->stop();
    m_pTimer->start(ms);
}

void KeyOverlayPanel::StopTimer()
{
    if (!m_bHover && !IsHeld())
        return;
    SetWindowsOpacity(kActiveOpacity);
    if (m_pTimer)
        m_pTimer->stop();
}
