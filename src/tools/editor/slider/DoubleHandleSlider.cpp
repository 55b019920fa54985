/*
 * Draws a track with a start handle, an end handle and a position marker, and turns mouse drags
 * into times in microseconds. The three places are kept as fractions of m_nMaxValue, and pixels
 * and times are worked out from them, so resizing loses nothing. A press first passes the event
 * filter, which notes the part in m_nPressed; later moves reach mouseMoveEvent, which shifts that
 * part and signals a changed value. The setters place the parts without emitting a signal, so the
 * owner can call them while answering one.
 */
#include "slider/DoubleHandleSlider.h"

#include "common/TimeText.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The part that is exported never shows wider than this.
constexpr int kLengthTextWidth = 60;
constexpr qint64 kSecondUs = 1000000;
// A value set from a whole number of microseconds comes back from its
// fraction as that number, not one below it by the division's rounding:
// an end at 12 s must not be exported as 11 s.
constexpr double kValueTolerance = 1e-3;
// Positions are truncated; a product that rounding left a hair below a
// whole pixel is that pixel.
constexpr double kPixelTolerance = 1e-6;

int pixelAt(int span, double fraction)
{
    return int(double(span) * fraction + kPixelTolerance);
}

} // namespace

DoubleHandleSlider::DoubleHandleSlider(QWidget* parent)
    : QWidget(parent)
{
    // The filter sees each label's mouse events before the label does. The handles are created
    // after the marker, so they lie on top where they overlap it.
    auto makeLabel = [this](const char* name, int w, int h) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setFixedSize(w, h);
        label->setCursor(Qt::SizeHorCursor);
        label->installEventFilter(this);
        return label;
    };
    m_pLabelPos = makeLabel("label_pos", kMarkerWidth, kMarkerHeight);
    m_pLabelMin = makeLabel("label_min", kHandleWidth, kHandleHeight);
    m_pLabelMin->setToolTip(QObject::tr("Start Frame"));
    m_pLabelMax = makeLabel("label_max", kHandleWidth, kHandleHeight);
    m_pLabelMax->setToolTip(QObject::tr("End Frame"));
    UpdateControlPos();
}

// With the tolerance, 11999999.9996 becomes 12000000, while 11999999.5 is cut down to 11999999.
qint64 DoubleHandleSlider::ValueOf(double fraction) const
{
    const double value = double(m_nMaxValue) * fraction;
    const double nearest = std::round(value);
    return qint64(std::abs(value - nearest) < kValueTolerance ? nearest : std::floor(value));
}

// An unset or zero length gives 0 instead of a division by zero.
double DoubleHandleSlider::FractionOf(qint64 value) const
{
    return m_nMaxValue > 0 ? double(value) / double(m_nMaxValue) : 0.0;
}

// Picks the second for a dragged start handle. The first choice holds if the handle's right edge
// stays at or left of endX, the end handle's left edge; otherwise the value is cut down, 7400000
// to 7000000, which moves the handle back from the end.
qint64 DoubleHandleSlider::StartOnSecond(qint64 value, int endX) const
{
    const int span = std::max(1, width() - 2 * kHandleWidth);
    // The cap keeps a rounded value inside the file: with a length of 10500000, a result of 11 s
    // becomes 10500000.
    const qint64 cut = std::min(m_nMaxValue, wholeSeconds(value, false) * kSecondUs);
    if (pixelAt(span, FractionOf(cut)) + kHandleWidth <= endX)
        return cut;
    return std::min(m_nMaxValue, value / kSecondUs * kSecondUs);
}

qint64 DoubleHandleSlider::EndOnSecond(qint64 value, int startX) const
{
    const int span = std::max(1, width() - 2 * kHandleWidth);
    const qint64 cut = std::min(m_nMaxValue, wholeSeconds(value, true) * kSecondUs);
    // The end handle is drawn one handle width to the right of its pixel, so this comparison is
    // the same as its left edge not passing the start handle's right edge.
    if (pixelAt(span, FractionOf(cut)) >= startX)
        return cut;
    return std::min(m_nMaxValue, wholeSeconds(value, false) * kSecondUs);
}

void DoubleHandleSlider::PutRangeOnSeconds()
{
    // Without a length FractionOf returns 0, which would collapse both ends of the range to the
    // start; leaving early keeps the fractions for when a length arrives.
    if (m_nMaxValue <= 0)
        return;
    m_dMin = FractionOf(std::min(m_nMaxValue, wholeSeconds(ValueOf(m_dMin), false) * kSecondUs));
    m_dMax = FractionOf(std::min(m_nMaxValue, wholeSeconds(ValueOf(m_dMax), true) * kSecondUs));
}

