#pragma once

#include <QWidget>

class QLabel;

// The editor's timeline: a start and an end handle around the part to
// export, and a marker that follows the playback. Each part is kept as a
// fraction of the maximum value (the file's length in microseconds), so a new
// length or a resize keeps the parts where they are. A press on the track
// itself takes the marker there, and a drag from it moves the marker on.
// With whole seconds on, the range handles rest on the seconds an export
// cuts at, so that what they show is what is exported.
class DoubleHandleSlider : public QWidget
{
    Q_OBJECT

public:
    enum PressedPart { PressedNone = 0, PressedMin = 1, PressedMax = 2, PressedPos = 3 };

    // Handles and marker sizes; the track runs between the handles' halves.
    static constexpr int kHandleWidth = 8;
    static constexpr int kHandleHeight = 28;
    static constexpr int kMarkerWidth = 17;
    static constexpr int kMarkerHeight = 40;
    static constexpr int kTrackTop = 12;

    explicit DoubleHandleSlider(QWidget* parent = nullptr);

    // The range handles stop only at whole seconds: a dragged (or set)
    // start goes up to the next second and an end down to the one before
    // (up to the first for an end below one second), as the export rounds
    // them; the ends are put on their seconds at once and again at every
    // maximum.
    void SetWholeSeconds(bool on);
    void SetMaxValue(qint64 value);
    void SetSliderPos(qint64 value);
    void SetSliderMinMax(qint64 value);
    void GetSliderMinMax(qint64& nMin, qint64& nMax) const;
    void GetSliderPos(qint64& nPos) const;
    qint64 MaxValue() const { return m_nMaxValue; }
    void UpdateControlPos();

Q_SIGNALS:
    // True for a range handle, false for the marker.
    void SignalHanderPressed(bool bMinMax);
    void SignalPosChanged(qlonglong nValue);
    void SignalMinChanged(qlonglong nValue);
    void SignalMaxChanged(qlonglong nValue);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qint64 ValueOf(double fraction) const;
    double FractionOf(qint64 value) const;
    // A dragged handle's value on its whole second: the export's rounding,
    // or the other way when that would bring the handle within a handle's
    // width of the other one (pixel: where the handle would then be).
    qint64 StartOnSecond(qint64 value, int endX) const;
    qint64 EndOnSecond(qint64 value, int startX) const;
    void PutRangeOnSeconds();
    // The marker under x, reported when its value changes.
    void MoveMarkerTo(int x);

    QLabel* m_pLabelPos = nullptr;
    QLabel* m_pLabelMin = nullptr;
    QLabel* m_pLabelMax = nullptr;
    double m_dMin = 0.0;
    double m_dMax = 1.0;
    double m_dPos = 0.0;
    qint64 m_nMaxValue = 100;
    int m_nPressed = PressedNone;
    bool m_bWholeSeconds = false;
    // Where the marker was when a handle was pressed: the handle snaps to
    // that place, not to a marker that follows the handle on its way.
    int m_nMarkerXAtPress = 0;
};
