#include "convert/frame_scaler.h"

#include "common/error_define.h"
#include "convert/rgb32_to_i420.h"

#include <libyuv/convert.h>
#include <libyuv/scale.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace am {

namespace {

// Slice threads of swscale. They cut the time one frame takes (latency)
// but not the CPU it costs; beyond four the wake-ups outweigh the gain at
// the sizes a recorder scales. Only the formats libyuv has no path for
// still use them.
constexpr int kScalerThreads = 4;
// libyuv's filter for the scaled screen: an area mean when shrinking (text
// stays legible, no aliasing), bilinear when enlarging; within a step of
// swscale's bicubic on screen content at a fraction of its CPU.
constexpr libyuv::FilterMode kLibyuvFilter = libyuv::kFilterBox;

void noop_free(void*, uint8_t*) {}

typedef int (*rgb32_to_i420_fn)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);

// libyuv names packed RGB by the 32-bit word read little-endian, FFmpeg by
// the bytes in memory: FFmpeg's BGRA is libyuv's ARGB.
rgb32_to_i420_fn libyuv_rgb32(int format)
{
    switch (format) {
    case AV_PIX_FMT_BGRA:
    case AV_PIX_FMT_BGR0:
        return libyuv::ARGBToI420;
    case AV_PIX_FMT_RGBA:
    case AV_PIX_FMT_RGB0:
        return libyuv::ABGRToI420;
    case AV_PIX_FMT_ARGB:
    case AV_PIX_FMT_0RGB:
        return libyuv::BGRAToI420;
    case AV_PIX_FMT_ABGR:
    case AV_PIX_FMT_0BGR:
        return libyuv::RGBAToI420;
    default:
        return nullptr;
    }
}

} // namespace

frame_scaler::frame_scaler() = default;

frame_scaler::~frame_scaler()
{
    cleanup();
}

void frame_scaler::place_region()
{
    if (!is_region) {
        crop_width = src_width;
        crop_height = src_height;
        region_x = region_y = 0;
        return;
    }
    crop_width = std::min(out_width, src_width);
    crop_height = std::min(out_height, src_height);
    region_x = std::max(0, std::min(region_x, src_width - crop_width));
    region_y = std::max(0, std::min(region_y, src_height - crop_height));
    // Keep the corner on a chroma sample, or the colours of a subsampled
    // source would be cut from the wrong place.
    if (const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(src_format))) {
        region_x &= ~((1 << d->log2_chroma_w) - 1);
        region_y &= ~((1 << d->log2_chroma_h) - 1);
    }
}

int frame_scaler::create_scaler()
{
    if (sws_ctx) {
        sws_freeContext(sws_ctx);
        sws_ctx = nullptr;
    }
    SwsContext* ctx = sws_alloc_context();
    if (!ctx)
        return AE_FFMPEG_NEW_SWSCALE_FAILED;
    av_opt_set_int(ctx, "srcw", crop_width, 0);
    av_opt_set_int(ctx, "srch", crop_height, 0);
    av_opt_set_int(ctx, "src_format", src_format, 0);
    av_opt_set_int(ctx, "dstw", out_width, 0);
    av_opt_set_int(ctx, "dsth", out_height, 0);
    av_opt_set_int(ctx, "dst_format", dst_format, 0);
    av_opt_set_int(ctx, "sws_flags", is_region ? SWS_BILINEAR : SWS_BICUBIC, 0);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    av_opt_set_int(ctx, "threads", std::max(1, std::min(kScalerThreads, cores)), 0);
    if (sws_init_context(ctx, nullptr, nullptr) < 0) {
        sws_freeContext(ctx);
        return AE_FFMPEG_NEW_SWSCALE_FAILED;
    }
    sws_ctx = ctx;
    return AE_NO;
}

