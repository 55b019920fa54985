#include "common/VideoFrame.h"

#include "common/ImageSave.h"

#include <cstdlib>
#include <cstring>
#include <vector>

VideoFrame::~VideoFrame()
{
    std::free(m_buffer);
}

void VideoFrame::clear()
{
    std::free(m_buffer);
    m_buffer = nullptr;
    m_owner.reset();
    for (int i = 0; i < 3; ++i) {
        m_planes[i] = nullptr;
        m_strides[i] = 0;
    }
    m_width = m_height = 0;
}

void VideoFrame::initBuffer(const int& width, const int& height)
{
    clear();
    const int w = width > 0 ? width : 0;
    const int h = height > 0 ? height : 0;
    const int size = bufferSize(w, h);
    if (size > 0)
        m_buffer = static_cast<unsigned char*>(std::malloc(size_t(size)));
    if (!m_buffer)
        return;
    m_width = w;
    m_height = h;
    m_planes[0] = m_buffer;
    m_planes[1] = m_buffer + planeYSize();
    m_planes[2] = m_planes[1] + planeCSize();
    m_strides[0] = w;
    m_strides[1] = m_strides[2] = chromaWidth(w);
}

void VideoFrame::wrapPlanes(int width, int height, const unsigned char* const planes[3], const int strides[3],
                            std::shared_ptr<const void> owner)
{
    clear();
    if (width <= 0 || height <= 0 || !planes[0] || !planes[1] || !planes[2] || strides[0] < width
        || strides[1] < chromaWidth(width) || strides[2] < chromaWidth(width))
        return;
    m_width = width;
    m_height = height;
    for (int i = 0; i < 3; ++i) {
        m_planes[i] = planes[i];
        m_strides[i] = strides[i];
    }
    m_owner = std::move(owner);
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
    if (m_buffer) {
        saveYuv420pToImage(m_buffer, m_width, m_height, m_fullRange, isBt709(), path);
        return;
    }
    if (!hasPicture())
        return;
    // Wrapped planes are laid out in a buffer of the saver's layout first:
    // a screenshot is rare, a copy of every picture is not.
    std::vector<unsigned char> packed(size_t(bufferSize(m_width, m_height)));
    unsigned char* out = packed.data();
    for (int i = 0; i < 3; ++i) {
        const int w = i == 0 ? m_width : chromaWidth(m_width);
        const int h = i == 0 ? m_height : chromaHeight(m_height);
        for (int row = 0; row < h; ++row) {
            std::memcpy(out, m_planes[i] + size_t(row) * size_t(m_strides[i]), size_t(w));
            out += w;
        }
    }
    saveYuv420pToImage(packed.data(), m_width, m_height, m_fullRange, isBt709(), path);
}
