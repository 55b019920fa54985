#include "record/frame/RecordScreenWidget.h"

#include <QBackingStore>
#include <QBitmap>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include "CErrorWidget.h"
#include "CPublicFunction.h"
#include "LoggerObject.h"
#include "PXMessageBox.h"
#include "canvas/CCanvasWorkPlace.h"
#include "game/GameWindowRect.h"
#include "graphics/ImageView.h"
#include "palette/CPaletteWidget.h"
#include "record/toolbar/RecordToolbar.h"
#include "screenshot/CScreenshotFile.h"
#include "shape/CPointerCatcher.h"
#include "shape/CWindowShape.h"
#include "window/CNativeWindowLayer.h"
#include "webcam/background/PopupWidget.h"
#include "windowlist/CWindowList.h"

namespace {

// The frame keeps the toolbar this far above the bottom of the covered area.
constexpr int kBottomBand = 40;
// The canvas over a whole screen reaches this far beyond its bottom edge.
constexpr int kBeyondScreen = 1;
// Without a compositing manager the canvas is cut to its marks again this
// long after a stroke moved: often enough to follow the pen, seldom enough
// for the grab of the whole canvas each time.
constexpr int kMaskRefreshMs = 40;
// Long enough for the window manager to take the hidden windows off the
// screen before the grab, short enough not to be noticed.
constexpr int kShotDelayMs = 100;
constexpr int kResumeDelayMs = 100;
constexpr int kPopupDelayMs = 100;
// Lets the toast's size settle after its text changed.
constexpr int kToastDelayMs = 10;
constexpr int kBoxWidth = 380;
constexpr int kWindowTimerMs = 1000;
constexpr QSize kPaletteSize(246, 64);
// Below the tool's button; above it when the palette would leave the desktop.
constexpr int kPaletteGap = 10;
constexpr int kPaletteRoom = 60;
// The background pictures hang this far below the toolbar's middle.
constexpr int kPopupOffset = 24;
// The frame built ahead takes its picture's memory in this many bands, one
// a turn: fewer make longer turns, more only more of them.
constexpr int kBackingStoreBands = 8;

int ClampScreen(int screen)
{
    const int count = QGuiApplication::screens().size();
    return screen < 0 || screen >= count ? 0 : screen;
}

// The palette that goes with each drawing tool, pencil to line.
int PaletteModeOf(int tool)
{
    static const int modes[] = { CPaletteWidget::PenMode,  CPaletteWidget::PenMode,  CPaletteWidget::PenMode,
                                 CPaletteWidget::ColorMode, CPaletteWidget::FontMode, CPaletteWidget::PenMode };
    return tool >= 0 && tool < 6 ? modes[tool] : -1;
}

} // namespace