int frame_scaler::init(AVPixelFormat src_fmt, int src_w, int src_h, AVPixelFormat dst_fmt, int out_w, int out_h,
                       int rx, int ry, bool region)
{
    src_format = src_fmt;
    dst_format = dst_fmt;
    src_width = src_w;
    src_height = src_h;
    // The effects, the masks and the encoder all work on 2 x 2 blocks.
    out_width = out_w & ~1;
    out_height = out_h & ~1;
    region_x = rx;
    region_y = ry;
    is_region = region;
    if (dst_fmt != AV_PIX_FMT_YUV420P || src_w < 1 || src_h < 1 || out_width < 2 || out_height < 2)
        return AE_FFMPEG_NEW_SWSCALE_FAILED;
    place_region();
    // Screen grabs and unscaled 4:2:0 go through libyuv: swscale (and its
    // slice threads, tens of milliseconds on the way to the first frame) is
    // made only for a source libyuv has no path for.
    if (!libyuv_path()) {
        const int ret = create_scaler();
        if (ret != AE_NO)
            return ret;
    }

    buf_size = av_image_get_buffer_size(AV_PIX_FMT_YUV420P, out_width, out_height, 1);
    // Written before it is read (scaled_seq counts the pictures in it); a
    // recording that scales into the encoder's pictures never touches it.
    buf_scaled = static_cast<uint8_t*>(av_malloc(buf_size));
    frame_scaled = av_frame_alloc();
    frame_view = av_frame_alloc();
    if (!buf_scaled || !frame_scaled || !frame_view) {
        cleanup();
        return AE_FFMPEG_NEW_SWSCALE_FAILED;
    }
    frame_scaled->format = AV_PIX_FMT_YUV420P;
    frame_scaled->width = out_width;
    frame_scaled->height = out_height;
    av_image_fill_arrays(frame_scaled->data, frame_scaled->linesize, buf_scaled, AV_PIX_FMT_YUV420P, out_width,
                         out_height, 1);
    // The threaded scaler writes into a frame that owns a reference; this
    // one points at the picture, which the scaler itself frees.
    frame_scaled->buf[0] = av_buffer_create(buf_scaled, buf_size, noop_free, nullptr, 0);
    if (!frame_scaled->buf[0]) {
        cleanup();
        return AE_FFMPEG_NEW_SWSCALE_FAILED;
    }
    return AE_NO;
}

void frame_scaler::cleanup()
{
    if (sws_ctx) {
        sws_freeContext(sws_ctx);
        sws_ctx = nullptr;
    }
    av_frame_free(&frame_scaled);
    av_frame_free(&frame_view);
    av_freep(&buf_scaled);
    std::vector<uint8_t>().swap(buf_full);
}

bool frame_scaler::libyuv_path() const
{
    if (!use_libyuv.load())
        return false;
    if (src_format == AV_PIX_FMT_YUV420P)
        return crop_width == out_width && crop_height == out_height;
    return libyuv_rgb32(src_format) != nullptr;
}

bool frame_scaler::scale_libyuv(const uint8_t* const data[4], const int linesize[4], uint8_t* y, uint8_t* u,
                                uint8_t* v)
{
    const int half = out_width / 2;
    const bool scaled = crop_width != out_width || crop_height != out_height;
    if (src_format == AV_PIX_FMT_YUV420P) {
        // Scaled 4:2:0 (a camera at another size) stays with swscale's
        // bicubic: libyuv brings nothing there that a recorder feels.
        if (scaled)
            return false;
        return libyuv::I420Copy(data[0], linesize[0], data[1], linesize[1], data[2], linesize[2], y, out_width, u,
                                half, v, half, out_width, out_height) == 0;
    }
    const rgb32_to_i420_fn convert = libyuv_rgb32(src_format);
    if (!convert)
        return false;
    if (!scaled)
        return convert(data[0], linesize[0], y, out_width, u, half, v, half, out_width, out_height) == 0;
    // Converted at source size, then scaled as 4:2:0: a quarter of the
    // bytes of scaling the RGB.
    const int fw = crop_width, fh = crop_height;
    const int fhw = (fw + 1) / 2, fhh = (fh + 1) / 2;
    const size_t need = static_cast<size_t>(fw) * fh + 2 * static_cast<size_t>(fhw) * fhh;
    if (buf_full.size() != need)
        buf_full.assign(need, 0);
    uint8_t* fy = buf_full.data();
    uint8_t* fu = fy + static_cast<size_t>(fw) * fh;
    uint8_t* fv = fu + static_cast<size_t>(fhw) * fhh;
    if (convert(data[0], linesize[0], fy, fw, fu, fhw, fv, fhw, fw, fh) != 0)
        return false;
    return libyuv::I420Scale(fy, fw, fu, fhw, fv, fhw, fw, fh, y, out_width, u, half, v, half, out_width,
                             out_height, kLibyuvFilter)
           == 0;
}

