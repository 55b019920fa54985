#include "overlay/SelectAreaWidget.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>

#include "CPublicFunction.h"
#include "SelectFrame.h"
#include "overlay/CSnapColors.h"
#include "overlay/CSnapInfoBox.h"
#include "screensettle/CScreenSettle.h"
#include "screenshot/CScreenshotFile.h"
#include "shape/CWindowShape.h"

using PXBase::CPublicFunction;

SelectAreaWidget::SelectAreaWidget(QWidget* parent)
    : TransparentWidget(parent)
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Shown with the main view at start-up and on every return to it: the
    // main view keeps the focus. A free selection activates it itself.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetFullScreen();
    m_bPressed = false;
    m_bSelected = false;
    m_rectSelect = QRect(0, 0, -1, -1);
    InitConnect();
    InitSelectFrame();
    setMouseTracking(true);
    InitWindowRects();
    m_pictureTimer.setSingleShot(true);
    connect(&m_pictureTimer, &QTimer::timeout, this, &SelectAreaWidget::TakeSelectionPicture);
    connect(CWindowShape::instance(), &CWindowShape::SignalCompositorChanged, this, [this](bool running) {
        m_bComposited = running;
        UpdateShape();
        update();
    });
}

void SelectAreaWidget::InitConnect()
{
    connect(ui.button_snapper, &QPushButton::clicked, this, &SelectAreaWidget::SignalClickedSnapper);
}

void SelectAreaWidget::InitSelectFrame()
{
    m_pFrame = new SelectFrame(SelectFrame::Bracket, this);
    m_pFrame->setObjectName(QStringLiteral("frame_rect"));
    m_pFrame->m_lineColor = SnapColors::accent();
    m_pFrame->hide();
    m_pFrame->lower();
    connect(m_pFrame, &SelectFrame::SignalWindowMoved, this, &SelectAreaWidget::SlotSelectedFrameMoved);
    m_pFrame->m_bInteractive = CPublicFunction::IsScreenRecordAuthorized();
    m_pFrame->installEventFilter(this);
}

bool SelectAreaWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFrame && m_bSelected && event->type() == QEvent::MouseButtonRelease)
        emit SignalFrameReleased();
    return TransparentWidget::eventFilter(watched, event);
}

void SelectAreaWidget::UpdateSelectFrame()
{
    m_pFrame->m_bInteractive = CPublicFunction::IsScreenRecordAuthorized();
}

void SelectAreaWidget::InitWindowRects()
{
    m_listWindowRect = SnapGeometry::ReadWindowRects(geometry());
}

void SelectAreaWidget::SetFullScreen()
{
    const QRect target = m_nScreen < 0 ? CPublicFunction::GetAllScreenGeometry(false)
                                       : CPublicFunction::GetScreenGeometry(m_nScreen, false);
    move(target.topLeft());
    setFixedSize(qMax(0, target.width()), qMax(0, target.height()));
    if (isVisible())
        ApplyMacWindowProps();
}

void SelectAreaWidget::ApplyMacWindowProps()
{
    winId();
    SetWidgetStaysOnTop(false);
    SetHasShadow(false);
    UpdateShape();
}

void SelectAreaWidget::showEvent(QShowEvent* event)
{
    m_bComposited = CWindowShape::CompositorRunning();
    TransparentWidget::showEvent(event);
    ApplyMacWindowProps();
}

void SelectAreaWidget::SetMacIgnoresMouseEvents(bool ignore)
{
    // The input shape already holds the active region alone, exactly and
    // at once: the flag only says whether a committed selection lets the
    // clicks around its active parts through.
    m_bIgnoreMouse = ignore;
}

QRegion SelectAreaWidget::ActiveRegion() const
{
    const QRect toolbar = ui.toolbar->isVisible() ? ui.toolbar->geometry() : QRect();
    return SnapGeometry::ActiveRegion(m_rectSelect, rect(), m_pFrame->isMoveHandleVisible(), toolbar);
}

