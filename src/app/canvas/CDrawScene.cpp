#include "canvas/CDrawScene.h"

#include <QGraphicsSceneMouseEvent>

CDrawScene::CDrawScene(QObject* parent)
    : QGraphicsScene(parent)
{
}

void CDrawScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalLeftButtonClicked(event->scenePos());
    QGraphicsScene::mousePressEvent(event);
}
