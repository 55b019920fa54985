#include "convert/sws_helper.h"

#include "convert/RobustVideoMatting.h"
#include "common/error_define.h"
#include "convert/rgb32_to_i420.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSize>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <vector>

namespace am {

const char* const kBlurBackgroundPath = "../Resources/conf/webcam/bg_blur.png";

namespace {

// The model file beside the program, as the program's tree lays it out.
const char* const kModelRelativePath = "/../Resources/model/rvm_mobilenetv3_fp32.onnx";

// Masks are renewed this often while an effect is on: often enough that the
// cut-out follows a moving person, rarely enough to leave the CPU to the
// encoder. The model's own run time comes on top.
constexpr int kDetectIntervalMs = 40;
// While recognition is off the thread only restores the shape masks.
constexpr int kIdleIntervalMs = 1000;
// Wider outputs are matted at half size: the matte is smoothed and scaled
// up anyway, and the model's cost grows with the pixel count.
constexpr int kMattingFullSizeMaxWidth = 640;
// The model analyses the frame at this fraction of its size.
constexpr float kMattingDownsampleRatio = 0.25f;
// Erosion then dilation by as many 3 x 3 steps removes specks of matte
// smaller than about 16 pixels without shrinking the person.
constexpr int kMattingCleanupIterations = 8;
// A chroma sample whose U or V reaches this is not green screen.
constexpr int kKeyThreshold = 125;
// Kernel of the blurred background: wide enough to hide the room.
constexpr int kBlurKernel = 91;
constexpr int kGaussianKernel = 51;
// Slice threads of the scaler. They cut the time one frame takes (latency)
// but not the CPU it costs; beyond four the wake-ups outweigh the gain at
// the sizes a recorder scales. The common unscaled screen case does not use
// the scaler at all (rgb32_to_i420).
constexpr int kScalerThreads = 4;

void noop_free(void*, uint8_t*) {}

QString program_dir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

bool is_mirror(int code)
{
    return code == 1 || code == 0 || code == -1;
}

// x / 255, exact for 0 <= x <= 65025, without a division; in 16 bits so
// that a vector holds as many lanes as it can.
inline uint16_t div255(uint16_t x)
{
    return static_cast<uint16_t>((x + 1 + (x >> 8)) >> 8);
}

// One piece of a plane. Luma: 0 outside the shape, else the source blended
// over the background by the alpha. Chroma: 128 outside the shape, else the
// source's from half opacity on, the background's below. Written without
// branches and over unaliased pointers so that it vectorises.
__attribute__((target_clones("avx2", "default"), optimize("O3")))
void blend_chunk(const uint8_t* __restrict shp, const uint8_t* __restrict alpha, const uint8_t* __restrict src,
                 const uint8_t* __restrict bg, uint8_t* __restrict dst, int n, bool chroma)
{
    if (chroma) {
        for (int i = 0; i < n; ++i) {
            const uint8_t picked = alpha[i] >= 128 ? src[i] : bg[i];
            dst[i] = shp[i] == 0 ? uint8_t(128) : picked;
        }
    } else {
        for (int i = 0; i < n; ++i) {
            const uint16_t a = alpha[i];
            const uint16_t v = div255(static_cast<uint16_t>(src[i] * a))
                             + div255(static_cast<uint16_t>((255 - a) * bg[i]));
            dst[i] = shp[i] == 0 ? uint8_t(0) : uint8_t(v);
        }
    }
}

// The compositing may run in place (source and destination the same
// plane), so the source goes through a small copy first.
void blend_plane(const uint8_t* shp, const uint8_t* alpha, const uint8_t* src, const uint8_t* bg, uint8_t* dst,
                 int n, bool chroma)
{
    constexpr int kChunk = 1024;
    alignas(64) uint8_t copy[kChunk];
    for (int base = 0; base < n; base += kChunk) {
        const int len = std::min(kChunk, n - base);
        std::memcpy(copy, src + base, len);
        blend_chunk(shp + base, alpha + base, copy, bg + base, dst + base, len, chroma);
    }
}

} // namespace

void blurMat(const cv::Mat& src, cv::Mat& dst)
{
    cv::Mat bgr;
    cv::cvtColor(src, bgr, cv::COLOR_YUV2BGR_I420);
    cv::blur(bgr, bgr, cv::Size(kBlurKernel, kBlurKernel), cv::Point(-1, -1));
    cv::cvtColor(bgr, dst, cv::COLOR_BGR2YUV_I420);
}

sws_helper::sws_helper() = default;

sws_helper::~sws_helper()
{
    cleanup();
    std::lock_guard<std::mutex> lock(matting_lock);
    matting.reset();
}

void sws_helper::set_model_path(const std::string& path)
{
    std::lock_guard<std::mutex> lock(matting_lock);
    model_path = path;
}

bool sws_helper::init_rvm()
{
    std::lock_guard<std::mutex> lock(matting_lock);
    if (matting)
        return true;
    if (matting_state.load() == kMattingUnavailable)
        return false;
    std::string path = model_path;
    if (path.empty())
        path = QDir::cleanPath(program_dir() + QString::fromLatin1(kModelRelativePath)).toUtf8().toStdString();
    try {
        matting.reset(new RobustVideoMatting(path));
        matting_state = kMattingReady;
        return true;
    } catch (const std::exception& e) {
        // cv::Exception is a std::exception. The recording goes on without
        // matting; the model is not tried again for this converter.
        av_log(nullptr, AV_LOG_WARNING, "matting unavailable: %s: %s\n", path.c_str(), e.what());
    } catch (...) {
        av_log(nullptr, AV_LOG_WARNING, "matting unavailable: %s\n", path.c_str());
    }
    matting_state = kMattingUnavailable;
    if (cb_matting_unavailable)
        cb_matting_unavailable();
    return false;
}

void sws_helper::clean_rvm()
{
    std::lock_guard<std::mutex> lock(matting_lock);
    matting.reset();
    matting_state = kMattingNotLoaded;
}

void sws_helper::place_region()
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

int sws_helper::create_scaler()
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

int sws_helper::init(AVPixelFormat src_fmt, int src_w, int src_h, AVPixelFormat dst_fmt, int out_w, int out_h,
                     int rx, int ry, bool region, int shape_code, int flip_code, int recognize_code,
                     std::string background)
{
    if (inited.load())
        return AE_NO;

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
    int ret = create_scaler();
    if (ret != AE_NO)
        return ret;

    buf_size = av_image_get_buffer_size(AV_PIX_FMT_YUV420P, out_width, out_height, 1);
    buf_scaled = static_cast<uint8_t*>(av_mallocz(buf_size));
    buf_out = static_cast<uint8_t*>(av_mallocz(buf_size));
    buf_background = static_cast<uint8_t*>(av_malloc(buf_size));
    frame_scaled = av_frame_alloc();
    frame_out = av_frame_alloc();
    frame_view = av_frame_alloc();
    if (!buf_scaled || !buf_out || !buf_background || !frame_scaled || !frame_out || !frame_view) {
        cleanup();
        return AE_FFMPEG_NEW_SWSCALE_FAILED;
    }
    for (AVFrame* f : {frame_scaled, frame_out}) {
        f->format = AV_PIX_FMT_YUV420P;
        f->width = out_width;
        f->height = out_height;
    }
    av_image_fill_arrays(frame_scaled->data, frame_scaled->linesize, buf_scaled, AV_PIX_FMT_YUV420P,
                         out_width, out_height, 1);
    av_image_fill_arrays(frame_out->data, frame_out->linesize, buf_out, AV_PIX_FMT_YUV420P,
                         out_width, out_height, 1);
    // The threaded scaler writes into a frame that owns a reference; this
    // one points at buffer A, which the converter itself frees.
    frame_scaled->buf[0] = av_buffer_create(buf_scaled, buf_size, noop_free, nullptr, 0);
    if (!frame_scaled->buf[0]) {
        cleanup();
        return AE_FFMPEG_NEW_SWSCALE_FAILED;
    }
    // A background picture that cannot be read leaves this: black.
    const int luma = out_width * out_height;
    std::memset(buf_background, 0, luma);
    std::memset(buf_background + luma, 128, buf_size - luma);

    {
        std::lock_guard<std::mutex> lock(mask_lock);
        mask_full = cv::Mat::zeros(out_height, out_width, CV_8UC1);
        shape_full = cv::Mat::zeros(out_height, out_width, CV_8UC1);
        mask_half = cv::Mat::zeros(out_height / 2, out_width / 2, CV_8UC1);
        shape_half = cv::Mat::zeros(out_height / 2, out_width / 2, CV_8UC1);
        mask_handout = cv::Mat::zeros(out_height, out_width, CV_8UC1);
    }
    detect_frame = cv::Mat(out_height + out_height / 2, out_width, CV_8UC1);
    inited = true;

    set_shape(shape_code);
    flip = flip_code;
    recognize = recognize_code;
    set_background(std::move(background));
    if (recognize_code != 0)
        start_detection();
    return AE_NO;
}

void sws_helper::cleanup()
{
    detect_running = false;
    {
        std::lock_guard<std::mutex> lock(detect_wait_lock);
        detect_wake = true;
    }
    detect_cv.notify_all();
    if (detect_thread.joinable())
        detect_thread.join();
    inited = false;
    if (sws_ctx) {
        sws_freeContext(sws_ctx);
        sws_ctx = nullptr;
    }
    av_frame_free(&frame_scaled);
    av_frame_free(&frame_out);
    av_frame_free(&frame_view);
    av_freep(&buf_scaled);
    av_freep(&buf_out);
    av_freep(&buf_background);
}

void sws_helper::build_shape_masks()
{
    // Under mask_lock.
    if (shape.load() != 0) {
        shape_full.setTo(0);
        cv::circle(shape_full, cv::Point(out_width / 2, out_height / 2), std::min(out_width, out_height) / 2,
                   cv::Scalar(255), -1, cv::LINE_8, 0);
        cv::resize(shape_full, shape_half, shape_half.size(), 0, 0, cv::INTER_LINEAR);
        shape_full.copyTo(mask_full);
        shape_half.copyTo(mask_half);
    } else {
        shape_full.setTo(255);
        shape_half.setTo(255);
        mask_full.setTo(255);
        mask_half.setTo(255);
    }
    ++mask_version;
}

void sws_helper::restore_masks_locked(int shape_code)
{
    if (shape_code == 1) {
        mask_full.setTo(0);
        cv::circle(mask_full, cv::Point(out_width / 2, out_height / 2), std::min(out_width, out_height) / 2,
                   cv::Scalar(255), -1, cv::LINE_8, 0);
        cv::resize(mask_full, mask_half, mask_half.size(), 0, 0, cv::INTER_LINEAR);
    } else {
        mask_full.setTo(255);
        mask_half.setTo(255);
    }
    ++mask_version;
}

void sws_helper::set_shape(int shape_code)
{
    shape = shape_code;
    ++shape_version;
    if (!inited.load())
        return;
    std::lock_guard<std::mutex> lock(mask_lock);
    build_shape_masks();
}

void sws_helper::set_flip(int flip_code)
{
    flip = flip_code;
}

void sws_helper::set_recognize(int code)
{
    recognize = code;
    {
        std::lock_guard<std::mutex> lock(detect_wait_lock);
        detect_wake = true;
    }
    detect_cv.notify_all();
    if (code != 0 && inited.load())
        start_detection();
}

void sws_helper::start_detection()
{
    if (detect_running.exchange(true))
        return;
    if (detect_thread.joinable())
        detect_thread.join();
    detect_thread = std::thread(&sws_helper::detect_func, this);
}

void sws_helper::set_background(std::string path)
{
    const bool blank = path.empty() || path == kBlurBackgroundPath;
    cv::Mat prepared;
    if (!blank && inited.load()) {
        QString file = QString::fromStdString(path);
        if (QDir::isRelativePath(file))
            file = QDir::cleanPath(program_dir() + QLatin1Char('/') + file);
        // Read and converted before the lock is taken, so a large picture
        // never holds up the capture thread's compositing.
        cv::Mat picture = cv::imread(file.toStdString(), cv::IMREAD_COLOR);
        if (!picture.empty() && picture.cols > 0 && picture.rows > 0) {
            const QSize piece = QSize(out_width, out_height).scaled(picture.cols, picture.rows, Qt::KeepAspectRatio);
            const int w = std::max(1, piece.width()), h = std::max(1, piece.height());
            const cv::Rect centre((picture.cols - w) / 2, (picture.rows - h) / 2, w, h);
            cv::Mat resized;
            cv::resize(picture(centre), resized, cv::Size(out_width, out_height), 0, 0, cv::INTER_LINEAR);
            cv::cvtColor(resized, prepared, cv::COLOR_BGR2YUV_I420);
        }
    }
    std::lock_guard<std::mutex> lock(background_lock);
    background_path = path;
    has_background = !path.empty();
    if (!buf_background)
        return;
    if (blank) {
        const int luma = out_width * out_height;
        std::memset(buf_background, 0, luma);
        std::memset(buf_background + luma, 128, buf_size - luma);
    } else if (!prepared.empty() && prepared.total() == static_cast<size_t>(buf_size)) {
        std::memcpy(buf_background, prepared.data, buf_size);
    }
}

void sws_helper::scale(const AVFrame* frame)
{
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

    std::lock_guard<std::mutex> lock(scaled_lock);
    uint8_t* y = buf_scaled;
    uint8_t* u = y + out_width * out_height;
    uint8_t* v = u + (out_width / 2) * (out_height / 2);
    if (crop_width == out_width && crop_height == out_height
        && rgb32_to_i420(static_cast<AVPixelFormat>(src_format), data[0], frame->linesize[0], out_width, out_height, y, u, v)) {
        // converted without the scaler
    } else if (frame->buf[0] && av_frame_ref(frame_view, frame) == 0) {
        for (int p = 0; p < 4; ++p)
            frame_view->data[p] = const_cast<uint8_t*>(data[p]);
        frame_view->format = src_format;
        frame_view->width = crop_width;
        frame_view->height = crop_height;
        sws_scale_frame(sws_ctx, frame_scaled, frame_view);
        av_frame_unref(frame_view);
    } else {
        sws_scale(sws_ctx, data, frame->linesize, 0, crop_height, frame_scaled->data, frame_scaled->linesize);
    }
    ++scaled_seq;
}

int sws_helper::convert(const AVFrame* frame, unsigned char** yuv, unsigned char** mask, int* size)
{
    if (!inited.load() || !buf_scaled || !frame || !frame->data[0])
        return AE_NEED_INIT;

    // A new format or size from the source: a scaler for it, with the same
    // output and the region placed inside the new frame.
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
        if (create_scaler() != AE_NO)
            return AE_FFMPEG_NEW_SWSCALE_FAILED;
    }
    if (!sws_ctx)
        return AE_NEED_INIT;