RecordScreenWidget::RecordScreenWidget(bool onTop, QWidget* parent)
    : TransparentWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    // Shown over the user's work while it goes on: never the window the
    // keys go to (a window manager focuses what maps, and our windows
    // offer nothing to type into).
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Before the native window exists: its visual is chosen at creation.
    setAttribute(Qt::WA_TranslucentBackground);
    SetWidgetStaysOnTop(false);
    SetHasShadow(false);
    SetWidgetIgnoresMouseEvents(true);
    // A compositing manager that starts or stops changes what the clear
    // parts look like: the frame and the canvas shape themselves again.
    connect(CWindowShape::instance(), &CWindowShape::SignalCompositorChanged, this, [this]() {
        ApplyMask();
        if (m_pCanvas)
            m_pCanvas->SetSmoothEdges(CWindowShape::CompositorRunning());
        ApplyCanvasInput();
    });
    m_maskTimer.setSingleShot(true);
    m_maskTimer.setInterval(kMaskRefreshMs);
    connect(&m_maskTimer, &QTimer::timeout, this, &RecordScreenWidget::UpdateCanvasMask);
    m_windowTimer.setInterval(kWindowTimerMs);
    connect(&m_windowTimer, &QTimer::timeout, this, &RecordScreenWidget::SlotCapWindowTimeOut);

    auto* undo = new QShortcut(QKeySequence::Undo, this);
    undo->setContext(Qt::WindowShortcut);
    connect(undo, &QShortcut::activated, this, &RecordScreenWidget::SlotShortcutUndo);
    auto* clear = new QShortcut(QKeySequence(QStringLiteral("Alt+C")), this);
    clear->setContext(Qt::WindowShortcut);
    connect(clear, &QShortcut::activated, this, &RecordScreenWidget::SlotShortcutClear);

    m_pToolbar = new RecordToolbar(onTop, nullptr);
    connect(m_pToolbar, &RecordToolbar::SignalScreenShot, this, &RecordScreenWidget::SignalScreenShot);
    connect(m_pToolbar, &RecordToolbar::SignalRecordStart, this, &RecordScreenWidget::SlotRecordStart);
    connect(m_pToolbar, &RecordToolbar::SignalRecordStop, this, &RecordScreenWidget::SlotRecordStop);
    connect(m_pToolbar, &RecordToolbar::SignalRecordReRecord, this, &RecordScreenWidget::SlotRecordReRecord);
    connect(m_pToolbar, &RecordToolbar::SignalRecordClose, this, &RecordScreenWidget::SlotRecordClose);
    connect(m_pToolbar, &RecordToolbar::SignalRecordClear, this, &RecordScreenWidget::SlotRecordClear);
    connect(m_pToolbar, &RecordToolbar::SignalRecordUndo, this, &RecordScreenWidget::SlotRecordUndo);
    connect(m_pToolbar, &RecordToolbar::SignalShowNoteCanvas, this, &RecordScreenWidget::SlotShowNoteCanvas);
    connect(m_pToolbar, &RecordToolbar::SignalIgnoresMouseEvents, this,
            &RecordScreenWidget::SlotIgnoresMouseEvents);
    connect(m_pToolbar, &RecordToolbar::SignalShowPalette, this, &RecordScreenWidget::SlotShowPalette);
    connect(m_pToolbar, &MoveableWidget::SignalMousePress, this, [this]() {
        if (m_pPalette && m_pPalette->isVisible())
            m_pPalette->hide();
    });
    connect(m_pToolbar, &MoveableWidget::SignalMouseRelease, this, [this]() {
        int id = -1;
        QPoint pos;
        m_pToolbar->GetSelectedButton(id, pos);
        if (id >= 0)
            SlotShowPalette(id, pos);
    });
    connect(m_pToolbar, &RecordToolbar::SignalShapeChanged, this, &RecordScreenWidget::SignalShapeChanged);
    connect(m_pToolbar, &RecordToolbar::SignalFlipChanged, this, &RecordScreenWidget::SignalFlipChanged);
    connect(m_pToolbar, &RecordToolbar::SignalRecognizeChanged, this, &RecordScreenWidget::SignalRecognizeChanged);
    connect(m_pToolbar, &RecordToolbar::SignalClickedBk, this, &RecordScreenWidget::SignalClickedBk);
    connect(m_pToolbar, &RecordToolbar::SignalWindowStateChange, this,
            &RecordScreenWidget::SignalToolbarStateChange);
}

CPaletteWidget* RecordScreenWidget::Palette() const
{
    // Made when first wanted: a frame built ahead of its recording makes it
    // in a turn of its own, and one built at a start only once a tool is
    // chosen.
    if (!m_pPalette) {
        m_pPalette = new CPaletteWidget(nullptr);
        m_pPalette->setWindowFlags(m_pPalette->windowFlags() | Qt::FramelessWindowHint);
        m_pPalette->SetWidgetStaysOnTop(true);
        m_pPalette->SetHasShadow(false);
        m_pPalette->SetWidgetIgnoresMouseEvents(false);
        m_pPalette->setFixedSize(kPaletteSize);
        m_pPalette->hide();
    }
    return m_pPalette;
}

RecordScreenWidget::~RecordScreenWidget()
{
    delete m_pToolbar;
    delete m_pCanvas;
    delete m_pPalette;
}

bool RecordScreenWidget::PrepareNextWindowPiece()
{
    switch (m_nPreparedPieces++) {
    case 0:
        ensurePolished();
        return true;
    case 1:
        m_pToolbar->ensurePolished();
        m_pToolbar->adjustSize();
        return true;
    case 2:
        winId();
        return true;
    case 3:
        m_pToolbar->winId();
        return true;
    case 4:
        // Its icons are read from their files at the first paint, which
        // is the recording's start: once here, and they are kept.
        m_pToolbar->grab();
        return true;
    case 5:
        Palette();
        return true;
    default:
        // The picture's memory a band a turn, the last band last.
        return PrepareBackingStore(m_nPreparedPieces - 7);
    }
}

