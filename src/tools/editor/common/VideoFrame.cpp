#include "common/VideoFrame.h"

#include "common/ImageSave.h"

#include <cstdlib>
#include <cstring>

VideoFrame::~VideoFrame()
{
    std::free(m_buffer);
}

void VideoFrame::initBuffer(const int& width, const int& height)
{
    std::free(m_buffer);
    m_buffer = nullptr;
    m_width = width > 0 ? width : 0;
    m_height = height > 0 ? height : 0;
    const int size = bufferSize(m_width, m_height);
    if (size > 0)
        m_buffer = static_cast<unsigned char*>(std::malloc(size_t(size)));
    if (!m_buffer)
        m_width = m_height = 0;
}

void VideoFrame::setYUVbuf(const unsigned char* buf)
{
    if (m_buffer && buf)
        std::memcpy(m_buffer, buf, size_t(bufferSize(m_width, m_height)));
}

void VideoFrame::setYbuf(const unsigned char* buf)
{
    if (m_buffer && buf)
        std::memcpy(m_buffer, buf, size_t(planeYSize()));
}

void VideoFrame::setUbuf(const unsigned char* buf)
{
    if (m_buffer && buf)
        std::memcpy(m_buffer + planeYSize(), buf, size_t(planeCSize()));
}

void VideoFrame::setVbuf(const unsigned char* buf)
{
    if (m_buffer && buf)
        std::memcpy(m_buffer + planeYSize() + planeCSize(), buf, size_t(planeCSize()));
}

void VideoFrame::SaveAs(const QString& path) const
{
    if (m_buffer)
        saveYuv420pToImage(m_buffer, m_width, m_height, m_fullRange, isBt709(), path);
}
