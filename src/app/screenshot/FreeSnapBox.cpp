/*
 * Freezes a screen as a picture and lets the user pick a region, mark it and save or copy the
 * result. The constructor builds the child widgets and the dimmed scene; SlotShowFullImage then
 * takes the picture and shows the window. Hovering and dragging rewrite m_rectSelect until a mouse
 * release fixes it and brings up the toolbar; after that the frame reports changes through
 * SlotSelectedFrameMoved. The first tool chosen creates the canvas over the selection and locks
 * the frame. Save and Done both get their pixels from OutputPixmap and end by closing the window.
 */
#include "screenshot/FreeSnapBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolBar>

#include "CPublicFunction.h"
#include "PXApplication.h"
#include "SelectFrame.h"
#include "canvas/CCanvasWorkPlace.h"
#include "overlay/CSnapColors.h"
#include "overlay/CSnapInfoBox.h"
#include "palette/CPaletteWidget.h"
#include "screensettle/CScreenSettle.h"
#include "screenshot/CScreenshotFile.h"
#include "screenshot/SnapGraphicsView.h"

using PXBase::CPublicFunction;

bool FreeSnapBox::m_bOpen = false;

namespace {
// The active tool, -1 for none; every new window starts without one.
int s_iLastId = -1;
// Shared by all windows; while it is empty, SlotClickedSave opens the real dialog.
FreeSnapBox::SaveFileAsker s_saveFileAsker;

// The palette keeps this gap to the toolbar.
constexpr int kPaletteGap = 4;
// The canvas lies this far inside the selection, clear of the frame.
constexpr int kCanvasInset = 3;
// The dimming hole lies this far inside, so the frame line stays bright.
constexpr int kGrayInset = 2;
// A selection ending left of this leaves the toolbar at the window's edge.
constexpr int kToolBarReach = 470;

// The palette's mode by tool: pen sizes, colours only, font sizes.
int paletteMode(int tool)
{
    switch (tool) {
    case CCanvasWorkPlace::Arrow: return 2;
    case CCanvasWorkPlace::Text: return 0;
    // Pencil, rectangle and ellipse share this mode.
    default: return 1;
    }
}
}

// The order matters: the geometry is set before the scene takes its size and the window list its
// area from it, InitVariable clears the item pointers before RemoveItem first looks at them, and
// the scene exists before refreshGrayArea adds to it. The window is not shown here;
// SlotShowFullImage does that once it has the picture.
FreeSnapBox::FreeSnapBox(int screen, QWidget* parent)
    : TransparentWidget(parent)
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    SetWidgetStaysOnTop(false);
    SetHasShadow(false);
    setGeometry(CPublicFunction::GetScreenGeometry(screen, false));
    m_nScreen = screen;
    setMouseTracking(true);
    InitVariable();
    InitSelectFrame();
    InitToolGroup();
    ui.toolbar->raise();
    InitGraphicsView();
    InitWindowRects();
    CreatePaletteWidget();
    connect(ui.button_quit, &QPushButton::clicked, this, &FreeSnapBox::close);
    connect(ui.button_done, &QPushButton::clicked, this, &FreeSnapBox::SlotClickedDone);
    connect(ui.button_save, &QPushButton::clicked, this, &FreeSnapBox::SlotClickedSave);
    connect(ui.button_clear, &QPushButton::clicked, this, &FreeSnapBox::SlotClickedClear);
    connect(ui.button_undo, &QPushButton::clicked, this, &FreeSnapBox::SlotClickedUndo);
    refreshGrayArea();
    update();
    s_iLastId = -1;
    m_bOpen = true;
}

// SignalClosed goes out while m_bOpen is still true, so a directly connected slot still sees a
// window as open. The scene is a child of this window and is destroyed after this body, so the
// items can still be taken out of it here.
FreeSnapBox::~FreeSnapBox()
{
    emit SignalClosed();
    RemoveItem(m_pGrayItem);
    RemoveItem(m_pGuideRectItem);
    RemoveItem(m_pVLineItem);
    RemoveItem(m_pHLineItem);
    m_bOpen = false;
}

void FreeSnapBox::SetSaveFileAskerForTests(SaveFileAsker asker)
{
    s_saveFileAsker = std::move(asker);
}