bool RecordScreenWidget::PrepareBackingStore(int band)
{
    // Sized for the first screen, where most recordings are: its start
    // only maps the frame. A fresh picture's memory is taken from the
    // system page by page as it is first written, which was most of the
    // start's first paint (a screen-sized, translucent picture) on a busy
    // machine; clearing it at once took 30-80 ms there. Costs that
    // picture's memory while the program waits.
    const QRect covered = PXBase::CPublicFunction::GetScreenGeometry(0, false);
    if (covered.isEmpty() || !backingStore() || band >= kBackingStoreBands)
        return false;
    if (band == 0) {
        move(covered.topLeft());
        setFixedSize(covered.size());
        backingStore()->resize(covered.size());
    }
    const int rows = (covered.height() + kBackingStoreBands - 1) / kBackingStoreBands;
    const QRegion part(QRect(0, band * rows, covered.width(), rows) & QRect(QPoint(0, 0), covered.size()));
    // A translucent picture is cleared where it is painted.
    backingStore()->beginPaint(part);
    backingStore()->endPaint();
    return band + 1 < kBackingStoreBands;
}

bool RecordScreenWidget::Recycle()
{
    if (m_nShooting > 0 || m_capturedWindow != 0 || m_pToolbar->NoteStateValue() != RecordToolbar::NoteAnnotation
        || findChild<PXMessageBox*>())
        return false;
    hide();
    m_pToolbar->hide();
    m_pToolbar->setWindowState(m_pToolbar->windowState() & ~Qt::WindowMinimized);
    // Folds the tools up, which takes the canvas and the palette down.
    m_pToolbar->ResetToolbar();
    m_pToolbar->InterruptRecord(false);
    if (m_pCanvas) {
        m_pCanvas->ClearAll();
        m_pCanvas->hide();
    }
    if (m_pPalette)
        m_pPalette->hide();
    if (m_pPopup)
        m_pPopup->hide();
    if (m_pErrorWidget)
        m_pErrorWidget->hide();
    m_maskTimer.stop();
    m_bCanvasTakesPointer = false;
    return true;
}

void RecordScreenWidget::SetRECRegion(const QRect& region, bool full, int screen)
{
    m_bFull = full;
    m_nScreen = screen;
    m_pToolbar->show();
    m_rectRegion = region;
    const QRect covered = screen < 0 ? PXBase::CPublicFunction::GetAllScreenGeometry(false)
                                     : PXBase::CPublicFunction::GetScreenGeometry(screen, false);
    move(covered.topLeft());
    setFixedSize(covered.size());
    PlaceToolbar();
    m_pToolbar->ResetToolbar();
    ApplyMask();
    update();
}

QRect RecordScreenWidget::GetGlobalRECRegion() const
{
    const QRect covered = m_nScreen < 0 ? PXBase::CPublicFunction::GetAllScreenGeometry(false)
                                        : PXBase::CPublicFunction::GetScreenGeometry(m_nScreen, false);
    return m_rectRegion.translated(covered.topLeft());
}

QRect RecordScreenWidget::GetRecordedRegion() const
{
    return m_bFull || m_rectRegion.isEmpty() ? m_rectRegion : m_rectRegion.adjusted(1, 1, -1, -1);
}

void RecordScreenWidget::StartCapWindow(WId window)
{
    m_capturedWindow = window;
    m_windowTimer.start();
    m_nScreen = -1;
    m_bFull = false;
    m_pToolbar->show();
    // The window list answers in logical pixels already (as the game road
    // reads the window), so nothing is divided by the scale here.
    const QRect desktop = PXBase::CPublicFunction::GetAllScreenGeometry(false);
    const QRect onDesktop = GameWindowRect::ToDesktop(CWindowList::windowGeometry(window), desktop);
    // The engine records from one pixel inside the window's left and top
    // edges to its right and bottom ones (GameWindowRect::CaptureRect),
    // and the dashed line covers the region's right and bottom pixels: the
    // frame goes one pixel further out there, so none of it is recorded.
    m_rectRegion = onDesktop.isEmpty() ? onDesktop
                                       : onDesktop.adjusted(0, 0, 1, 1).intersected(QRect(QPoint(0, 0), desktop.size()));
    move(desktop.topLeft());
    setFixedSize(desktop.size());
    PlaceToolbar();
    m_pToolbar->ResetToolbar();
    ApplyMask();
    update();
}

