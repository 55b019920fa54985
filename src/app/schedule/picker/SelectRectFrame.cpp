/*
 * Covers one screen or the whole desktop with a still picture and lets the user drag out a region.
 * StartSelectRegion resets the state and begins; press, move and release then build m_selectRect,
 * with a magnifier following the pointer. After a valid release the overlay stops painting, shows
 * the frame and tool bar, and a timer decides from the cursor position whether the window takes
 * the mouse or lets it through. Done and Exit are passed on as signals, and the owner acts on
 * them.
 */
#include "schedule/picker/SelectRectFrame.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "CPublicFunction.h"
#include "SelectFrame.h"
#include "schedule/picker/RegionPickerParts.h"

// Shared by all instances: set at the end of the constructor and cleared in the destructor.
bool SelectRectFrame::m_bOpen = false;

namespace {
const QColor kSelectColour("#0EEDAF");
const QColor kDimColour(0, 0, 0, 100);
// Almost clear, so the window still receives the mouse everywhere.
const QColor kHitColour(0, 0, 0, 1);
constexpr int kSizeLabelHeight = 20;
constexpr int kToolSizeLabelWidth = 80;

QPen selectPen()
{
    QPen pen(kSelectColour, 2);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}
}

SelectRectFrame::SelectRectFrame(QWidget* parent) : TransparentWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    // Closing the window also deletes it, so a pointer held elsewhere is no longer usable after
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    // The native settings below need the native window.
    winId();
    SetWidgetStaysOnTop(this, false);
    SetHasShadow(this, false);
    // The mouse passes through until StartSelectRegion turns this off.
    SetWidgetIgnoresMouseEvents(this, true);
    m_nScreenIndex = 0;
    const QRect screen = PXBase::CPublicFunction::GetScreenGeometry(0, false);
    move(screen.topLeft());
    setFixedSize(screen.size());

    m_pPreview = new QWidget(this);
    m_pPreview->setObjectName(QStringLiteral("widget_info"));
    auto* info = new QVBoxLayout(m_pPreview);
    info->setSpacing(0);
    info->setContentsMargins(0, 0, 0, 0);
    m_pPreviewLabel = new QLabel(m_pPreview);
    m_pPreviewLabel->setObjectName(QStringLiteral("label_preview"));
    m_pPreviewLabel->setFixedSize(kPreviewSide, kPreviewSide);
    m_pSizeLabel = new QLabel(QStringLiteral("333 x 330"), m_pPreview);
    m_pSizeLabel->setObjectName(QStringLiteral("label_size"));
    m_pSizeLabel->setAlignment(Qt::AlignCenter);
    m_pSizeLabel->setFixedHeight(kSizeLabelHeight);
    info->addWidget(m_pPreviewLabel);
    info->addWidget(m_pSizeLabel);
    // The preview is sized once with the sample text, because PreviewPosition needs its size and
    // the real text first arrives in ShowPreview.
    m_pPreview->adjustSize();
    m_pPreview->hide();

    m_pToolBar = new QToolBar(this);
    m_pToolBar->setObjectName(QStringLiteral("toolbar_select"));
    m_pToolBar->setFixedHeight(kToolBarHeight);
    m_pToolSizeLabel = new QLabel(m_pToolBar);
    m_pToolSizeLabel->setObjectName(QStringLiteral("label_toolsize"));
    m_pToolSizeLabel->setFixedWidth(kToolSizeLabelWidth);
    m_pToolSizeLabel->setAlignment(Qt::AlignCenter);
    m_pToolBar->addWidget(m_pToolSizeLabel);
    m_pToolBar->addSeparator();
    m_pButtonQuit = new QPushButton(m_pToolBar);
    m_pButtonQuit->setObjectName(QStringLiteral("button_quit"));
    m_pButtonQuit->setToolTip(QObject::tr("Exit"));
    m_pButtonQuit->setFocusPolicy(Qt::NoFocus);
    m_pButtonQuit->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_pToolBar->addWidget(m_pButtonQuit);
    m_pButtonDone = new QPushButton(m_pToolBar);
    m_pButtonDone->setObjectName(QStringLiteral("button_done"));
    m_pButtonDone->setToolTip(QObject::tr("Done"));
    m_pButtonDone->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_pToolBar->addWidget(m_pButtonDone);
    m_pToolBar->adjustSize();
    m_pToolBar->hide();

    InitConnect();

    m_pFrame = new SelectFrame(SelectFrame::Bracket, this);
    m_pFrame->setObjectName(QStringLiteral("frame_rect"));
    m_pFrame->m_lineColor = kSelectColour;
    m_pFrame->hide();
    // Created last, the frame would otherwise lie above the preview and the tool bar.
    m_pFrame->lower();
    connect(m_pFrame, &SelectFrame::SignalWindowMoved, this, &SelectRectFrame::SlotSelectedFrameMoved);

    // The cross lines and the magnifier follow the pointer before any button is pressed, which
    // needs move events without a button.
    setMouseTracking(true);
    m_bOpen = true;
}

