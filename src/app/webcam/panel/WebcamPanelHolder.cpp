/*
 * Guards the held window and its one-shot show callback with a single mutex, so that replacing the
 * window and drawing into it never overlap.
 */
#include "webcam/panel/WebcamPanelHolder.h"

#include "webcam/panel/WebcamPanel.h"

#include <QMetaObject>

WebcamPanelHolder::~WebcamPanelHolder()
{
    Reset();
}

void WebcamPanelHolder::Reset(WebcamPanel* panel)
{
    QMutexLocker lock(&m_mutex);
    if (m_pPanel == panel)
        return;
    delete m_pPanel;
    m_pPanel = panel;
    m_show = nullptr;
}

void WebcamPanelHolder::ShowAtFirstFrame(std::function<void()> show)
{
    QMutexLocker lock(&m_mutex);
    m_show = std::move(show);
}

void WebcamPanelHolder::Draw(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pPanel)
        return;
    if (m_pPanel->IsVisibleForFrames()) {
        m_pPanel->DrawYUVData(data, mask, size, width, height, type);
        return;
    }
    if (!m_show)
        return;
    // The window's first paint shows this picture.
    m_pPanel->DrawYUVData(data, mask, size, width, height, type);
    // With the window as context, deleting it drops the queued call. Clearing m_show makes this a
    // single run, since a moved-from std::function has no specified content.
    QMetaObject::invokeMethod(m_pPanel, std::move(m_show), Qt::QueuedConnection);
    m_show = nullptr;
}
