#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "guide/BubbleGuidWidget.h"

class QPainter;

// The first-run guide over the main view: everything dimmed but one
// highlighted area, which a speech bubble explains, in three steps (the
// mode buttons, the record button, the recordings-list button). The main
// view sets m_nSelectWidth, makes the guide delete itself on close, gives
// it its own size at (0, 0) and shows it.
class GuidWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GuidWidget(QWidget* parent = nullptr);

    // True once per cache folder: the mark "ShowGuid" in the cache's
    // record/game.ini is written before the guide is shown. An unwritable
    // folder keeps no mark, and the guide is offered again next time.
    static bool IsNeedShow();

    void ShowBubbleWidget();
    void DrawBackArea(QPainter& painter);
    void DrawSelectArea(QPainter& painter);
    void InitConnect();

    QRect SelectRect() const { return m_rectSelect; }
    bool IsEllipse() const { return m_bEllipse; }
    BubbleGuidWidget* Bubble() const { return m_pBubble; }

    // The third step's highlight width: the recordings-list button's
    // width plus 10.
    int m_nSelectWidth = 160;

public slots:
    void SlotUpdateBubbleGuid();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_rectSelect;
    bool m_bEllipse = false;
    // Guarded: the bubble deletes itself when closed.
    QPointer<BubbleGuidWidget> m_pBubble;
};
