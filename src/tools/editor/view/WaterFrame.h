#pragma once

#include <QList>
#include <QSize>
#include <QVariant>
#include <QWidget>

class SelectFrame;

// The blank-out layer over the editor's picture: up to five frames the user
// moves and resizes over logos, each keeping its rectangle in video pixels,
// so the frames cover the same video area at any size the picture is shown.
class WaterFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxFrames = 5;
    // A new frame's size on the layer, and so its 13 : 4 proportion.
    static constexpr int kFrameWidth = 260;
    static constexpr int kFrameHeight = 80;

    explicit WaterFrame(QWidget* parent = nullptr);
    ~WaterFrame() override;

    // False, and nothing changes, when five frames exist.
    bool AddSelectFrame();
    // One QRect in video pixels per frame, in the order they were added; an
    // empty value for a frame added before the video size was known.
    QList<QVariant> GetFrameRects() const;
    void SetVideoSize(const QSize& size) { m_videoSize = size; }
    QSize VideoSize() const { return m_videoSize; }
    void UpdateFrameRect(SelectFrame* frame);
    int FrameCount() const { return m_frames.size(); }
    QList<SelectFrame*> Frames() const { return m_frames; }

Q_SIGNALS:
    // A frame was added, moved, resized or closed.
    void SignalSelectFrameChanged();

public Q_SLOTS:
    void SlotSelectedFrameMoved(const QRect& rect, bool bCenter);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A language chosen while frames are up reaches their text as well.
    void changeEvent(QEvent* event) override;

private:
    // Video pixels per layer pixel, the same on both axes.
    float VideoScale() const;
    void CloseFrame(SelectFrame* frame);
    static QString FrameText();

    QList<SelectFrame*> m_frames;
    QSize m_videoSize = QSize(-1, -1);
};