void FreeSnapBox::InitVariable()
{
    m_bPressed = false;
    m_bSelected = false;
    m_pGrayItem = m_pGuideRectItem = m_pVLineItem = m_pHLineItem = nullptr;
    m_pointPress = m_pointCurrent = QPointF();
    // An invalid rectangle, with right and bottom at -2: refreshGrayArea cuts no hole for it, and
    // a mouse release does not accept it as a selection.
    m_rectSelect = QRect(0, 0, -1, -1);
}

void FreeSnapBox::InitSelectFrame()
{
    m_pFrame = new SelectFrame(SelectFrame::Point, this);
    m_pFrame->setObjectName(QStringLiteral("frame_rect"));
    m_pFrame->m_lineColor = SnapColors::accent();
    // Without this the child would appear together with the window; the first drag or release
    // shows it.
    m_pFrame->hide();
    connect(m_pFrame, &SelectFrame::SignalWindowMoved, this, &FreeSnapBox::SlotSelectedFrameMoved);
}

// The button ids are the canvas's shape types, so one number serves as s_iLastId, chooses the
// palette mode and goes to SetShapeId.
void FreeSnapBox::InitToolGroup()
{
    m_toolGroup.setExclusive(true);
    m_toolGroup.addButton(ui.button_pencil, CCanvasWorkPlace::Pencil);
    m_toolGroup.addButton(ui.button_rect, CCanvasWorkPlace::Rectangle);
    m_toolGroup.addButton(ui.button_circle, CCanvasWorkPlace::Ellipse);
    m_toolGroup.addButton(ui.button_arrow, CCanvasWorkPlace::Arrow);
    m_toolGroup.addButton(ui.button_word, CCanvasWorkPlace::Text);
    connect(&m_toolGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &FreeSnapBox::SlotGroupButtonClicked);
}

void FreeSnapBox::InitGraphicsView()
{
    m_pScene = new QGraphicsScene(this);
    // The scene is as large as the window and the view has neither frame nor scroll bars, so scene
    // coordinates equal the window's logical pixels and mouse positions need no conversion.
    m_pScene->setSceneRect(0, 0, width(), height());
    m_pView = new SnapGraphicsView(this);
    m_pView->setMouseTracking(true);
    // Moves with no button held arrive at the viewport, which has its own tracking flag; hovering
    // over windows depends on them.
    m_pView->viewport()->setMouseTracking(true);
    m_pView->setRenderHint(QPainter::Antialiasing);
    m_pView->setScene(m_pScene);
    m_pView->setGeometry(rect());
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setFrameShape(QFrame::NoFrame);
    // Keeps the picture beneath the selection frame and the toolbar, which were created earlier.
    m_pView->lower();
}

void FreeSnapBox::InitWindowRects()
{
    // Read once: hovering is tested against this list for the window's whole life, just as the
    // picture stays frozen.
    m_listWindowRect = SnapGeometry::ReadWindowRects(geometry());
}

void FreeSnapBox::CreatePaletteWidget()
{
    m_pPalette = new CPaletteWidget(this);
    m_pPalette->setFixedSize(kPaletteWidth, kPaletteHeight);
    m_pPalette->hide();
}

// Takes the pointer by reference and leaves it null, so the drawing methods can call this before
// every redraw, even when nothing was drawn. removeItem hands ownership back from the scene, hence
// the delete.
void FreeSnapBox::RemoveItem(QGraphicsItem*& item)
{
    if (!item)
        return;
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
    item = nullptr;
}

void FreeSnapBox::SlotShowFullImage()
{
    const double scale = CPublicFunction::GetDpiScale();
    // The main view and the region overlay were hidden for this picture.
    CScreenSettle::Settle();
    // Grabbed before show(), or this window would be in its own picture.
    m_pixmapScreen = CPublicFunction::GrabScreenPixMap(m_nScreen);
    auto* picture = m_pScene->addPixmap(m_pixmapScreen);
    picture->setPos(0, 0);
    // The picture is in device pixels and the scene in logical ones: at a scale of 1.5, 2880 x
    // 1620 pixels cover 1920 x 1080.
    picture->setScale(1.0 / scale);
    picture->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    // Below the dimming and the guides, which stay at Qt's default of 0.
    picture->setZValue(-1);
    setGeometry(CPublicFunction::GetScreenGeometry(m_nScreen, false));
    show();
    activateWindow();
    raise();
    refreshGrayArea();
    update();
    // Highlights the window already under the pointer, without waiting for the first mouse move.
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const QRect hit = SnapGeometry::HitRect(m_listWindowRect, cursor);
    if (!hit.isNull()) {
        m_rectSelect = hit;
        refreshGrayArea();
        DrawGuideRect(true);
    }
}