void RecordScreenWidget::SlotCapWindowTimeOut()
{
    // The frame stays where the window was when the recording started.
}

void RecordScreenWidget::AdjustWebcamToolBar(const QRect& webcam)
{
    const int tbW = m_pToolbar->width();
    m_pToolbar->move(webcam.left() + (webcam.width() - tbW) / 2, webcam.bottom() + 2);
    m_pToolbar->SetNoteState(RecordToolbar::NoteWebcam);
    m_pToolbar->SetMoveable(false);
}

bool RecordScreenWidget::HasFrame() const
{
    return !m_bFull && m_nShooting == 0 && m_rectRegion.left() <= m_rectRegion.right()
        && m_rectRegion.top() <= m_rectRegion.bottom();
}

void RecordScreenWidget::ApplyMask()
{
    // Without a compositing manager a translucent window is drawn opaque
    // and would be recorded over the screen it frames: the window is then
    // cut down to its dashed line, or to nothing on a whole screen.
    if (CWindowShape::CompositorRunning()) {
        clearMask();
        return;
    }
    if (!HasFrame()) {
        // An empty mask would mean no mask: one pixel outside the window
        // leaves nothing of it to draw.
        setMask(QRegion(-2, -2, 1, 1));
        return;
    }
    // The 2 px line is split by the region's edge, whose inside is the
    // first recorded pixel: the cut keeps the line and none of those.
    const QRegion outer(m_rectRegion.adjusted(-1, -1, 1, 1));
    setMask(outer.subtracted(QRegion(m_rectRegion.adjusted(1, 1, -1, -1))));
}

QPoint RecordScreenWidget::ToolbarPosInRegion(const QRect& region, const QSize& tb, const QSize& frame)
{
    const int x = region.right() - tb.width() > 0 ? region.right() - tb.width() : 0;
    int y = frame.height() - kBottomBand - tb.height();
    if (region.bottom() + tb.height() <= frame.height() - kBottomBand)
        y = region.bottom() + 2;
    else if (region.top() > tb.height())
        y = region.top() - tb.height();
    return QPoint(x, y);
}

void RecordScreenWidget::PlaceToolbar()
{
    const int screen = ClampScreen(m_nScreen);
    const QSize tb = m_pToolbar->size();
    if (m_bFull) {
        const QRect avail = PXBase::CPublicFunction::GetScreenGeometry(screen, true);
        m_pToolbar->move(avail.right() - tb.width(), avail.bottom() - tb.height());
        return;
    }
    const QPoint origin = PXBase::CPublicFunction::GetScreenGeometry(screen, false).topLeft();
    m_pToolbar->move(ToolbarPosInRegion(m_rectRegion, tb, size()) + origin);
    m_pToolbar->SetNoteState(RecordToolbar::NoteAnnotation);
}

QRect RecordScreenWidget::CanvasGeometry() const
{
    const QRect canvas =
        m_rectRegion.translated(PXBase::CPublicFunction::GetScreenGeometry(ClampScreen(m_nScreen), false).topLeft());
    // Window managers put an undecorated window that fills a screen and has
    // the focus above every other, the toolbar and the palette included:
    // one row beyond the screen's edge keeps the canvas an ordinary window.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry() == canvas)
            return canvas.adjusted(0, 0, 0, kBeyondScreen);
    return canvas;
}

void RecordScreenWidget::StopRecord()
{
    m_pToolbar->StopRecord();
}

void RecordScreenWidget::PauseOrResumeRecord()
{
    m_pToolbar->PauseOrResumeRecord();
}

void RecordScreenWidget::CloseRecord()
{
    m_pToolbar->CloseRecord();
}

void RecordScreenWidget::SetRecordDuration(int seconds)
{
    m_pToolbar->SetDuration(seconds);
}