SelectRectFrame::~SelectRectFrame()
{
    m_bOpen = false;
}

void SelectRectFrame::InitConnect()
{
    connect(m_pButtonDone, &QPushButton::clicked, this, &SelectRectFrame::SignalClickedDone, Qt::UniqueConnection);
    connect(m_pButtonQuit, &QPushButton::clicked, this, &SelectRectFrame::SignalClickedCancel, Qt::UniqueConnection);
}

void SelectRectFrame::SetFullScreen()
{
    // A negative index stands for all screens together. The area's origin need not be 0,0, which
    // is why HitRegion later adds the window's position.
    const QRect area = m_nScreenIndex < 0 ? PXBase::CPublicFunction::GetAllScreenGeometry(false)
                                          : PXBase::CPublicFunction::GetScreenGeometry(m_nScreenIndex, false);
    move(area.topLeft());
    setFixedSize(area.size());
}

void SelectRectFrame::StartSelectRegion(int screen)
{
    // Stored first, because both the screen grab and SetFullScreen below read it.
    m_nScreenIndex = screen;
    // A timer left running from an earlier selection could set the window back to ignoring the
    // mouse in the middle of the new drag.
    StopCapCursor();
    SetWidgetIgnoresMouseEvents(this, false);
    m_bSelected = false;
    m_pFrame->hide();
    m_pToolBar->hide();
    m_selectRect = QRect();
    m_pFrame->SetFrameScale(QSize(-1, -1), false);
    m_pFrame->SetMoveHandleVisible(true);
    UpdateScreenPixmap();
    SetFullScreen();
    activateWindow();
    raise();
}

void SelectRectFrame::UpdateScreenPixmap()
{
    m_screenPixmap = m_nScreenIndex < 0 ? PXBase::CPublicFunction::GrabAllScreenPixMap()
                                        : PXBase::CPublicFunction::GrabScreenPixMap(m_nScreenIndex);
}

void SelectRectFrame::StopCapCursor()
{
    // The timer does not exist until a first region has been framed.
    if (m_pCursorTimer && m_pCursorTimer->isActive())
        m_pCursorTimer->stop();
}

void SelectRectFrame::StartCapCursor()
{
    // Made on first use and kept as a child for later selections; a call while it is running does
    // not restart it.
    if (!m_pCursorTimer) {
        m_pCursorTimer = new QTimer(this);
        m_pCursorTimer->setInterval(kCursorIntervalMs);
        connect(m_pCursorTimer, &QTimer::timeout, this, &SelectRectFrame::SlotCursorTimeOut);
    }
    if (!m_pCursorTimer->isActive())
        m_pCursorTimer->start();
}

QRegion SelectRectFrame::HitRegion() const
{
    // The parts are in overlay coordinates but the cursor position is global. On a screen that
    // begins at x 1920, an overlay x of 100 has to become 2020 to match.
    return RegionPicker::HitRegion(m_selectRect, m_pToolBar->geometry()).translated(pos());
}

void SelectRectFrame::SlotCursorTimeOut()
{
    // While the window ignores the mouse it gets no move events, so it cannot notice the pointer
    // reaching the frame or the tool bar by itself. Polling the global cursor is what makes them
    // clickable again.
    SetWidgetIgnoresMouseEvents(this, !HitRegion().contains(QCursor::pos()));
}

void SelectRectFrame::ClearSelect()
{
    // Only the rectangle is emptied; the frame, the tool bar and m_bSelected stay as they are.
    m_selectRect = QRect();
    update();
}

void SelectRectFrame::ShowToolBar()
{
    // Depends on m_selectRect and the overlay's height, so it has to be called again whenever the
    // selection changes.
    m_pToolBar->move(RegionPicker::ToolBarPosition(m_selectRect, m_pToolBar->height(), height()));
    m_pToolBar->show();
    m_pToolBar->raise();
}

void SelectRectFrame::ShowPreview(const QPoint& p)
{
    // A null point asks for the preview to be hidden. QPoint counts 0,0 as null, so the overlay's
    // very corner does the same.
    if (p.isNull()) {
        m_pPreview->hide();
        return;
    }
    const double scale = PXBase::CPublicFunction::GetDpiScale();
    m_pPreview->move(RegionPicker::PreviewPosition(p, m_pPreview->size(), size()));
    m_pPreview->show();
    m_pPreview->raise();
    const QString text = RegionPicker::PhysicalSizeText(m_selectRect, scale);
    m_pSizeLabel->setText(text);
    // The tool bar's label gets the same text, so the size is still shown once the preview is
    // hidden.
    m_pToolSizeLabel->setText(text);
    // The magnifier reads the stored picture, not the live screen, so it shows what the overlay
    // itself paints.
    m_pPreviewLabel->setPixmap(
        RegionPicker::MagnifierPixmap(m_screenPixmap, p, scale, m_pPreviewLabel->width(), kSelectColour));
}

