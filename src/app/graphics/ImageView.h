#pragma once

#include <QGraphicsView>
#include <QPixmap>

class QGraphicsPixmapItem;
class QWheelEvent;

namespace Graphics {

// A view on a given scene that shows one picture inside that scene, under
// everything else in it. The scene's rectangle is the picture's, so scene
// coordinates are the picture's pixel coordinates and rendering the scene
// includes the picture. The scene owns the picture's item.
class ImageView : public QGraphicsView
{
    Q_OBJECT

public:
    ImageView(QGraphicsScene* scene, QWidget* parent = nullptr);

    // Zooming with Ctrl and the wheel; on by default.
    void setZoomEnable(bool enable);
    bool zoomEnabled() const { return m_bZoomEnable; }

    void setPixmap(const QPixmap& pixmap);
    // A null pixmap until one is set.
    QPixmap pixmap() const { return m_pixmap; }

    // Back to the 1:1 transform: a scale applied right after it is absolute.
    void resetToOriginalSize();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QGraphicsPixmapItem* m_pPixmapItem = nullptr;
    QPixmap m_pixmap;
    bool m_bZoomEnable = true;
};

} // namespace Graphics