QRegion SelectAreaWidget::ShownRegion() const
{
    // The frame's line, its grips and handle, and the toolbar with its size:
    // all that shows of a committed selection. The nearly clear band the
    // frame paints to be grabbed would be drawn black here; where the
    // corner grips keep the pointer, the overlay paints them solid.
    QRegion shown(m_rectSelect);
    shown -= QRegion(m_rectSelect.adjusted(kLineWidth, kLineWidth, -kLineWidth, -kLineWidth));
    for (const QWidget* part : m_pFrame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (part->isVisibleTo(m_pFrame) && part->objectName() != QLatin1String("label_move"))
            shown += part->geometry().translated(m_rectSelect.topLeft());
    shown += HandleCross();
    if (ui.toolbar->isVisibleTo(this))
        shown += ui.toolbar->geometry();
    return shown;
}

QRegion SelectAreaWidget::HandleCross() const
{
    if (!m_pFrame->isMoveHandleVisible())
        return QRegion();
    const QPoint c = m_rectSelect.center();
    const int half = kCrossThickness / 2;
    QRegion cross(QRect(c.x() - kCrossHalf, c.y() - half, 2 * kCrossHalf, kCrossThickness));
    cross += QRect(c.x() - half, c.y() - kCrossHalf, kCrossThickness, 2 * kCrossHalf);
    return cross;
}

void SelectAreaWidget::UpdateShape()
{
    // Until a choice stands the whole overlay takes the mouse; then only
    // the frame's corner grips, its handle and the toolbar do, and every
    // other click reaches the programs below.
    if (m_bSelected)
        CWindowShape::SetInputRegion(this, ActiveRegion());
    else
        CWindowShape::ClearInputRegion(this);
    // Without a compositing manager the clear parts would be drawn opaque
    // over the desktop: the overlay is cut to what it shows. While a choice
    // is made it paints the desktop's picture itself.
    if (m_bComposited || !m_bSelected) {
        clearMask();
        return;
    }
    // The input region is cut to the visible one: the grips that keep the
    // clicks show too, painted solid (paintEvent), and the handle keeps them
    // on its cross. Nothing of a picture of
    // the desktop is shown: it would stay on the screen after the windows
    // under it changed.
    const QRect toolbar = ui.toolbar->isVisible() ? ui.toolbar->geometry() : QRect();
    const QRegion shown = ShownRegion() + SnapGeometry::ActiveRegion(m_rectSelect, rect(), false, toolbar);
    // An empty mask would mean no mask: one pixel outside the window
    // leaves nothing of it to draw.
    setMask(shown.isEmpty() ? QRegion(-2, -2, 1, 1) : shown);
}

bool SelectAreaWidget::IgnoresMouse() const
{
    return m_bIgnoreMouse && IgnoresMouseAt(QCursor::pos());
}

bool SelectAreaWidget::IgnoresMouseAt(const QPoint& globalCursor) const
{
    if (!m_bIgnoreMouse)
        return false;
    QRegion active = ActiveRegion();
    active.translate(geometry().topLeft());
    return !active.contains(globalCursor);
}

void SelectAreaWidget::UpdateScreenPixmap()
{
    m_pixmapScreen = CPublicFunction::GrabScreenPixMap(m_nScreen);
}

QRect SelectAreaWidget::CentringTarget() const
{
    if (m_nScreen >= 0)
        return QRect(QPoint(0, 0), size());
    // Over all screens the primary one is the natural home of the choice.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect g = primary ? primary->geometry() : QRect(QPoint(0, 0), size());
    return g.translated(-geometry().topLeft());
}

QString SelectAreaWidget::SizeText() const
{
    return SnapGeometry::SizeText(m_rectSelect.size(), CPublicFunction::GetDpiScale());
}

void SelectAreaWidget::SetSelectRegion(int width, int height, bool keepRatio, int regionScreen, int coveredScreen)
{
    const bool selecting = IsSelecting();
    m_pictureTimer.stop();
    if (width == 0 || height == 0) {
        // A second free selection keeps the region the first one found.
        if (HasChoice())
            m_choiceBefore = Choice{ m_rectSelect, m_nScreen, m_bKeepRatio, m_sizeFrameScale,
                                     m_pFrame->isMoveHandleVisible() };
        else if (!selecting)
            m_choiceBefore.reset();
        m_nScreen = coveredScreen;
        SetMacIgnoresMouseEvents(false);
        m_bPressed = false;
        m_bSelected = false;
        m_bKeepRatio = false;
        m_pFrame->hide();
        ui.toolbar->hide();
        m_rectSelect = QRect(0, 0, -1, -1);
        SetFrameScale(QSize(-1, -1), false);
        m_pFrame->SetMoveHandleVisible(true);
        SetPreviewAreaVisible(false);
        // The picture is of the desktop alone: the overlay's own region and
        // toolbar and the main view that just went are off the screen, and
        // what they covered has been painted again, before it is taken.
        QWidget::setVisible(false);
        CScreenSettle::Settle();
        SetFullScreen();
        InitWindowRects();
        m_pictureTimer.start(CWindowShape::CompositorRunning() ? 0 : kUncoveredRepaintMs);
        return;
    }
    m_nScreen = coveredScreen;
    m_choiceBefore.reset();
    SetFullScreen();
    // The magnifier of a resize shows the desktop's picture: taken while
    // the overlay is not up yet.
    if (!isVisible())
        UpdateScreenPixmap();
    const QRect select = SnapGeometry::FixedSelection(QSize(width, height), regionScreen >= 0, CentringTarget());
    ShowChoice(select, keepRatio, select.size(), regionScreen < 0);
    // A fixed choice leaves the focus where it is (the main view, which
    // stays above it).
    raise();
    update();
}

void SelectAreaWidget::ShowChoice(const QRect& select, bool keepRatio, const QSize& frameScale, bool handleVisible)
{
    SetMacIgnoresMouseEvents(true);
    m_rectSelect = select;
    m_bKeepRatio = keepRatio;
    m_bSelected = true;
    m_bPressed = false;
    m_pFrame->setGeometry(m_rectSelect);
    m_pFrame->show();
    SetFrameScale(frameScale, keepRatio);
    m_pFrame->SetMoveHandleVisible(handleVisible);
    ShowToolBar();
    ui.label_toolbar_size->setText(SizeText());
    SetPreviewAreaVisible(false);
    UpdateShape();
}

void SelectAreaWidget::SetFrameScale(const QSize& ratio, bool keepRatio)
{
    m_sizeFrameScale = ratio;
    m_pFrame->SetFrameScale(ratio, keepRatio);
}

void SelectAreaWidget::TakeSelectionPicture()
{
    UpdateScreenPixmap();
    // The guide lines start at the pointer, not where the last choice ended.
    m_pointCurrent = QPointF(mapFromGlobal(QCursor::pos()));
    QWidget::setVisible(true);
    // A free selection takes the keyboard, for Escape.
    activateWindow();
    raise();
    update();
}

void SelectAreaWidget::setVisible(bool visible)
{
    // Until the free selection has its picture it is not shown; hidden
    // meanwhile, it does not show at all.
    if (m_pictureTimer.isActive()) {
        if (visible)
            return;
        m_pictureTimer.stop();
    }
    TransparentWidget::setVisible(visible);
}

void SelectAreaWidget::CancelSelection()
{
    if (!IsSelecting())
        return;
    m_pictureTimer.stop();
    m_bPressed = false;
    SetPreviewAreaVisible(false);
    if (m_choiceBefore) {
        const Choice before = *m_choiceBefore;
        m_choiceBefore.reset();
        m_nScreen = before.screen;
        SetFullScreen();
        ShowChoice(before.select, before.keepRatio, before.frameScale, before.handleVisible);
        QWidget::setVisible(true);
    } else {
        QWidget::setVisible(false);
    }
    update();
    emit SignalSelectCancelled();
}

bool SelectAreaWidget::HasChoice() const
{
    return m_bSelected && m_rectSelect.isValid();
}

QString SelectAreaWidget::TakeScreenShot(const QDateTime& when)
{
    const QRect device = CPublicFunction::ScaledRect(m_rectSelect, CPublicFunction::GetDpiScale());
    const QPixmap picture = CPublicFunction::GrabScreenPixMap(m_nScreen).copy(device);
    const QString path = ScreenshotFile::UniqueName(ScreenshotFile::Folder(), when);
    return ScreenshotFile::Save(picture, path) ? path : QString();
}

bool SelectAreaWidget::IsSelecting() const
{
    return (isVisible() || m_pictureTimer.isActive()) && !m_bSelected;
}

bool SelectAreaWidget::IsDesktop() const
{
    return m_rectSelect.width() == width() && m_rectSelect.height() == height();
}

void SelectAreaWidget::ShowToolBar()
{
    ui.toolbar->adjustSize();
    // Over a whole screen the toolbar keeps clear of the edges, where a
    // desktop's panels and the windows' edges take the clicks.
    const int margin = IsDesktop() ? kDesktopToolBarInset : kToolBarMargin;
    ui.toolbar->move(m_rectSelect.left() + margin, m_rectSelect.bottom() - ui.toolbar->height() - margin);
    ui.toolbar->show();
    ui.toolbar->raise();
}

void SelectAreaWidget::SetPreviewAreaVisible(bool visible)
{
    ui.widget_info->setVisible(visible);
}

void SelectAreaWidget::ShowPreviewArea(const QPoint& pt)
{
    const QString text = SizeText();
    ui.widget_info->ShowAt(pt, text, m_pixmapScreen, CPublicFunction::GetDpiScale());
    if (pt.isNull())
        return;
    ui.label_toolbar_size->setText(text);
    if (!m_bKeepRatio)
        emit SignalUpdateRegion(text);
}

void SelectAreaWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_pointPress = QPointF(event->localPos().toPoint());
        // Without a compositing manager the screen now holds the overlay's
        // own picture of it: the one taken before stays.
        if (m_bComposited)
            UpdateScreenPixmap();
    }
    TransparentWidget::mousePressEvent(event);
}

void SelectAreaWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_pointCurrent = QPointF(event->localPos().toPoint());
    if (m_bPressed && !m_bSelected) {
        m_rectSelect = SnapGeometry::DragRect(m_pointPress, m_pointCurrent);
        m_pFrame->setGeometry(m_rectSelect);
        m_pFrame->show();
        update();
    } else if (!m_bPressed && !m_bSelected) {
        const QRect hit = SnapGeometry::HitRect(m_listWindowRect, m_pointCurrent.toPoint());
        if (!hit.isNull())
            m_rectSelect = hit;
        update();
    }
    if (!m_bSelected) {
        ShowPreviewArea(m_pointCurrent.toPoint());
        update();
    }
    TransparentWidget::mouseMoveEvent(event);
}

void SelectAreaWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bSelected && m_rectSelect.left() <= m_rectSelect.right() && m_rectSelect.top() <= m_rectSelect.bottom()) {
        m_bSelected = true;
        m_pFrame->setGeometry(m_rectSelect);
        m_pFrame->show();
        ShowToolBar();
        ui.label_toolbar_size->setText(SizeText());
        // The main view comes back on this and stays above the overlay: an
        // overlay activated after it would be raised over it by the window
        // manager, its handle over the main view's controls.
        emit SignalSelectFinished();
        SetMacIgnoresMouseEvents(true);
        UpdateShape();
    }
    SetPreviewAreaVisible(false);
    m_bPressed = false;
    update();
    TransparentWidget::mouseReleaseEvent(event);
}