void FreeSnapBox::refreshGrayArea()
{
    RemoveItem(m_pGrayItem);
    QRegion region(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
    // A selection of 4 pixels or less in width or height leaves nothing after the inset, so no
    // hole is cut.
    if (m_rectSelect.isValid())
        region -= QRegion(m_rectSelect.adjusted(kGrayInset, kGrayInset, -kGrayInset, -kGrayInset));
    QPainterPath path;
    // toFillPolygon joins the region's rectangles into one polygon with connecting lines; the
    // transparent pen keeps those from showing.
    path.addRegion(region);
    auto* item = m_pScene->addPolygon(path.toFillPolygon(QTransform()), QPen(QColorConstants::Transparent),
                                      QBrush(SnapColors::dimming()));
    m_pGrayItem = item;
}

void FreeSnapBox::DrawGuideRect(bool draw)
{
    RemoveItem(m_pGuideRectItem);
    if (!draw)
        return;
    const QRect r = m_rectSelect;
    // The pen is 2 wide and centred on the line, so with the inset of 2 it covers the second and
    // third pixel inside the selection's edge.
    m_pGuideRectItem = m_pScene->addRect(QRectF(r.x() + 2, r.y() + 2, r.width() - 4, r.height() - 4),
                                         QPen(SnapColors::accent(), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void FreeSnapBox::DrawGuideLines(bool draw)
{
    RemoveItem(m_pHLineItem);
    RemoveItem(m_pVLineItem);
    if (!draw)
        return;
    const QPen pen(SnapColors::accent(), 2, Qt::SolidLine);
    const QPointF c = m_pointCurrent;
    // Moved by 1 so that the 2 pixel line ends at the pointer's coordinate instead of straddling
    // it.
    m_pHLineItem = m_pScene->addLine(0, c.y() - 1, width(), c.y() - 1, pen);
    m_pVLineItem = m_pScene->addLine(c.x() - 1, 0, c.x() - 1, height(), pen);
}

void FreeSnapBox::refreshPreviewArea(const QPoint& pt)
{
    const double scale = CPublicFunction::GetDpiScale();
    const QString text = SnapGeometry::SizeText(m_rectSelect.size(), scale);
    ui.widget_info->ShowAt(pt, text, m_pixmapScreen, scale);
    // Qt counts (0, 0) as null, so the toolbar's label keeps its text for that point.
    if (!pt.isNull())
        ui.label_toolbar_size->setText(text);
}

// Places the toolbar below the selection if it fits, else above, else inside at the bottom. With a
// height of 40 in a 1080 high window, a selection with right 899 and bottom 599 gives (429, 599);
// one filling 1920 x 1080 has no room below or above and gives (1449, 1039).
QPoint FreeSnapBox::ToolBarPosition(const QRect& s, int t, int h)
{
    const int x = s.right() < kToolBarReach + 1 ? 0 : s.right() - kToolBarReach;
    int y;
    if (s.bottom() + t <= h)
        y = s.bottom();
    else if (s.top() > t)
        y = s.top() - t;
    else
        y = s.bottom() - t;
    return QPoint(x, y);
}

void FreeSnapBox::refreshToolBar()
{
    // Comes first because the position below depends on the toolbar's height.
    ui.toolbar->adjustSize();
    ui.label_toolbar_size->setText(SnapGeometry::SizeText(m_rectSelect.size(), CPublicFunction::GetDpiScale()));
    ui.toolbar->move(ToolBarPosition(m_rectSelect, ui.toolbar->height(), height()));
    ui.toolbar->show();
    ui.toolbar->raise();
}

void FreeSnapBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_pointPress = QPointF(event->localPos().toPoint());
    }
    TransparentWidget::mousePressEvent(event);
}

// Before a selection is fixed, a held button drags a rectangle and a free pointer picks the window
// under it. Where no window is hit, the last rectangle stays. Afterwards only m_pointCurrent is
// kept up to date, which places the size display when the frame is resized.
void FreeSnapBox::mouseMoveEvent(QMouseEvent* event)
{
    m_pointCurrent = QPointF(event->localPos().toPoint());
    if (m_bPressed) {
        DrawGuideRect(false);
        if (!m_bSelected) {
            m_rectSelect = SnapGeometry::DragRect(m_pointPress, m_pointCurrent);
            m_pFrame->setGeometry(m_rectSelect);
            m_pFrame->show();
            refreshGrayArea();
        }
    } else if (!m_bSelected) {
        const QRect hit = SnapGeometry::HitRect(m_listWindowRect, m_pointCurrent.toPoint());
        if (!hit.isNull()) {
            m_rectSelect = hit;
            refreshGrayArea();
            DrawGuideRect(true);
        }
    }
    if (!m_bSelected) {
        DrawGuideLines(true);
        refreshPreviewArea(m_pointCurrent.toPoint());
    }
    TransparentWidget::mouseMoveEvent(event);
}

void FreeSnapBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A click without dragging accepts the window highlighted by hovering. If nothing was ever hit
    // or dragged, the rectangle is still invalid and picking goes on.
    if (!m_bSelected && m_rectSelect.left() <= m_rectSelect.right() && m_rectSelect.top() <= m_rectSelect.bottom()) {
        m_bSelected = true;
        m_pFrame->setGeometry(m_rectSelect);
        m_pFrame->show();
        DrawGuideRect(false);
        DrawGuideLines(false);
        refreshToolBar();
        ui.widget_info->hide();
    }
    ui.widget_info->hide();
    m_bPressed = false;
    update();
    TransparentWidget::mouseReleaseEvent(event);
}

void FreeSnapBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TransparentWidget::keyPressEvent(event);
}

