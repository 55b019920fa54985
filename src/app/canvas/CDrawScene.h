#pragma once

#include <QGraphicsScene>
#include <QPointF>

// The annotation canvas's scene: a left press is announced before the scene
// dispatches it, so that an item made on the announcement already receives
// that press.
class CDrawScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CDrawScene(QObject* parent = nullptr);

Q_SIGNALS:
    void SignalLeftButtonClicked(QPointF point);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};