void DoubleHandleSlider::SetWholeSeconds(bool on)
{
    m_bWholeSeconds = on;
    if (on)
        PutRangeOnSeconds();
    UpdateControlPos();
    update();
}

// The fractions stay as they are, so the range scales with the length: a start at 0.25 is 10 s of
// 40 s and 15 s of 60 s.
void DoubleHandleSlider::SetMaxValue(qint64 value)
{
    m_nMaxValue = value;
    if (m_bWholeSeconds)
        PutRangeOnSeconds();
    UpdateControlPos();
    update();
}

void DoubleHandleSlider::SetSliderPos(qint64 value)
{
    if (m_nMaxValue > 0)
        m_dPos = double(value) / double(m_nMaxValue);
    UpdateControlPos();
}

// The value goes to whichever handle is pressed; with neither pressed the range stays unchanged.
void DoubleHandleSlider::SetSliderMinMax(qint64 value)
{
    if (m_nMaxValue > 0) {
        const bool start = m_nPressed == PressedMin;
        if (m_bWholeSeconds && (start || m_nPressed == PressedMax))
            value = std::min(m_nMaxValue, wholeSeconds(value, !start) * kSecondUs);
        if (start)
            m_dMin = double(value) / double(m_nMaxValue);
        else if (m_nPressed == PressedMax)
            m_dMax = double(value) / double(m_nMaxValue);
    }
    UpdateControlPos();
    update();
}

void DoubleHandleSlider::GetSliderMinMax(qint64& nMin, qint64& nMax) const
{
    nMin = ValueOf(m_dMin);
    nMax = ValueOf(m_dMax);
}

void DoubleHandleSlider::GetSliderPos(qint64& nPos) const
{
    nPos = ValueOf(m_dPos);
}

// The handles share a span two handle widths short of the widget, and the end handle is shifted by
// one width. Equal fractions therefore put them side by side, not on top of each other.
void DoubleHandleSlider::UpdateControlPos()
{
    const int w = width();
    m_pLabelMin->move(pixelAt(w - 2 * kHandleWidth, m_dMin), kTrackTop);
    m_pLabelMax->move(pixelAt(w - 2 * kHandleWidth, m_dMax) + kHandleWidth, kTrackTop);
    m_pLabelPos->move(pixelAt(w - kMarkerWidth, m_dPos), 0);
}

bool DoubleHandleSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_pLabelPos) {
            m_nPressed = PressedPos;
            Q_EMIT SignalHanderPressed(false);
        } else if (watched == m_pLabelMin || watched == m_pLabelMax) {
            m_nPressed = watched == m_pLabelMin ? PressedMin : PressedMax;
            // Snapping during the drag uses the marker's place at the press, so a marker that the
            // owner moves meanwhile does not shift the snapping point.
            m_nMarkerXAtPress = m_pLabelPos->x();
            Q_EMIT SignalHanderPressed(true);
        }
    } else if (event->type() == QEvent::MouseButtonRelease
               && (watched == m_pLabelPos || watched == m_pLabelMin || watched == m_pLabelMax)) {
        m_nPressed = PressedNone;
    }
    // The event is not consumed here, so it goes on to the label and from there to this widget's
    // own mouse handlers.
    return QWidget::eventFilter(watched, event);
}

void DoubleHandleSlider::MoveMarkerTo(int x)
{
    const int w = width();
    const int X = std::max(0, std::min(std::max(x, kHandleWidth) - kHandleWidth, w - kMarkerWidth));
    m_pLabelPos->move(X, 0);
    const double fraction = w > kMarkerWidth ? double(X) / double(w - kMarkerWidth) : 0.0;
    // m_dPos is still the previous position while the signal runs, so a directly connected slot
    // should use the signal's argument, not GetSliderPos.
    if (ValueOf(fraction) != ValueOf(m_dPos))
        Q_EMIT SignalPosChanged(ValueOf(fraction));
    m_dPos = fraction;
}

void DoubleHandleSlider::mousePressEvent(QMouseEvent* event)
{
    // A press on a handle or the marker reaches here too (labels pass it
    // on); the filter has marked that part pressed already.
    if (event->button() == Qt::LeftButton && m_nPressed == PressedNone) {
        m_nPressed = PressedPos;
        Q_EMIT SignalHanderPressed(false);
        MoveMarkerTo(event->pos().x());
        update();
    }
    QWidget::mousePressEvent(event);
}

void DoubleHandleSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_nPressed = PressedNone;
    QWidget::mouseReleaseEvent(event);
}

void DoubleHandleSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const int x = event->pos().x();
        const int w = width();
        const int span = std::max(1, w - 2 * kHandleWidth);
        const int posX = m_nMarkerXAtPress;
        // Each handle's fraction is stored before its signal: the owner may
        // place the parts again while it answers.
        if (m_nPressed == PressedPos) {
            MoveMarkerTo(x);
        } else if (m_nPressed == PressedMax) {
            int d = x - kHandleWidth / 2;
            // Near the marker the handle snaps to it, which lets the range end at the shown
            // position.
            if (d > posX && d < posX + kMarkerWidth)
                d = posX + 9;
            d = std::max(0, std::min(d, w - kHandleWidth));
            // The end handle stops at the start handle's right edge, so the fraction below cannot
            // go negative.
            if (d - kHandleWidth < m_pLabelMin->x())
                d = m_pLabelMin->x() + kHandleWidth;
            double fraction = double(d - kHandleWidth) / double(span);
            if (m_bWholeSeconds) {
                fraction = FractionOf(EndOnSecond(ValueOf(fraction), m_pLabelMin->x()));
                // The pixel is taken again from the rounded fraction, so the handle jumps between
                // seconds; with 100 s on a 200 px span they lie 2 px apart.
                d = pixelAt(span, fraction) + kHandleWidth;
            }
            const qint64 old = ValueOf(m_dMax);
            m_dMax = fraction;
            m_pLabelMax->move(d, kTrackTop);
            // Times are compared, not pixels, so moves within the same whole second emit nothing.
            if (ValueOf(fraction) != old)
                Q_EMIT SignalMaxChanged(ValueOf(fraction));
        } else if (m_nPressed == PressedMin) {
            int d = x - kHandleWidth / 2;
            if (d > posX - kHandleWidth && d < posX + kHandleWidth)
                d = posX;
            d = std::max(0, std::min(d, w - kHandleWidth));
            // Checked after the clamp to the widget, because the end handle's left edge is the
            // tighter limit.
            if (m_pLabelMax->x() < d + kHandleWidth)
                d = m_pLabelMax->x() - kHandleWidth;
            double fraction = double(d) / double(span);
            if (m_bWholeSeconds) {
                fraction = FractionOf(StartOnSecond(ValueOf(fraction), m_pLabelMax->x()));
                d = pixelAt(span, fraction);
            }
            const qint64 old = ValueOf(m_dMin);
            m_dMin = fraction;
            m_pLabelMin->move(d, kTrackTop);
            if (ValueOf(fraction) != old)
                Q_EMIT SignalMinChanged(ValueOf(fraction));
        }
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void DoubleHandleSlider::paintEvent(QPaintEvent* event)
{
    const int w = width();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::transparent);

    QLinearGradient gradient(0, 0, 0, kHandleHeight);
    gradient.setColorAt(0, QColor(20, 89, 86));
    gradient.setColorAt(1, QColor(14, 74, 80));
    painter.setBrush(gradient);
    painter.drawRect(QRect(kHandleWidth, kTrackTop, w - 2 * kHandleWidth, height()));

    const int s = pixelAt(w - 2 * kHandleWidth, m_dMin);
    const int e = pixelAt(w - 2 * kHandleWidth, m_dMax);
    painter.setBrush(QColor(20, 25, 35));
    // Darkens the parts of the track outside the selected range, up to the start and from the end
    // onwards.
    painter.drawRect(QRect(kHandleWidth, kTrackTop, s, kHandleHeight));
    painter.drawRect(QRect(QPoint(e + kHandleWidth, kTrackTop), QPoint(w - 9, kTrackTop + kHandleHeight - 1)));

    const qint64 length = ValueOf(m_dMax) - ValueOf(m_dMin);
    painter.setPen(QColor(255, 255, 255, 200));
    // The box ends at the end handle and is as wide as the range, up to the limit: s = 100 and e =
    // 200 give x from 144 to 203, which is 60 px as QRect counts both corners.
    const QRect textBox(QPoint(e - std::min(e - s, kLengthTextWidth) + 4, kTrackTop), QPoint(e + 3, kTrackTop + kHandleHeight - 1));
    painter.drawText(textBox, Qt::AlignCenter, formatTimeDuration(length));
    painter.end();
    QWidget::paintEvent(event);
}

void DoubleHandleSlider::resizeEvent(QResizeEvent* event)
{
    UpdateControlPos();
    QWidget::resizeEvent(event);
}