void FreeSnapBox::SlotSelectedFrameMoved(const QRect& rect, bool bCenter)
{
    m_rectSelect = rect;
    refreshGrayArea();
    if (bCenter)
        ui.widget_info->hide();
    else
        refreshPreviewArea(m_pointCurrent.toPoint());
    // During the first drag the toolbar stays hidden.
    if (m_bSelected)
        refreshToolBar();
}

void FreeSnapBox::refreshPalette(const QPoint& reference)
{
    const int h = m_pPalette->height();
    // With a palette height of 64 and a window height of 1080, a reference at 1000 fits and gives
    // 1004. At 1030 it would end at 1098, so with a 40 high toolbar it goes above that, to 922.
    const int top = reference.y() + h + kPaletteGap > height()
                        ? reference.y() - h - ui.toolbar->height() - kPaletteGap
                        : reference.y() + kPaletteGap;
    m_pPalette->move(reference.x(), top);
    m_pPalette->show();
    m_pPalette->raise();
}

void FreeSnapBox::SlotGroupButtonClicked(QAbstractButton* button)
{
    const int id = m_toolGroup.id(button);
    if (id == s_iLastId) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for a moment. The canvas keeps its marks.
        m_toolGroup.setExclusive(false);
        button->setChecked(false);
        m_toolGroup.setExclusive(true);
        s_iLastId = -1;
        m_pPalette->hide();
        if (m_pCanvas)
            m_pCanvas->SetShapeType(CCanvasWorkPlace::None);
        return;
    }
    s_iLastId = id;
    // With the buttons centred in the toolbar this is the first row below it.
    const QPoint inToolbar = button->mapTo(ui.toolbar, QPoint(0, button->y() + button->height()));
    refreshPalette(ui.toolbar->mapTo(this, inToolbar));
    m_pPalette->SetPaletteMode(paletteMode(id));
    InitNoteCanvas();
    m_pCanvas->show();
    m_pCanvas->setGeometry(m_rectSelect.adjusted(kCanvasInset, kCanvasInset, -kCanvasInset, -kCanvasInset));
    m_pCanvas->SetShapeId(id);
    // Marks belong to the picture under them: the selection stays put.
    m_pFrame->m_bInteractive = false;
}