void SelectAreaWidget::keyPressEvent(QKeyEvent* event)
{
    // Escape gives up a free selection; a region that stands stays until
    // the panel's choice changes.
    if (event->key() == Qt::Key_Escape && IsSelecting()) {
        CancelSelection();
        return;
    }
    TransparentWidget::keyPressEvent(event);
}

void SelectAreaWidget::SlotSelectedFrameMoved(const QRect& rect, bool bCenter)
{
    m_rectSelect = rect;
    ShowToolBar();
    ui.label_toolbar_size->setText(SizeText());
    if (bCenter) {
        SetPreviewAreaVisible(false);
    } else {
        ShowPreviewArea(m_pointCurrent.toPoint());
        m_pFrame->SetMoveHandleVisible(!(rect.width() == width() && rect.height() == height()));
    }
    UpdateShape();
    update();
}

void SelectAreaWidget::paintEvent(QPaintEvent* event)
{
    if (!m_bSelected) {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Nothing blends the dimming over the desktop: it is dimmed over
        // the desktop's picture taken when the choice began.
        if (!m_bComposited && !m_pixmapScreen.isNull())
            painter.drawPixmap(rect(), m_pixmapScreen);
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(QRect(m_rectSelect.x() + 1, m_rectSelect.y() + 1, m_rectSelect.width() - 2, m_rectSelect.height() - 2));
        path.addRect(QRect(0, 0, width(), height()));
        painter.setPen(SnapColors::dimming());
        painter.setBrush(SnapColors::dimming());
        painter.drawPath(path);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (!m_bPressed) {
            painter.setPen(QPen(SnapColors::accent(), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(m_rectSelect);
            painter.setPen(SnapColors::catchAll());
            painter.setBrush(SnapColors::catchAll());
            painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
        }
        painter.setPen(QPen(SnapColors::accent(), 2, Qt::SolidLine));
        const QPoint c = m_pointCurrent.toPoint();
        painter.drawLine(0, c.y(), width(), c.y());
        painter.drawLine(c.x(), 0, c.x(), height());
    }
    if (m_bSelected && !m_bComposited) {
        // The corner grips in the accent colour: the frame's nearly clear
        // band over them would show black where nothing blends it.
        QPainter painter(this);
        painter.setClipRegion(SnapGeometry::ActiveRegion(m_rectSelect, rect(), false, QRect()) + HandleCross());
        painter.fillRect(rect(), SnapColors::accent());
    }
    TransparentWidget::paintEvent(event);
}
