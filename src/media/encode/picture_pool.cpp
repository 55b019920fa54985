#include "encode/picture_pool.h"

#include <algorithm>

namespace am {

picture_pool::~picture_pool()
{
    free_all();
}

bool picture_pool::reset(int width, int height, int max_pictures)
{
    std::lock_guard<std::mutex> guard(_lock);
    free_all();
    const int size = width > 0 && height > 0 ? av_image_get_buffer_size(AV_PIX_FMT_YUV420P, width, height, 1) : 0;
    _width = size > 0 ? width : 0;
    _height = size > 0 ? height : 0;
    _picture_size = size > 0 ? size : 0;
    _max = max_pictures > 0 ? max_pictures : 0;
    return _picture_size > 0 && _max > 0;
}

AVFrame* picture_pool::make_frame() const
{
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return nullptr;
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = _width;
    frame->height = _height;
    // Contiguous planes, so that a packed picture fills them with one copy.
    frame->buf[0] = av_buffer_alloc(size_t(_picture_size));
    if (!frame->buf[0]
        || av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, AV_PIX_FMT_YUV420P, _width,
                                _height, 1)
            < 0) {
        av_frame_free(&frame);
        return nullptr;
    }
    return frame;
}

AVFrame* picture_pool::acquire()
{
    AVFrame* frame = nullptr;
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (_picture_size <= 0)
            return nullptr;
        if (!_spare.empty()) {
            frame = _spare.back();
            _spare.pop_back();
        } else if (_allocated < _max) {
            frame = make_frame();
            if (!frame)
                return nullptr;
            ++_allocated;
        } else {
            return nullptr;
        }
        _out.push_back(frame);
    }
    // The codec may still hold a reference to a frame it was given; such a
    // buffer is left to it and the picture goes into a new one.
    if (!av_buffer_is_writable(frame->buf[0])) {
        AVBufferRef* fresh = av_buffer_alloc(size_t(_picture_size));
        if (!fresh) {
            give_back(frame);
            return nullptr;
        }
        av_buffer_unref(&frame->buf[0]);
        frame->buf[0] = fresh;
        av_image_fill_arrays(frame->data, frame->linesize, fresh->data, AV_PIX_FMT_YUV420P, _width, _height, 1);
    }
    return frame;
}

void picture_pool::queue(AVFrame* frame, int64_t pts, int64_t dts)
{
    frame->pts = pts;
    frame->pkt_dts = dts;
    std::lock_guard<std::mutex> guard(_lock);
    const auto it = std::find(_out.begin(), _out.end(), frame);
    if (it == _out.end())
        return;
    _out.erase(it);
    _queued.push_back(frame);
}

bool picture_pool::put(const uint8_t* data, int len, int64_t pts, int64_t dts)
{
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (!data || len != _picture_size || _picture_size <= 0)
            return false;
    }
    AVFrame* frame = acquire();
    if (!frame)
        return false;
    memcpy(frame->buf[0]->data, data, size_t(len));
    queue(frame, pts, dts);
    return true;
}

AVFrame* picture_pool::take()
{
    std::lock_guard<std::mutex> guard(_lock);
    if (_queued.empty())
        return nullptr;
    AVFrame* frame = _queued.front();
    _queued.pop_front();
    _out.push_back(frame);
    return frame;
}

void picture_pool::give_back(AVFrame* frame)
{
    std::lock_guard<std::mutex> guard(_lock);
    const auto it = std::find(_out.begin(), _out.end(), frame);
    if (it == _out.end())
        return;
    _out.erase(it);
    _spare.push_back(frame);
}

int picture_pool::allocated() const
{
    std::lock_guard<std::mutex> guard(_lock);
    return _allocated;
}

int picture_pool::queued() const
{
    std::lock_guard<std::mutex> guard(_lock);
    return int(_queued.size());
}

void picture_pool::free_all()
{
    for (AVFrame* frame : _spare)
        av_frame_free(&frame);
    for (AVFrame* frame : _queued)
        av_frame_free(&frame);
    for (AVFrame* frame : _out)
        av_frame_free(&frame);
    _spare.clear();
    _queued.clear();
    _out.clear();
    _allocated = 0;
}

} // namespace am