int RecordScreenWidget::GetRecordDuration() const
{
    return m_pToolbar->GetDuration();
}

void RecordScreenWidget::InterruptRecord(bool interrupt)
{
    m_pToolbar->InterruptRecord(interrupt);
}

void RecordScreenWidget::ResumeInterrupt(bool silent)
{
    m_pToolbar->ResumeInterrupt(silent);
}

void RecordScreenWidget::SetToolBarVisible(bool visible)
{
    m_pToolbar->setVisible(visible);
}

void RecordScreenWidget::ActivateToolbar()
{
    if (m_pToolbar->isVisible())
        m_pToolbar->raise();
}

void RecordScreenWidget::SetRecognize(int code)
{
    m_pToolbar->SetRecognize(code);
}

void RecordScreenWidget::SetNoteCanvasVisible(bool visible)
{
    if (m_pCanvas && m_pToolbar->IsToolbarExpand())
        m_pCanvas->setVisible(visible);
}

void RecordScreenWidget::SlotRecordStart(bool pause)
{
    if (pause)
        emit SignalPauseRecordScreen();
    else
        emit SignalResumeRecordScreen();
}

void RecordScreenWidget::SlotRecordStop()
{
    emit SignalStopRecordScreen(false);
}

void RecordScreenWidget::SlotRecordReRecord()
{
    Confirm(QObject::tr("Are you sure to delete your current recording and start a new one?"),
            &RecordScreenWidget::SignalReRecordScreen);
}

void RecordScreenWidget::SlotRecordClose()
{
    Confirm(QObject::tr("Are you sure you want to exit? The recording won't be saved if you select Yes."),
            &RecordScreenWidget::SignalQuitRecordScreen);
}

void RecordScreenWidget::SlotRecordClear()
{
    if (m_pCanvas && m_pCanvas->isVisible()) {
        m_pCanvas->ClearAll();
        UpdateCanvasMask();
    }
}

void RecordScreenWidget::SlotRecordUndo()
{
    if (m_pCanvas && m_pCanvas->isVisible()) {
        m_pCanvas->RemoveLastOne();
        UpdateCanvasMask();
    }
}

void RecordScreenWidget::UpdateCanvasMask()
{
    if (!m_pCanvas)
        return;
    // As the frame does without a compositing manager: the canvas is cut
    // down to its marks, so that the screen under it is what is seen and
    // recorded; while a tool is chosen the catcher takes the strokes for it.
    if (CWindowShape::CompositorRunning() || !TransparentWidget::WidgetIgnoresMouseEvents(m_pCanvas)) {
        m_pCanvas->clearMask();
        return;
    }
    // The view alone is not cut: its picture holds every mark, and the
    // window keeps its old cut until the new one is set (no flash of black).
    const QBitmap marks = QBitmap::fromImage(m_pCanvas->View()->grab().toImage().createAlphaMask());
    const QRegion shown(marks);
    const QRegion added = shown - m_pCanvas->mask();
    m_pCanvas->setMask(shown.isEmpty() ? QRegion(-2, -2, 1, 1) : shown);
    // What was painted outside the old cut never reached the screen: the
    // part the new cut adds is painted again, or it would stay black (the
    // clear pixels the window held there) until the next change.
    if (!added.isEmpty())
        m_pCanvas->update(added);
}

void RecordScreenWidget::SlotShortcutUndo()
{
    m_pToolbar->UndoAnnotation();
}

void RecordScreenWidget::SlotShortcutClear()
{
    m_pToolbar->ClearAnnotation();
}