    scale(frame);

    const int flip_code = flip.load();
    const int shape_code = shape.load();
    const int recognize_code = recognize.load();
    const bool mirrored = is_mirror(flip_code);
    const bool effects = shape_code != 0 || recognize_code != 0;

    std::lock_guard<std::mutex> lock(mask_lock);
    if (mirrored) {
        flipYUV420P(frame_out, frame_scaled, out_width, out_height, flip_code);
        if (effects)
            detectHuman(frame_out, frame_out, out_width, out_height);
    } else if (effects) {
        detectHuman(frame_out, frame_scaled, out_width, out_height);
    }
    // With a background the picture already carries it: the mask is the
    // shape alone. Without one the mask carries the person (or key).
    const bool use_shape = has_background.load();
    if (handout_version != mask_version || handout_shape != use_shape) {
        (use_shape ? shape_full : mask_full).copyTo(mask_handout);
        handout_version = mask_version;
        handout_shape = use_shape;
    }
    *yuv = (mirrored || effects) ? buf_out : buf_scaled;
    *mask = mask_handout.data;
    *size = buf_size;
    return AE_NO;
}

void sws_helper::flipYUV420P(AVFrame* dst, AVFrame* src, int width, int height, int flip_code)
{
    if (!is_mirror(flip_code))
        return;
    const int sizes[3][2] = {{width, height}, {width / 2, height / 2}, {width / 2, height / 2}};
    for (int p = 0; p < 3; ++p) {
        cv::Mat from(sizes[p][1], sizes[p][0], CV_8UC1, src->data[p], src->linesize[p]);
        cv::Mat to(sizes[p][1], sizes[p][0], CV_8UC1, dst->data[p], dst->linesize[p]);
        cv::flip(from, to, flip_code);
    }
}

