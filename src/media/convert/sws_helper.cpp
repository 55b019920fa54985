#include "convert/sws_helper.h"

#include "common/error_define.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>

namespace am {

namespace {

constexpr int kGaussianKernel = 51;

} // namespace

sws_helper::sws_helper()
{
    worker.set_unavailable_callback([this] {
        if (cb_matting_unavailable)
            cb_matting_unavailable();
    });
}

sws_helper::~sws_helper()
{
    cleanup();
}

void sws_helper::set_model_path(const std::string& path)
{
    worker.set_model_path(path);
}

void sws_helper::clean_rvm()
{
    worker.unload();
}

void sws_helper::set_libyuv(bool on)
{
    scaler.set_libyuv(on);
    compositor.set_libyuv(on);
}

int sws_helper::init(AVPixelFormat src_fmt, int src_w, int src_h, AVPixelFormat dst_fmt, int out_w, int out_h,
                     int rx, int ry, bool region, int shape_code, int flip_code, int recognize_code,
                     std::string background)
{
    if (inited.load())
        return AE_NO;
    const int ret = scaler.init(src_fmt, src_w, src_h, dst_fmt, out_w, out_h, rx, ry, region);
    if (ret != AE_NO) {
        scaler.cleanup();
        return ret;
    }
    if (!compositor.init(scaler.output_width(), scaler.output_height())) {
        scaler.cleanup();
        return AE_FFMPEG_NEW_SWSCALE_FAILED;
    }
    inited = true;

    compositor.set_shape(shape_code);
    compositor.set_flip(flip_code);
    compositor.set_background(std::move(background));
    worker.set_recognize(recognize_code, true);
    return AE_NO;
}

void sws_helper::cleanup()
{
    worker.stop();
    inited = false;
    scaler.cleanup();
    compositor.cleanup();
}

void sws_helper::set_shape(int shape_code)
{
    compositor.set_shape(shape_code);
}

void sws_helper::set_flip(int flip_code)
{
    compositor.set_flip(flip_code);
}

void sws_helper::set_recognize(int code)
{
    worker.set_recognize(code, inited.load());
}

void sws_helper::set_background(std::string path)
{
    compositor.set_background(std::move(path));
}

int sws_helper::convert(const AVFrame* frame, unsigned char** yuv, unsigned char** mask, int* size)
{
    if (!inited.load() || !frame || !frame->data[0])
        return AE_NEED_INIT;
    const int ret = scaler.scale(frame);
    if (ret != AE_NO)
        return ret;
    const bool effects = compositor.shape() != 0 || worker.recognize() != 0;
    *yuv = compositor.compose(scaler.picture_frame(), effects, mask);
    *size = scaler.picture_size();
    return AE_NO;
}

int sws_helper::convert_into(const AVFrame* frame, AVFrame* dst, unsigned char** mask)
{
    if (!inited.load() || !frame || !frame->data[0] || !dst || dst->format != AV_PIX_FMT_YUV420P
        || dst->width != output_width() || dst->height != output_height())
        return AE_NEED_INIT;
    const bool effects = compositor.shape() != 0 || worker.recognize() != 0;
    if (!effects && !frame_compositor::is_mirror(compositor.flip()) && scaler.takes_picture(dst)) {
        // Nothing to compose: the picture goes straight into dst.
        const int ret = scaler.scale(frame, dst);
        if (ret != AE_NO)
            return ret;
        if (mask)
            compositor.current_mask(mask);
        return AE_NO;
    }
    unsigned char* yuv = nullptr;
    int size = 0;
    const int ret = convert(frame, &yuv, mask, &size);
    if (ret != AE_NO)
        return ret;
    const int w = output_width(), h = output_height();
    const uint8_t* planes[4] = {yuv, yuv + w * h, yuv + w * h + (w / 2) * (h / 2), nullptr};
    const int strides[4] = {w, w / 2, w / 2, 0};
    av_image_copy(dst->data, dst->linesize, planes, strides, AV_PIX_FMT_YUV420P, w, h);
    return AE_NO;
}

void sws_helper::circularCropYUV420P(AVFrame* dst, AVFrame* src, int width, int height)
{
    compositor.mirror(src, src, width, height, compositor.flip());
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
    uint8_t* out = compositor.output();
    if (!out)
        return;
    scaler.read_locked([&](const uint8_t* picture) {
        const cv::Mat from(height + height / 2, width, CV_8UC1, const_cast<uint8_t*>(picture));
        cv::Mat to(height + height / 2, width, CV_8UC1, out);
        cv::GaussianBlur(from, to, cv::Size(kGaussianKernel, kGaussianKernel), 0, 0);
    });
}

} // namespace am