void RecordScreenWidget::InitNoteCanvas()
{
    if (m_pCanvas)
        return;
    m_pCanvas = new CCanvasWorkPlace(nullptr);
    m_pCanvas->setWindowFlags(m_pCanvas->windowFlags() | Qt::FramelessWindowHint);
    // The ordinary level, below the toolbar's and the palette's: a window
    // manager raises the canvas at every stroke, within its level only.
    if (QWidget* native = CNativeWindowLayer::instance()->nativeWindow(m_pCanvas))
        CNativeWindowLayer::instance()->setLevel(native, CNativeWindowLayer::NormalLevel);
    m_pCanvas->SetHasShadow(false);
    m_pCanvas->SetIgnoresMouseEvents(true);
    m_pCanvas->installEventFilter(this);
    m_pCatcher = new CPointerCatcher(m_pCanvas);
    connect(m_pCatcher, &CPointerCatcher::SignalDelivered, this, [this](QEvent::Type type) {
        // The text tool types into the canvas.
        if (type == QEvent::MouseButtonPress)
            m_pCanvas->activateWindow();
    });
    // Strokes, typing and undo all change the marks the cut follows.
    connect(m_pCanvas->View()->scene(), &QGraphicsScene::changed, this, [this]() {
        if (!m_maskTimer.isActive() && !CWindowShape::CompositorRunning())
            m_maskTimer.start();
    });
    m_pCanvas->SetEditMarksShown(false);
    m_pCanvas->SetSmoothEdges(CWindowShape::CompositorRunning());
    // Answered at once: the canvas asks while it makes an item.
    connect(m_pCanvas, &CCanvasWorkPlace::SignalGetTextStyle, this, [this](QFont& font, QColor& color) {
        Palette()->GetTextStyle(font, color);
    }, Qt::DirectConnection);
    connect(m_pCanvas, &CCanvasWorkPlace::SignalGetPenStyle, this, [this](QPen& pen) {
        pen = Palette()->GetPalettePen();
    }, Qt::DirectConnection);
    Palette()->raise();
}

void RecordScreenWidget::SlotShowNoteCanvas(bool show)
{
    if (m_pToolbar->NoteStateValue() != RecordToolbar::NoteAnnotation) {
        emit SignalAdjustWebcamToolBar();
        return;
    }
    InitNoteCanvas();
    m_pCanvas->ClearAll();
    m_pCanvas->setVisible(show);
    if (!show) {
        if (m_pPalette)
            m_pPalette->hide();
        return;
    }
    m_pCanvas->setGeometry(CanvasGeometry());
    m_bCanvasTakesPointer = false;
    ApplyCanvasInput();
    m_pToolbar->raise();
    Palette()->raise();
}

void RecordScreenWidget::SlotIgnoresMouseEvents(bool ignore)
{
    if (!m_pCanvas)
        return;
    m_bCanvasTakesPointer = !ignore;
    ApplyCanvasInput();
}

void RecordScreenWidget::ApplyCanvasInput()
{
    if (!m_pCanvas)
        return;
    // Without a compositing manager a canvas that takes the pointer would be
    // drawn opaque over the region (X cuts a window's input to what it
    // shows): it stays cut to its marks and click-through, and an input-only
    // window over it takes the strokes for it.
    const bool bare = !CWindowShape::CompositorRunning();
    m_pCanvas->SetIgnoresMouseEvents(!m_bCanvasTakesPointer || bare);
    if (bare && m_bCanvasTakesPointer && m_pCanvas->isVisible())
        m_pCatcher->Show(m_pCanvas->geometry());
    else
        m_pCatcher->Hide();
    UpdateCanvasMask();
}

void RecordScreenWidget::PlacePalette(int tool, const QPoint& pos)
{
    const int mode = PaletteModeOf(tool);
    if (mode >= 0)
        Palette()->SetPaletteMode(mode);
    int y = pos.y() + kPaletteGap;
    if (pos.y() + kPaletteRoom > PXBase::CPublicFunction::GetAllScreenGeometry(false).bottom())
        y = pos.y() - m_pToolbar->height() - kPaletteRoom;
    Palette()->move(pos.x(), y);
    if (m_pToolbar->isVisible() && !m_pToolbar->isMinimized()) {
        Palette()->show();
        Palette()->raise();
    }
}

void RecordScreenWidget::SlotShowPalette(int tool, const QPoint& pos)
{
    if (tool == -1 || pos == QPoint(0, 0)) {
        if (m_pPalette)
            m_pPalette->hide();
        if (m_pCanvas)
            m_pCanvas->SetShapeType(CCanvasWorkPlace::None);
        return;
    }
    PlacePalette(tool, pos);
    InitNoteCanvas();
    m_pCanvas->setGeometry(CanvasGeometry());
    m_pCanvas->show();
    m_pCanvas->SetShapeId(tool);
    m_pToolbar->raise();
    Palette()->raise();
}

