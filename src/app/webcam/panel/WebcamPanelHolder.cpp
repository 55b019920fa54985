#include "webcam/panel/WebcamPanelHolder.h"

#include "webcam/panel/WebcamPanel.h"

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
}

void WebcamPanelHolder::Draw(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type)
{
    QMutexLocker lock(&m_mutex);
    if (m_pPanel && m_pPanel->IsVisibleForFrames())
        m_pPanel->DrawYUVData(data, mask, size, width, height, type);
}