void sws_helper::detectHuman(AVFrame* dst, AVFrame* src, int width, int height)
{
    // Under mask_lock; background_lock comes second, never the other way.
    std::lock_guard<std::mutex> lock(background_lock);
    if (background_path == kBlurBackgroundPath) {
        const cv::Mat whole(height + height / 2, width, CV_8UC1, src->data[0]);
        cv::Mat background(height + height / 2, width, CV_8UC1, buf_background);
        blurMat(whole, background);
    }
    const int luma = width * height;
    const int chroma = (width / 2) * (height / 2);
    blend_plane(shape_full.data, mask_full.data, src->data[0], buf_background, dst->data[0], luma, false);
    blend_plane(shape_half.data, mask_half.data, src->data[1], buf_background + luma, dst->data[1], chroma, true);
    blend_plane(shape_half.data, mask_half.data, src->data[2], buf_background + luma + chroma, dst->data[2], chroma,
                true);
}

bool sws_helper::detect_wait(int milliseconds)
{
    std::unique_lock<std::mutex> lock(detect_wait_lock);
    detect_cv.wait_for(lock, std::chrono::milliseconds(milliseconds),
                       [this] { return detect_wake || !detect_running.load(); });
    detect_wake = false;
    return detect_running.load();
}

bool sws_helper::snapshot_scaled(uint64_t& seq)
{
    std::lock_guard<std::mutex> lock(scaled_lock);
    seq = scaled_seq.load();
    if (seq == 0)
        return false;
    std::memcpy(detect_frame.data, buf_scaled, buf_size);
    return true;
}