void RecordScreenWidget::refreshPalette(const QPoint& pos)
{
    int id = -1;
    QPoint ignored;
    m_pToolbar->GetSelectedButton(id, ignored);
    PlacePalette(id, pos);
}

void RecordScreenWidget::TakeScreenShot(const QString& path)
{
    if (m_rectRegion.width() == 0 && m_rectRegion.height() == 0)
        return;
    // Only what is on the screen now comes back after the grab: a toolbar
    // the user minimised or the panel hid stays so. A shot asked for while
    // another waits finds them hidden already and keeps the first's note.
    if (m_nShooting++ == 0) {
        m_bToolbarWasShown = m_pToolbar->isVisible();
        m_bPaletteWasShown = m_pPalette && m_pPalette->isVisible();
        m_pToolbar->hide();
        if (m_pPalette)
            m_pPalette->hide();
        ApplyMask();
        repaint();
    }
    QTimer::singleShot(kShotDelayMs, this, [this, path]() { FinishScreenShot(path); });
}

QPixmap RecordScreenWidget::GrabRegion() const
{
    const double scale = PXBase::CPublicFunction::GetDpiScale();
    const QRect shot = m_bFull ? m_rectRegion : m_rectRegion.adjusted(1, 1, -1, -1);
    if (shot.isEmpty())
        return QPixmap();
    int screen = m_nScreen;
    QRect local = shot;
    if (screen < 0) {
        // The desktop is covered (a window recording): the screen that
        // holds the region, else all screens together.
        const QRect desktop = PXBase::CPublicFunction::GetAllScreenGeometry(false);
        const QRect onDesktop = shot.translated(desktop.topLeft());
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (int i = 0; i < screens.size() && screen < 0; ++i) {
            const QRect g = screens[i]->geometry();
            const QRect space(QPoint(int(g.left() / scale), int(g.top() / scale)), g.size());
            if (space.contains(onDesktop)) {
                screen = i;
                local = onDesktop.translated(-space.topLeft());
            }
        }
    }
    const QPixmap whole = screen < 0 ? PXBase::CPublicFunction::GrabAllScreenPixMap()
                                     : PXBase::CPublicFunction::GrabScreenPixMap(screen);
    const QRect pixels = PXBase::CPublicFunction::ScaledRect(local, scale).intersected(whole.rect());
    if (whole.isNull() || pixels.isEmpty())
        return QPixmap();
    return whole.copy(pixels);
}

void RecordScreenWidget::FinishScreenShot(const QString& path)
{
    const QPixmap picture = GrabRegion();
    bool saved = false;
    if (picture.isNull())
        PXBase::LoggerObject::error(QStringLiteral("Screenshot Grab Failed:%1").arg(path).toUtf8().constData());
    else
        saved = ScreenshotFile::Save(picture, path);
    if (--m_nShooting == 0) {
        if (m_bToolbarWasShown)
            m_pToolbar->show();
        if (m_bPaletteWasShown)
            Palette()->show();
        ApplyMask();
        update();
    }
    // Announcing a file that is not there would put a broken entry in the
    // recordings list.
    if (saved)
        emit SignalScreenShotFinished(path);
}

