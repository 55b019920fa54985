#pragma once

#include <cstdint>
#include <functional>

struct AVFrame;
struct AVPacket;

// The shapes of the pipeline's callbacks. A component calls them on its own
// worker thread, one at a time; a frame or packet handed over is valid only
// during the call. An empty callable makes the component drop what it would
// have delivered.
namespace am {

typedef std::function<void(AVFrame* frame)> cb_desktop_data;
typedef std::function<void(int error)> cb_desktop_error;

typedef std::function<void(AVFrame* frame, int index)> cb_audio_data;
typedef std::function<void(int error, int index)> cb_audio_error;

typedef std::function<void(AVFrame* frame, int index)> cb_filter_data;
typedef std::function<void(int error, int index)> cb_filter_error;

typedef std::function<void(AVPacket* packet)> cb_encoder_data;
typedef std::function<void(int error)> cb_encoder_error;

// is_video is true for the picture source and the video encoder.
typedef std::function<void(bool is_video, int error)> cb_muxer_error;
// Whole seconds recorded, paused time left out.
typedef std::function<void(long long seconds)> cb_muxer_duration;
// YUV420P picture, mask, byte size, width, height, type (always 0).
typedef std::function<void(const uint8_t* yuv, const uint8_t* mask, int size, int width, int height, int type)> cb_muxer_yuv;

} // namespace am