void SelectRectFrame::DrawDottedLineRect(QPainter& painter)
{
    QPen pen(kSelectColour, 2, Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(m_selectRect);
}

void SelectRectFrame::paintEvent(QPaintEvent*)
{
    // With nothing painted the translucent window shows the live desktop, leaving only the child
    // widgets visible.
    if (m_bSelected)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The still picture behind, so the desktop holds still while drawing.
    if (!m_screenPixmap.isNull())
        painter.drawPixmap(rect(), m_screenPixmap);
    QPainterPath path;
    // The selection lies inside the full rectangle and is therefore covered twice, which odd-even
    // filling leaves empty: only the surroundings are dimmed.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(m_selectRect.left() + 1, m_selectRect.top() + 1, m_selectRect.width() - 2,
                        m_selectRect.height() - 2));
    path.addRect(QRectF(rect()));
    painter.setPen(kDimColour);
    painter.setBrush(kDimColour);
    painter.drawPath(path);
    painter.setBrush(Qt::NoBrush);
    // During a drag m_pFrame is shown over the selection, so the outline and the hit layer are
    // painted only while no button is held.
    if (!m_bPressed) {
        painter.setPen(selectPen());
        painter.drawRect(m_selectRect);
        painter.setPen(kHitColour);
        painter.setBrush(kHitColour);
        painter.drawRect(rect());
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(selectPen());
    painter.drawLine(QPointF(0, m_currentPoint.y()), QPointF(width(), m_currentPoint.y()));
    painter.drawLine(QPointF(m_currentPoint.x(), 0), QPointF(m_currentPoint.x(), height()));
}

void SelectRectFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_pressPoint = QPointF(event->pos());
        // The picture is taken again at the press, so the drag works on the screen as it was at
        // that moment.
        UpdateScreenPixmap();
    }
    TransparentWidget::mousePressEvent(event);
}

void SelectRectFrame::mouseMoveEvent(QMouseEvent* event)
{
    m_currentPoint = QPointF(event->pos());
    if (m_bPressed && !m_bSelected) {
        const QPoint a = m_pressPoint.toPoint();
        const QPoint b = m_currentPoint.toPoint();
        // Taking the smaller coordinate and the absolute distance lets the drag go in any
        // direction: from 300,200 to 100,50 gives a rectangle at 100,50 of 200 x 150.
        const QRect selection(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qAbs(b.x() - a.x()), qAbs(b.y() - a.y()));
        m_pFrame->setGeometry(selection);
        m_pFrame->show();
        m_selectRect = selection;
        update();
    }
    // Runs with or without a button held, so the magnifier and cross lines also follow the pointer
    // before the drag.
    if (!m_bSelected) {
        ShowPreview(m_currentPoint.toPoint());
        update();
    }
    TransparentWidget::mouseMoveEvent(event);
}

void SelectRectFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // A valid rectangle is at least one pixel each way, so a purely horizontal or vertical drag is
    // treated like a click. m_bSelected keeps later releases from framing again.
    if (!m_bSelected && m_selectRect.isValid()) {
        m_bSelected = true;
        m_pFrame->setGeometry(m_selectRect);
        m_pFrame->show();
        // HitRegion uses the tool bar's geometry, so the bar is placed before the cursor polling
        // begins.
        ShowToolBar();
        activateWindow();
        // The mouse goes through until the first timer tick finds the pointer over a part that
        // takes it.
        SetWidgetIgnoresMouseEvents(this, true);
        StartCapCursor();
    } else if (!m_bSelected) {
        // A click without a drag leaves nothing to frame.
        m_pFrame->hide();
    }
    m_pPreview->hide();
    m_bPressed = false;
    update();
    TransparentWidget::mouseReleaseEvent(event);
}

void SelectRectFrame::SlotSelectedFrameMoved(const QRect& rect, bool bCenter)
{
    // The hit region and the size text are computed from m_selectRect, so it has to follow each
    // move or resize of the frame.
    m_selectRect = rect;
    ShowToolBar();
    if (bCenter) {
        m_pPreview->hide();
    } else {
        ShowPreview(m_currentPoint.toPoint());
        const QRect primary = PXBase::CPublicFunction::GetScreenGeometry(0, false);
        // The move handle is hidden only when both sides equal those of screen 0: on a 1920 x 1080
        // screen, a frame of 1920 x 1079 still shows it.
        m_pFrame->SetMoveHandleVisible(!(rect.width() == primary.width() && rect.height() == primary.height()));
    }
    update();
}