void RecordScreenWidget::PopupError(const QRect& anchor, const QString& text)
{
    if (!m_pErrorWidget) {
        m_pErrorWidget = new CErrorWidget(this);
        // A window of its own: the frame lets everything through and, with
        // no compositing manager, shows nothing but its dashed line.
        m_pErrorWidget->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_pErrorWidget->setAttribute(Qt::WA_ShowWithoutActivating);
        m_pErrorWidget->setObjectName(QStringLiteral("widget_frame_toast"));
        m_pErrorWidget->SetErrLabelWrap(false);
    }
    if (text.isEmpty())
        return;
    QTimer::singleShot(kToastDelayMs, this, [this, anchor, text]() {
        m_pErrorWidget->AddErrText(text);
        m_pErrorWidget->ShowAnimation(true);
        m_pErrorWidget->adjustSize();
        // Kept on the anchor's screen: on the second of two screens the
        // left edge of the first is no bound.
        const QScreen* screen = QGuiApplication::screenAt(anchor.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect bounds = screen ? screen->availableGeometry() : QRect();
        const int x = qMax(bounds.left(), (anchor.left() + anchor.right()) / 2 - m_pErrorWidget->width() / 2);
        m_pErrorWidget->move(x, qMax(anchor.top(), bounds.top()));
        m_pErrorWidget->raise();
        activateWindow();
    });
}

void RecordScreenWidget::InitWebcamSetting(const QMap<QString, QVariant>& settings)
{
    m_pToolbar->InitWebcamSetting(settings);
    InitSelectBox(settings.value(QStringLiteral("Background")).toString());
}

void RecordScreenWidget::InitSelectBox(const QString& background)
{
    if (m_pPopup)
        return;
    m_pPopup = new PopupWidget(this);
    m_pPopup->SelectBk(background);
    connect(m_pPopup, &PopupWidget::SignalSelectBk, this, &RecordScreenWidget::SignalSelectBk);
}

void RecordScreenWidget::PopupSelectBox()
{
    QTimer::singleShot(kPopupDelayMs, this, [this]() {
        if (!m_pPopup)
            return;
        // Its size is only known once its layout has run.
        m_pPopup->adjustSize();
        const QRect tb = m_pToolbar->geometry();
        m_pPopup->move((tb.left() + tb.right()) / 2 - m_pPopup->width() / 2,
                       (tb.top() + tb.bottom()) / 2 + kPopupOffset);
        m_pPopup->show();
    });
}

void RecordScreenWidget::ClearData()
{
    m_windowTimer.stop();
    hide();
    m_pToolbar->hide();
    m_pToolbar->ResetToolbar();
}

void RecordScreenWidget::Confirm(const QString& text, void (RecordScreenWidget::*accepted)())
{
    if (m_pCanvas && m_pToolbar->IsToolbarExpand())
        m_pCanvas->hide();
    m_pToolbar->InterruptRecord(true);
    auto* box = new PXMessageBox(this, QString(), text, QMessageBox::Yes | QMessageBox::Cancel);
    box->SetBoxWidth(kBoxWidth);
    box->setWindowModality(Qt::ApplicationModal);
    QPointer<RecordScreenWidget> self(this);
    connect(box, &QDialog::finished, this, [this, self, box, accepted](int result) {
        box->deleteLater();
        if (!self)
            return;
        if (result == PXMessageBox::ResultThird) {
            m_pToolbar->ResumeInterrupt(true);
            // Hidden for the question; the marks belong to the recording
            // that is given up.
            if (m_pCanvas) {
                m_pCanvas->ClearAll();
                UpdateCanvasMask();
            }
            emit(this->*accepted)();
            return;
        }
        if (m_pCanvas && m_pToolbar->IsToolbarExpand())
            m_pCanvas->show();
        QTimer::singleShot(kResumeDelayMs, this, [this]() { m_pToolbar->ResumeInterrupt(false); });
    });
    box->show();
}

bool RecordScreenWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A window manager raises the window clicked into, and the canvas
    // shares the toolbar's layer: a stroke would leave the toolbar and the
    // palette under the canvas, which takes every click while a tool is
    // chosen. They go back on top.
    if (watched == m_pCanvas && event->type() == QEvent::WindowActivate) {
        if (m_pToolbar->isVisible())
            m_pToolbar->raise();
        if (m_pPalette && m_pPalette->isVisible())
            m_pPalette->raise();
    }
    // The catcher follows the canvas: hidden with it, over it where it goes.
    if (watched == m_pCanvas && m_pCatcher) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide)
            m_pCatcher->Hide();
        else if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && m_bCanvasTakesPointer)
            QTimer::singleShot(0, this, &RecordScreenWidget::ApplyCanvasInput);
    }
    return TransparentWidget::eventFilter(watched, event);
}

bool RecordScreenWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_pToolbar->raise();
    return TransparentWidget::event(event);
}

void RecordScreenWidget::keyPressEvent(QKeyEvent* event)
{
    TransparentWidget::keyPressEvent(event);
}

void RecordScreenWidget::paintEvent(QPaintEvent* event)
{
    TransparentWidget::paintEvent(event);
    if (!HasFrame())
        return;
    QPainter painter(this);
    painter.save();
    QPen pen(QBrush(QColor(QStringLiteral("#0EEDAF"))), 2.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(m_rectRegion);
    painter.restore();
}