void sws_helper::key_pass()
{
    uint64_t seq = 0;
    if (!snapshot_scaled(seq))
        return;
    const int hw = out_width / 2, hh = out_height / 2;
    const cv::Mat u(hh, hw, CV_8UC1, detect_frame.data + out_width * out_height);
    const cv::Mat v(hh, hw, CV_8UC1, detect_frame.data + out_width * out_height + hw * hh);
    // Green screen: both U and V at most 124.
    cv::Mat key = (u >= kKeyThreshold) | (v >= kKeyThreshold);
    const int flip_code = flip.load();
    if (is_mirror(flip_code))
        cv::flip(key, key, flip_code);

    std::lock_guard<std::mutex> lock(mask_lock);
    if (shape.load() != 0)
        cv::bitwise_and(key, shape_half, mask_half);
    else
        key.copyTo(mask_half);
    cv::resize(mask_half, mask_full, mask_full.size(), 0, 0, cv::INTER_LINEAR);
    ++mask_version;
    masks_seq = seq;
}

void sws_helper::matting_pass()
{
    uint64_t seq = 0;
    const uint64_t shape_seen = shape_version.load();
    if (!snapshot_scaled(seq))
        return;
    // Only a new frame (or a new shape) is worth a run of the model.
    if (seq == analysed_seq && shape_seen == analysed_shape_version)
        return;

    cv::Mat input = detect_frame;
    if (out_width > kMattingFullSizeMaxWidth) {
        // Half size, plane by plane, kept even for the 4:2:0 layout.
        const int w = (out_width / 2) & ~1, h = (out_height / 2) & ~1;
        input.create(h + h / 2, w, CV_8UC1);
        const int hw = out_width / 2, hh = out_height / 2;
        const cv::Mat sy(out_height, out_width, CV_8UC1, detect_frame.data);
        const cv::Mat su(hh, hw, CV_8UC1, detect_frame.data + out_width * out_height);
        const cv::Mat sv(hh, hw, CV_8UC1, detect_frame.data + out_width * out_height + hw * hh);
        cv::Mat dy(h, w, CV_8UC1, input.data);
        cv::Mat du(h / 2, w / 2, CV_8UC1, input.data + w * h);
        cv::Mat dv(h / 2, w / 2, CV_8UC1, input.data + w * h + (w / 2) * (h / 2));
        cv::resize(sy, dy, dy.size(), 0, 0, cv::INTER_LINEAR);
        cv::resize(su, du, du.size(), 0, 0, cv::INTER_LINEAR);
        cv::resize(sv, dv, dv.size(), 0, 0, cv::INTER_LINEAR);
    }

    cv::Mat matte;
    {
        std::lock_guard<std::mutex> lock(matting_lock);
        if (!matting)
            return;
        matting->detect_yuv(input, matte, kMattingDownsampleRatio);
    }
    analysed_seq = seq;
    analysed_shape_version = shape_seen;
    if (matte.empty())
        return;

    cv::erode(matte, matte, cv::Mat(), cv::Point(-1, -1), kMattingCleanupIterations);
    cv::dilate(matte, matte, cv::Mat(), cv::Point(-1, -1), kMattingCleanupIterations);
    const int flip_code = flip.load();
    if (is_mirror(flip_code))
        cv::flip(matte, matte, flip_code);
    cv::Mat full;
    cv::resize(matte, full, cv::Size(out_width, out_height), 0, 0, cv::INTER_LINEAR);

    std::lock_guard<std::mutex> lock(mask_lock);
    if (shape.load() != 0)
        cv::bitwise_and(full, shape_full, mask_full);
    else
        full.copyTo(mask_full);
    cv::resize(mask_full, mask_half, mask_half.size(), 0, 0, cv::INTER_LINEAR);
    ++mask_version;
    masks_seq = seq;
}