void FreeSnapBox::InitNoteCanvas()
{
    // Created once, with the picture of the selection at that moment; later tools reuse it, so
    // earlier marks survive a change of tool.
    if (m_pCanvas)
        return;
    const double scale = CPublicFunction::GetDpiScale();
    m_pCanvas = new CCanvasWorkPlace(this);
    const QRect inner = m_rectSelect.adjusted(kCanvasInset, kCanvasInset, -kCanvasInset, -kCanvasInset);
    m_pCanvas->SetBackgroundPixmap(m_pixmapScreen.copy(CPublicFunction::ScaledRect(inner, scale)), scale);
    // The canvas asks by signal and reads the answer from the reference arguments, so the slot
    // must run directly, before the emit returns.
    connect(m_pCanvas, &CCanvasWorkPlace::SignalGetTextStyle, this, [this](QFont& font, QColor& color) {
        if (m_pPalette)
            m_pPalette->GetTextStyle(font, color);
    });
    connect(m_pCanvas, &CCanvasWorkPlace::SignalGetPenStyle, this, [this](QPen& pen) {
        if (m_pPalette)
            pen = m_pPalette->GetPalettePen();
    });
    // A new child is placed on top of its siblings, so both are lifted over the canvas again.
    ui.toolbar->raise();
    m_pPalette->raise();
}

QPixmap FreeSnapBox::OutputPixmap() const
{
    const double scale = CPublicFunction::GetDpiScale();
    const QRect device = CPublicFunction::ScaledRect(m_rectSelect, scale);
    QPixmap picture = m_pixmapScreen.copy(device);
    if (!m_pCanvas || picture.isNull())
        return picture;
    // The canvas lies inside the selection, clear of the frame: its marks
    // go onto the selection's own pixels where they were drawn, one to one,
    // not the canvas stretched to the selection's size.
    const QRect inner = CPublicFunction::ScaledRect(
        m_rectSelect.adjusted(kCanvasInset, kCanvasInset, -kCanvasInset, -kCanvasInset), scale);
    const QPixmap marked = m_pCanvas->GetCanvasPixmap(inner.size());
    QPainter painter(&picture);
    // Both rectangles are in the screen picture's pixels; their difference is the place inside the
    // cut-out. At scale 1 a 400 x 300 selection takes 394 x 294 pixels of marks at (3, 3).
    painter.drawPixmap(inner.topLeft() - device.topLeft(), marked);
    return picture;
}

void FreeSnapBox::SlotClickedSave()
{
    hide();
    const QString caption = PXApplication::s_instance
                                ? PXApplication::s_instance->GetProductInfoMap().value(QStringLiteral("ProductName")).toString()
                                : QString();
    const QString folder = ScreenshotFile::Folder();
    const QString proposed = ScreenshotFile::UniqueName(folder, QDateTime::currentDateTime());
    const QString filter = QStringLiteral("PNG(*.png)");
    // An edited text is finished, so its caret is not saved with it.
    if (m_pCanvas)
        m_pCanvas->clearFocus();
    const QString chosen = s_saveFileAsker ? s_saveFileAsker(this, caption, proposed, filter)
                                           : AskSaveFileName(this, caption, proposed, filter);
    // The order carries the meaning: a cancelled dialog writes nothing, a failed save announces
    // nothing, and a file saved outside the screenshot folder is kept but not announced. The
    // window closes in each case.
    if (!chosen.isEmpty() && ScreenshotFile::Save(OutputPixmap(), chosen) && ScreenshotFile::IsInFolder(chosen))
        emit SignalAddImageItem(chosen);
    close();
}

QString FreeSnapBox::AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                     const QString& filter)
{
    // Qt's own dialog: a desktop's would open out of reach of the level.
    QFileDialog dialog(parent, caption, proposed, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Permits a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    TransparentWidget::SetWidgetStaysOnTop(&dialog, true);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    // Runs its own event loop until the dialog closes; the empty result tells SlotClickedSave that
    // the user cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void FreeSnapBox::SlotClickedDone()
{
    if (m_pCanvas)
        m_pCanvas->clearFocus();
    QApplication::clipboard()->setPixmap(OutputPixmap(), QClipboard::Clipboard);
    // The window goes at once, so nothing else would show the copy happened.
    ScreenshotFile::ShowCopied(m_nScreen);
    // The toast has no parent, so it stays visible after this window closes.
    close();
}

void FreeSnapBox::SlotClickedClear()
{
    // There is no canvas until a tool is first chosen; until then Clear and Undo do nothing.
    if (m_pCanvas)
        m_pCanvas->ClearAll();
}

void FreeSnapBox::SlotClickedUndo()
{
    if (m_pCanvas)
        m_pCanvas->RemoveLastOne();
}
