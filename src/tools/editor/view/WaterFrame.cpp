/*
 * Keeps the blank-out frames' two sets of coordinates in step. A frame's geometry on the layer is
 * turned into video pixels by UpdateFrameRect and stored in the frame's m_varUserData, which
 * GetFrameRects hands out; resizeEvent goes the other way and places the frames from the stored
 * rectangles. Both directions need the video size set first. Adding, moving and closing frames are
 * announced through SignalSelectFrameChanged.
 */
#include "view/WaterFrame.h"

#include "SelectFrame.h"

#include <QResizeEvent>

#include <cmath>

WaterFrame::WaterFrame(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

WaterFrame::~WaterFrame()
{
    qDeleteAll(m_frames);
    m_frames.clear();
}

float WaterFrame::VideoScale() const
{
    // The widths alone give the scale, so the layer must have the video's aspect ratio for heights
    // to come out right. A 1920 wide video on a 640 wide layer gives 3.0. Callers check first that
    // width() is not 0.
    return float(double(m_videoSize.width()) / double(width()));
}

bool WaterFrame::AddSelectFrame()
{
    if (m_frames.size() >= kMaxFrames)
        return false;

    auto* frame = new SelectFrame(SelectFrame::Dashed, this);
    frame->setObjectName("frame_rect");
    frame->m_lineColor = QColor("#0EEDAF");
    frame->m_strText = FrameText();
    frame->show();
    connect(frame, SIGNAL(SignalWindowMoved(QRect, bool)), this, SLOT(SlotSelectedFrameMoved(QRect, bool)));
    connect(frame, &SelectFrame::SignalClickedClose, this, [this, frame]() { CloseFrame(frame); });

    QSize size(kFrameWidth, kFrameHeight);
    // A layer too small for the default size gets a smaller frame of the same proportion: on a 130
    // x 100 layer, 260 x 80 becomes 130 x 40.
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    frame->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    UpdateFrameRect(frame);
    m_frames.append(frame);
    Q_EMIT SignalSelectFrameChanged();
    return true;
}

void WaterFrame::CloseFrame(SelectFrame* frame)
{
    if (!m_frames.contains(frame))
        return;
    Q_EMIT SignalSelectFrameChanged();
    m_frames.removeAll(frame);
    // The click that asks for this is still being delivered to the frame's
    // own button: the frame goes once that has returned.
    frame->hide();
    frame->deleteLater();
}

QList<QVariant> WaterFrame::GetFrameRects() const
{
    QList<QVariant> rects;
    for (SelectFrame* frame : m_frames)
        rects.append(frame->m_varUserData);
    return rects;
}

void WaterFrame::UpdateFrameRect(SelectFrame* frame)
{
    if (!frame || m_videoSize.width() < 1 || width() < 1)
        return;
    const float s = VideoScale();
    const QRect g = frame->geometry();
    int left = int(std::ceil(float(g.x()) * s));
    int top = int(std::ceil(float(g.y()) * s));
    const int w = int(std::ceil(float(g.width()) * s));
    const int h = int(std::ceil(float(g.height()) * s));
    // QRect's two-point constructor takes the last pixel inside, hence the 1 less. At scale 3 a
    // frame at x 10, 260 wide, gives left 30, w 780 and right 809.
    int right = left + w - 1;
    int bottom = top + h - 1;
    if (top < 0)
        top = 0;
    if (left < 0)
        left = 0;
    if (bottom > m_videoSize.height())
        bottom = m_videoSize.height();
    if (right > m_videoSize.width())
        right = m_videoSize.width();
    frame->m_varUserData = QVariant(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void WaterFrame::SlotSelectedFrameMoved(const QRect& rect, bool bCenter)
{
    Q_UNUSED(rect);
    Q_UNUSED(bCenter);
    Q_EMIT SignalSelectFrameChanged();
    UpdateFrameRect(qobject_cast<SelectFrame*>(sender()));
}

QString WaterFrame::FrameText()
{
    return QObject::tr("Overlay onto the watermark to remove");
}

void WaterFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (SelectFrame* frame : m_frames) {
            frame->m_strText = FrameText();
            frame->update();
        }
    }
    QWidget::changeEvent(event);
}

void WaterFrame::resizeEvent(QResizeEvent* event)
{
    if (m_videoSize.width() > 0 && event->size().width() >= 1) {
        const float s = float(double(m_videoSize.width()) / double(event->size().width()));
        for (SelectFrame* frame : m_frames) {
            // A frame added before the video size was known has nothing to
            // be placed from: it stays, and is measured now.
            if (!frame->m_varUserData.isValid()) {
                UpdateFrameRect(frame);
                continue;
            }
            // The stored video rectangle is the source, not the old geometry. With x 30 and width
            // 780 in a 1920 wide video, a layer now 960 wide has s = 2 and places the frame at x
            // 15, 390 wide.
            const QRect r = frame->m_varUserData.toRect();
            frame->setGeometry(int(std::ceil(float(r.x()) / s)), int(std::ceil(float(r.y()) / s)),
                               int(std::ceil(float(r.width()) / s)), int(std::ceil(float(r.height()) / s)));
        }
    }
    QWidget::resizeEvent(event);
}