void sws_helper::detect_func()
{
    while (detect_running.load()) {
        const int code = recognize.load();
        if (code == 2) {
            if (!detect_wait(kDetectIntervalMs))
                break;
            key_pass();
        } else if (code == 1 && init_rvm()) {
            if (!detect_wait(kDetectIntervalMs))
                break;
            matting_pass();
        } else {
            // Off (or matting unavailable): back to the shape alone.
            {
                std::lock_guard<std::mutex> lock(mask_lock);
                restore_masks_locked(shape.load());
            }
            // A new frame after matting is off must be analysed afresh.
            analysed_seq = 0;
            detect_wait(kIdleIntervalMs);
        }
    }
}

void sws_helper::circularCropYUV420P(AVFrame* dst, AVFrame* src, int width, int height)
{
    const int flip_code = flip.load();
    if (is_mirror(flip_code))
        flipYUV420P(src, src, width, height, flip_code);
    cv::Mat circle = cv::Mat::zeros(height, width, CV_8UC1);
    cv::circle(circle, cv::Point(width / 2, height / 2), std::min(width, height) / 2, cv::Scalar(255), -1,
               cv::LINE_8, 0);
    cv::Mat circle_half;
    cv::resize(circle, circle_half, cv::Size(width / 2, height / 2), 0, 0, cv::INTER_LINEAR);
    const int sizes[3][2] = {{width, height}, {width / 2, height / 2}, {width / 2, height / 2}};
    for (int p = 0; p < 3; ++p) {
        const cv::Mat& inside = p == 0 ? circle : circle_half;
        cv::Mat plane(sizes[p][1], sizes[p][0], CV_8UC1, src->data[p], src->linesize[p]);
        plane.setTo(p == 0 ? 0 : 128, inside == 0);
        for (int r = 0; r < sizes[p][1]; ++r)
            std::memcpy(dst->data[p] + static_cast<std::ptrdiff_t>(r) * dst->linesize[p],
                        src->data[p] + static_cast<std::ptrdiff_t>(r) * src->linesize[p], sizes[p][0]);
    }
}

void sws_helper::gaussianBlur(AVFrame*, AVFrame*, int width, int height)
{
    if (!buf_scaled || !buf_out)
        return;
    std::lock_guard<std::mutex> lock(scaled_lock);
    const cv::Mat from(height + height / 2, width, CV_8UC1, buf_scaled);
    cv::Mat to(height + height / 2, width, CV_8UC1, buf_out);
    cv::GaussianBlur(from, to, cv::Size(kGaussianKernel, kGaussianKernel), 0, 0);
}

} // namespace am
