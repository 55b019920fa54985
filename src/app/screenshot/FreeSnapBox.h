#pragma once

#include <QButtonGroup>
#include <QPixmap>
#include <QPointF>
#include <QRect>

#include <functional>

#include "TransparentWidget.h"
#include "overlay/CSnapGeometry.h"
#include "screenshot/UIFreeSnapBox.h"

class CCanvasWorkPlace;
class CPaletteWidget;
class QAbstractButton;
class QGraphicsItem;
class QGraphicsScene;
class QTimer;
class SelectFrame;
class SnapGraphicsView;

// The window of the screenshot command: one screen frozen as a picture, on
// which the user picks a window or drags a rectangle, marks it with the
// drawing tools, and saves it as a PNG or copies it to the clipboard.
// Geometry is in logical pixels of the window; pictures in device pixels.
// GUI thread only.
class FreeSnapBox : public TransparentWidget
{
    Q_OBJECT

public:
    FreeSnapBox(int screen, QWidget* parent = nullptr);
    ~FreeSnapBox() override;

    // True from construction to destruction: the main view takes no hot
    // keys or commands while a screenshot window exists.
    static bool m_bOpen;

    // Asks where to save (parent, caption, proposed path, filter); tests
    // replace the file dialog, an empty function restores it.
    using SaveFileAsker = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetSaveFileAskerForTests(SaveFileAsker asker);
    // The file dialog Save opens: above the main view and our overlays,
    // whose raised level would cover it, and active. Empty when cancelled.
    static QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                   const QString& filter);

    const QRect& SelectRect() const { return m_rectSelect; }
    bool IsSelected() const { return m_bSelected; }
    SelectFrame* Frame() const { return m_pFrame; }
    UIFreeSnapBox& Form() { return ui; }
    CCanvasWorkPlace* Canvas() const { return m_pCanvas; }
    CPaletteWidget* Palette() const { return m_pPalette; }
    // The picture Save and Copy hand on: the selection with its marks.
    QPixmap OutputPixmap() const;
    // Where the toolbar goes for a selection in a window of that height.
    static QPoint ToolBarPosition(const QRect& selection, int toolbarHeight, int windowHeight);

    static constexpr int kPaletteWidth = 246;
    static constexpr int kPaletteHeight = 64;

public Q_SLOTS:
    void SlotShowFullImage();
    void SlotGroupButtonClicked(QAbstractButton* button);
    void SlotSelectedFrameMoved(const QRect& rect, bool bCenter);
    void SlotClickedSave();
    void SlotClickedDone();
    void SlotClickedClear();
    void SlotClickedUndo();

Q_SIGNALS:
    void SignalAddImageItem(const QString& path);
    void SignalClosed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitVariable();
    void InitSelectFrame();
    void InitToolGroup();
    void InitGraphicsView();
    void InitWindowRects();
    void CreatePaletteWidget();
    void InitNoteCanvas();
    void refreshGrayArea();
    void DrawGuideRect(bool draw);
    void DrawGuideLines(bool draw);
    void refreshPreviewArea(const QPoint& pt);
    void refreshToolBar();
    void refreshPalette(const QPoint& reference);
    void RemoveItem(QGraphicsItem*& item);

    UIFreeSnapBox ui;
    QPixmap m_pixmapScreen;
    QGraphicsItem* m_pGrayItem = nullptr;
    QGraphicsItem* m_pGuideRectItem = nullptr;
    QGraphicsItem* m_pVLineItem = nullptr;
    QGraphicsItem* m_pHLineItem = nullptr;
    QGraphicsScene* m_pScene = nullptr;
    SnapGraphicsView* m_pView = nullptr;
    QButtonGroup m_toolGroup;
    CPaletteWidget* m_pPalette = nullptr;
    QRect m_rectSelect = QRect(0, 0, -1, -1);
    bool m_bPressed = false;
    bool m_bSelected = false;
    QPointF m_pointPress;
    QPointF m_pointCurrent;
    SelectFrame* m_pFrame = nullptr;
    SnapGeometry::WindowRects m_listWindowRect;
    CCanvasWorkPlace* m_pCanvas = nullptr;
    int m_nScreen = 0;
};
