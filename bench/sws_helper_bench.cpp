// Frame converter throughput: frames per second and CPU time per frame of
// sws_helper::convert next to one plain single-threaded swscale call (what
// the ffmpeg program does), for the screen-recording hot path (1920 x 1080
// BGRA to YUV 4:2:0), a scaled screen, and the webcam with effects. Each
// converter line is measured twice in the same run: on libyuv (what the
// recorder uses) and on the earlier path (own RGB32 loop, swscale, OpenCV).
//
// CPU time is the process's user + system time, all threads included, so
// slice threads and the detection thread count.
#include "common/headers_ffmpeg.h"
#include "convert/sws_helper.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

// The seconds of both times are added first and the microseconds divided once. The sum covers the
// process since it began, so callers subtract two readings.
double cpuSeconds()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// The steady clock is not moved by changes of the system time, but its zero point is arbitrary:
// only the difference of two readings means anything.
double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Something like a desktop: gradients, flat panels and fine detail.
AVFrame* makeScreen(AVPixelFormat format, int w, int h)
{
    // The caller owns the returned frame and releases it with av_frame_free.
    AVFrame* f = av_frame_alloc();
    f->format = format;
    f->width = w;
    f->height = h;
    // Format, width and height must be set before this call, which sizes the buffer from them. It
    // may pad the rows, so the loops step by linesize and not by 4 * w.
    av_frame_get_buffer(f, 0);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = f->data[0] + y * f->linesize[0];
        for (int x = 0; x < w; ++x) {
            // Advanced for every pixel, used or not, and wraps at 32 bits. With the fixed seed,
            // each call with the same size draws the same picture.
            seed = seed * 1664525u + 1013904223u;
            // Blocks of 240 x 135 pixels, flat along diagonals: at x = 480, y = 135 the sum is 2 +
            // 1 = 3, so that block is a panel; at x = 240, y = 0 it is 1 and stays a gradient.
            const bool panel = (x / 240 + y / 135) % 3 == 0;
            const bool text = ((x / 4) % 7 == 0 && (y / 6) % 3 == 0);
            row[4 * x + 0] = panel ? 240 : uint8_t(x * 255 / w);
            // The noise wins over the panel here, so fine detail also crosses the flat blocks. The
            // top byte is taken because the low bits of such a generator repeat after short
            // periods.
            row[4 * x + 1] = text ? uint8_t(seed >> 24) : panel ? 240 : uint8_t(y * 255 / h);
            row[4 * x + 2] = panel ? 235 : uint8_t((x + y) & 255);
            row[4 * x + 3] = 255;
        }
    }
    return f;
}

// Fills the three planes separately; the two chroma planes have half the width and height, so both
// sizes should be even.
AVFrame* makeCamera(int w, int h)
{
    AVFrame* f = av_frame_alloc();
    f->format = AV_PIX_FMT_YUV420P;
    f->width = w;
    f->height = h;
    av_frame_get_buffer(f, 0);
    for (int p = 0; p < 3; ++p)
        for (int y = 0; y < (p ? h / 2 : h); ++y)
            for (int x = 0; x < (p ? w / 2 : w); ++x)
                f->data[p][y * f->linesize[p] + x] = uint8_t(p ? 100 + (x + y) % 50 : (x * 3 + y) & 255);
    return f;
}

struct Result
{
    double fps = 0;
    double cpuMs = 0;
    double wallMs = 0;
};

// The first 20 calls are not timed, so first-use costs stay out of the figures. With 300 frames in
// 0.6 s of wall time and 1.2 s of CPU time the result is 500 fps, 2 ms wall and 4 ms CPU; CPU
// exceeds wall when several threads work at once.
Result measure(const std::function<void()>& one, int frames)
{
    for (int i = 0; i < 20; ++i)
        one();
    const double w0 = wallSeconds(), c0 = cpuSeconds();
    for (int i = 0; i < frames; ++i)
        one();
    const double wall = wallSeconds() - w0, cpu = cpuSeconds() - c0;
    return {frames / wall, cpu / frames * 1e3, wall / frames * 1e3};
}

void print(const char* what, const Result& r)
{
    // The last column scales the CPU cost to 60 frames a second: 4 ms a frame gives 4 * 60 / 1000
    // = 0.24 cores.
    std::printf("  %-50s %8.1f fps  %6.2f ms wall  %6.2f ms CPU/frame  %5.2f cores at 60 fps\n", what, r.fps,
                r.wallMs, r.cpuMs, r.cpuMs * 60 / 1000);
}

