#pragma once

#include "common/VideoFrame.h"

#include <QRect>
#include <QSize>

#include <memory>

// One picture as the video view shows it: RGBA rows at the view's device
// size, bottom row first as OpenGL keeps a texture, the picture fitted with
// its aspect ratio and black bars around it. Made off the UI thread, so the
// view only copies it into its framebuffer: a software OpenGL (Mesa's
// llvmpipe) then shades no picture-sized pass of its own, and libyuv's
// vector code scales and converts far cheaper than a per-pixel shader.
class ViewPicture
{
public:
    // Null when the size is empty or the frame holds no picture. Any thread.
    static std::shared_ptr<const ViewPicture> make(const VideoFrame& frame, const QSize& deviceSize);

    // Where a picture of this size lies in a view of this size, in device
    // pixels from the top left: the pixels whose centres the fitted quad of
    // the view's shader covers, so both ways of drawing cover the same ones.
    static QRect fittedRect(const QSize& picture, const QSize& view);

    QSize size() const { return m_size; }
    const unsigned char* rgba() const { return m_rgba.get(); }

private:
    QSize m_size;
    // Left uninitialised when made: every pixel is written once.
    std::unique_ptr<unsigned char[]> m_rgba;
};