bool frame_scaler::takes_picture(const AVFrame* dst) const
{
    // The converters write contiguous planes of the output size.
    const int half = out_width / 2;
    return dst && dst->format == AV_PIX_FMT_YUV420P && dst->width == out_width && dst->height == out_height
           && dst->linesize[0] == out_width && dst->linesize[1] == half && dst->linesize[2] == half
           && dst->data[1] == dst->data[0] + out_width * out_height
           && dst->data[2] == dst->data[1] + half * (out_height / 2);
}

int frame_scaler::scale(const AVFrame* frame)
{
    return scale(frame, nullptr);
}

int frame_scaler::scale(const AVFrame* frame, AVFrame* dst)
{
    if (!buf_scaled || !frame || !frame->data[0])
        return AE_NEED_INIT;
    if (dst && !takes_picture(dst))
        return AE_NEED_INIT;

    const bool new_format = frame->format != AV_PIX_FMT_NONE && frame->format != src_format;
    const bool new_size = frame->width > 0 && frame->height > 0
                          && (frame->width != src_width || frame->height != src_height);
    if (new_format || new_size) {
        if (new_format)
            src_format = frame->format;
        if (new_size) {
            src_width = frame->width;
            src_height = frame->height;
        }
        place_region();
        if (sws_ctx || !libyuv_path()) {
            if (create_scaler() != AE_NO)
                return AE_FFMPEG_NEW_SWSCALE_FAILED;
        }
    }

    const uint8_t* data[4] = {frame->data[0], frame->data[1], frame->data[2], frame->data[3]};
    if (is_region) {
        const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(src_format));
        for (int p = 0; p < 4; ++p) {
            if (!data[p])
                continue;
            int step = 0;
            int sx = 0, sy = 0;
            if (d) {
                for (int c = 0; c < d->nb_components; ++c)
                    if (d->comp[c].plane == p)
                        step = std::max(step, d->comp[c].step);
                if (p == 1 || p == 2) {
                    sx = d->log2_chroma_w;
                    sy = d->log2_chroma_h;
                }
            }
            if (step == 0)
                step = d ? 1 : 2;
            data[p] += static_cast<std::ptrdiff_t>(region_x >> sx) * step
                     + static_cast<std::ptrdiff_t>(region_y >> sy) * frame->linesize[p];
        }
    }

    // Only the scaler's own picture is read by other threads.
    std::unique_lock<std::mutex> lock(scaled_lock, std::defer_lock);
    if (!dst)
        lock.lock();
    AVFrame* target = dst ? dst : frame_scaled;
    uint8_t* y = target->data[0];
    uint8_t* u = y + out_width * out_height;
    uint8_t* v = u + (out_width / 2) * (out_height / 2);
    const bool unscaled = crop_width == out_width && crop_height == out_height;
    if (use_libyuv.load() && scale_libyuv(data, frame->linesize, y, u, v)) {
        // converted by libyuv
    } else if (!use_libyuv.load() && unscaled
               && rgb32_to_i420(static_cast<AVPixelFormat>(src_format), data[0], frame->linesize[0], out_width,
                                out_height, y, u, v)) {
        // converted by the own loop
    } else if (!sws_ctx && create_scaler() != AE_NO) {
        return AE_FFMPEG_NEW_SWSCALE_FAILED;
    } else if (frame->buf[0] && av_frame_ref(frame_view, frame) == 0) {
        for (int p = 0; p < 4; ++p)
            frame_view->data[p] = const_cast<uint8_t*>(data[p]);
        frame_view->format = src_format;
        frame_view->width = crop_width;
        frame_view->height = crop_height;
        sws_scale_frame(sws_ctx, target, frame_view);
        av_frame_unref(frame_view);
    } else {
        sws_scale(sws_ctx, data, frame->linesize, 0, crop_height, target->data, target->linesize);
    }
    if (!dst)
        ++scaled_seq;
    return AE_NO;
}

bool frame_scaler::snapshot(uint8_t* dst, uint64_t& seq)
{
    std::lock_guard<std::mutex> lock(scaled_lock);
    seq = scaled_seq.load();
    if (seq == 0 || !buf_scaled)
        return false;
    std::memcpy(dst, buf_scaled, buf_size);
    return true;
}

void frame_scaler::read_locked(const std::function<void(const uint8_t*)>& fn)
{
    std::lock_guard<std::mutex> lock(scaled_lock);
    if (buf_scaled && scaled_seq.load() > 0)
        fn(buf_scaled);
}

} // namespace am