Result plainSwscale(const AVFrame* src, int ow, int oh, int flags, int frames)
{
    SwsContext* ctx = sws_getContext(src->width, src->height, AVPixelFormat(src->format), ow, oh,
                                     AV_PIX_FMT_YUV420P, flags, nullptr, nullptr, nullptr);
    AVFrame* dst = av_frame_alloc();
    dst->format = AV_PIX_FMT_YUV420P;
    dst->width = ow;
    dst->height = oh;
    av_frame_get_buffer(dst, 0);
    // The context and the target frame are made outside the timed calls, and the whole picture
    // goes through as one slice.
    Result r = measure([&] { sws_scale(ctx, src->data, src->linesize, 0, src->height, dst->data, dst->linesize); },
                       frames);
    av_frame_free(&dst);
    sws_freeContext(ctx);
    return r;
}

Result helper(const AVFrame* src, int ow, int oh, bool region, int shape, int flip, int frames, bool libyuv)
{
    am::sws_helper sws;
    sws.set_libyuv(libyuv);
    // On failure the zero Result is still printed by the caller, as a line of 0.0 fps.
    if (sws.init(AVPixelFormat(src->format), src->width, src->height, AV_PIX_FMT_YUV420P, ow, oh, 0, 0, region,
                 shape, flip, 0, "") != 0) {
        std::printf("  init failed\n");
        return {};
    }
    unsigned char* yuv = nullptr;
    unsigned char* mask = nullptr;
    int size = 0;
    return measure([&] { sws.convert(src, &yuv, &mask, &size); }, frames);
}

// The converter on both paths, one line each.
void both(const char* what, const AVFrame* src, int ow, int oh, bool region, int shape, int flip, int frames)
{
    const std::string name(what);
    print((name + ", libyuv").c_str(), helper(src, ow, oh, region, shape, flip, frames, true));
    print((name + ", earlier path").c_str(), helper(src, ow, oh, region, shape, flip, frames, false));
}

} // namespace

int main(int argc, char** argv)
{
    // Text that is no number gives 0 and is raised to 10, which also keeps the divisions by the
    // frame count valid.
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    std::printf("sws_helper benchmark, %d frames per line; earlier path: own RGB32 loop, swscale, OpenCV flips\n\n", frames);

    AVFrame* screen = makeScreen(AV_PIX_FMT_BGRA, 1920, 1080);
    // The same pixels as the BGRA screen; only the declared format differs, so the two pairs of
    // lines compare directly.
    AVFrame* grab = makeScreen(AV_PIX_FMT_BGR0, 1920, 1080);
    std::printf("1920x1080 BGRA -> 1920x1080 YUV420P (full-screen recording)\n");
    print("swscale, one thread, bicubic (ffmpeg program)", plainSwscale(screen, 1920, 1080, SWS_BICUBIC, frames));
    both("convert", screen, 1920, 1080, false, 0, 2, frames);
    both("convert, BGR0 (x11grab)", grab, 1920, 1080, false, 0, 2, frames);
    std::printf("\n1920x1080 BGRA, 1280x720 region cut (region recording)\n");
    // Here the output size is the size of the cut, not a scaling target. No plain swscale line
    // stands beside it, since that call would scale the whole picture.
    both("convert", screen, 1280, 720, true, 0, 2, frames);
    std::printf("\n1920x1080 BGRA -> 1280x720 YUV420P (scaled screen)\n");
    print("swscale, one thread, bicubic", plainSwscale(screen, 1280, 720, SWS_BICUBIC, frames));
    both("convert", screen, 1280, 720, false, 0, 2, frames);

    AVFrame* big = makeScreen(AV_PIX_FMT_BGRA, 2560, 1440);
    std::printf("\n2560x1440 BGRA -> 1920x1080 YUV420P (scaled screen)\n");
    print("swscale, one thread, bicubic", plainSwscale(big, 1920, 1080, SWS_BICUBIC, frames));
    both("convert", big, 1920, 1080, false, 0, 2, frames);

    AVFrame* cam = makeCamera(1280, 720);
    std::printf("\n1280x720 YUV420P webcam\n");
    // Size and format already match the output. Flip code 2 leaves the picture as it is, 1 mirrors
    // it and 0 turns it upside down.
    both("convert, no effects", cam, 1280, 720, false, 0, 2, frames);
    both("convert, mirrored", cam, 1280, 720, false, 0, 1, frames);
    both("convert, upside down", cam, 1280, 720, false, 0, 0, frames);
    both("convert, mirrored circle", cam, 1280, 720, false, 1, 1, frames);

    av_frame_free(&screen);
    av_frame_free(&grab);
    av_frame_free(&big);
    av_frame_free(&cam);
    return 0;
}
