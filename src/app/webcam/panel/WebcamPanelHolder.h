#pragma once

#include <QMutex>

#include <functional>

class WebcamPanel;

// The recording panel's hold on its webcam window, shared with the capture
// thread: frames reach the window only under the holder's lock and only
// while it is shown, and the window is deleted under the same lock, so a
// frame call already running when the preview ends finishes before the
// window goes (a disconnect alone does not wait for it).
class WebcamPanelHolder
{
public:
    WebcamPanelHolder() = default;
    ~WebcamPanelHolder();
    WebcamPanelHolder(const WebcamPanelHolder&) = delete;
    WebcamPanelHolder& operator=(const WebcamPanelHolder&) = delete;

    // GUI thread. Takes ownership; deletes the window held before.
    void Reset(WebcamPanel* panel = nullptr);
    // GUI thread.
    WebcamPanel* Panel() const { return m_pPanel; }

    // Capture thread: hands the frame to a shown window, else drops it;
    // the first frame after ShowAtFirstFrame goes to the hidden window.
    void Draw(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type);

    // GUI thread: the next frame is drawn into the window held now, and
    // show then runs on the GUI thread (unless the window went first).
    void ShowAtFirstFrame(std::function<void()> show);

private:
    QMutex m_mutex;
    WebcamPanel* m_pPanel = nullptr;
    std::function<void()> m_show;
};
