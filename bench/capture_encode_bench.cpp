// Throughput of the live encoders and of the screen source: how many
// pictures (or audio frames) per second each turns over on this machine,
// and what a full-HD picture costs end to end. Run by hand:
//   build/tree/bench/capture_encode_bench [seconds]
#include "capture_input/capture_input.h"
#include "encode/encoder_aac.h"
#include "encode/encoder_video_x264.h"
#include "capture/record_desktop_ffmpeg_dshow.h"
#include "bench_process.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace am;
using Clock = std::chrono::steady_clock;

namespace {

// Drives each live encoder with material made beforehand, and the screen source for a set time,
// and counts what arrives in their callbacks. Rates are taken over wall time, so they show what
// the threads achieve together. An encoder run goes through init, reading the settings, setting
// the callback, start, a loop of puts held back by the packet count, and stop. The clock and
// counters are read after stop, so what comes out during the stop is counted along with the time
// it took.
double seconds_since(Clock::time_point t)
{
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// A moving pattern, so the encoder sees motion as on a real screen.
void fill_picture(std::vector<uint8_t>& yuv, int w, int h, int n)
{
    // Luma is a diagonal ramp that wraps at 256 and shifts by 4 per picture: the top left pixel is
    // 0 in picture 0 and 28 in picture 7.
    uint8_t* y = yuv.data();
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            y[r * w + c] = uint8_t((r + c + n * 4) & 0xff);
    // Everything after the w * h luma bytes is chroma, filled with one value between 128 and 159
    // that changes with the picture number.
    std::fill(yuv.begin() + w * h, yuv.end(), uint8_t(128 + (n & 31)));
}

// The settings the codec really opened with, not the constants that asked
// for them.
std::string codec_settings(const AVCodecContext* ctx)
{
    if (!ctx || !ctx->codec)
        return "no codec";
    char text[512];
    if (ctx->codec_type == AVMEDIA_TYPE_VIDEO) {
        // These stay null when the codec has no such option, and a dash is printed instead.
        uint8_t* preset = nullptr;
        uint8_t* tune = nullptr;
        av_opt_get(ctx->priv_data, "preset", 0, &preset);
        av_opt_get(ctx->priv_data, "tune", 0, &tune);
        // The temporary string with the bit rate lives until this whole call has ended, so its
        // c_str() can be used here.
        std::snprintf(text, sizeof text, "%s %s, preset %s, tune %s, %d threads, gop %d, %s", ctx->codec->name,
                      av_get_pix_fmt_name(ctx->pix_fmt), preset ? reinterpret_cast<char*>(preset) : "-",
                      tune ? reinterpret_cast<char*>(tune) : "-", ctx->thread_count, ctx->gop_size,
                      ctx->bit_rate > 0 ? (std::to_string(ctx->bit_rate / 1000) + " kbit/s asked").c_str()
                                        : "quality-driven");
        // av_opt_get allocates the strings it returns, so they are freed here, after the text is
        // made; av_free accepts null.
        av_free(preset);
        av_free(tune);
    } else {
        std::snprintf(text, sizeof text, "%s %s, %d Hz, %d channels, %lld kbit/s, %d samples a frame",
                      ctx->codec->name, av_get_sample_fmt_name(ctx->sample_fmt), ctx->sample_rate,
                      ctx->ch_layout.nb_channels, static_cast<long long>(ctx->bit_rate / 1000), ctx->frame_size);
    }
    return text;
}

void bench_x264(int w, int h, int pictures)
{
    encoder_video_x264 enc;
    if (enc.init(w, h, 30, 4000000, 80, 2) != 0) {
        std::printf("x264 %dx%d: init failed\n", w, h);
        return;
    }
    const std::string settings = codec_settings(enc.codec_context());
    std::atomic<int> packets{0};
    std::atomic<long long> bytes{0};
    enc.cb_data = [&](AVPacket* p) {
        ++packets;
        bytes += p->size;
    };
    // Eight pictures are filled before the clock starts, so making them costs the measurement
    // nothing. They are used in rotation, picture 8 being picture 0 again.
    std::vector<std::vector<uint8_t>> frames(8, std::vector<uint8_t>(size_t(enc.get_picture_size())));
    for (size_t i = 0; i < frames.size(); ++i)
        fill_picture(frames[i], w, h, int(i));
    enc.start();
    // This frame has no picture data; it only carries the timestamp handed over with each put.
    AVFrame* stamp = av_frame_alloc();
    const Clock::time_point t0 = Clock::now();
    // i counts from 0, so with no packet out yet the first wait comes after the tenth put, at i =
    // 9.
    for (int i = 0; i < pictures; ++i) {
        stamp->pts = av_gettime_relative();
        enc.put(frames[size_t(i) % frames.size()].data(), enc.get_picture_size(), stamp);
        // Pace like a 30 fps capture would not: put as fast as the ring
        // takes, waiting only when the encoder is 8 pictures behind.
        while (i - packets.load() > 8)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    enc.stop();
    const double s = seconds_since(t0);
    av_frame_free(&stamp);
    // The bit rate is worked out for playback at 30 fps, however fast the run was: 240 packets
    // stand for 8 s, so 4000000 bytes would print as 4000 kbit/s.
    std::printf("x264 %dx%d (%s): %d pictures in %.2f s = %.1f fps, %.2f ms/picture, %.0f kbit/s at 30 fps\n", w, h,
                settings.c_str(), packets.load(), s, packets.load() / s,
                1000.0 * s / packets.load(), bytes.load() * 8.0 / 1000.0 / (packets.load() / 30.0));
}

void bench_aac(int frames)
{
    encoder_aac enc;
    if (enc.init(2, 48000, AV_SAMPLE_FMT_FLTP, 128000) != 0) {
        std::printf("aac: init failed\n");
        return;
    }
    const std::string settings = codec_settings(enc.codec_context());
    std::atomic<int> packets{0};
    enc.cb_data = [&](AVPacket*) { ++packets; };
    // The chunk size comes from the opened encoder, so init has to succeed first.
    const int n = enc.get_nb_samples();
    std::vector<float> chunk(size_t(2 * n));
    // The format is planar: the first n floats are one channel, the next n the other. A step of
    // 0.0576 radians at 48000 Hz is a tone of about 440 Hz.
    for (int i = 0; i < n; ++i)
        chunk[size_t(i)] = chunk[size_t(n + i)] = 0.5f * float(std::sin(i * 0.0576));
    enc.start();
    AVFrame* stamp = av_frame_alloc();
    const Clock::time_point t0 = Clock::now();
    for (int i = 0; i < frames; ++i) {
        // Timestamps count samples here, not microseconds as in the video run: with n = 1024 they
        // go 0, 1024, 2048.
        stamp->pts = int64_t(i) * n;
        enc.put(reinterpret_cast<const uint8_t*>(chunk.data()), int(chunk.size() * sizeof(float)), stamp);
        while (i - packets.load() > 64)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    enc.stop();
    const double s = seconds_since(t0);
    av_frame_free(&stamp);
    // With 1024 samples a frame, 3000 frames make 64 s of sound.
    const double audio_seconds = double(frames) * n / 48000.0;
    std::printf("aac (%s): %.0f s of audio in %.2f s = %.0fx real time\n", settings.c_str(),
                audio_seconds, s, audio_seconds / s);
}

void bench_screen(double seconds)
{
    // Without an X display there is nothing to grab, so the run is skipped and not reported as a
    // failure.
    if (!std::getenv("DISPLAY")) {
        std::printf("screen: no DISPLAY, skipped\n");
        return;
    }
    record_desktop_ffmpeg_dshow source;
    source.set_device_name("Capture screen 0");
    if (source.init(RECORD_DESKTOP_RECT{0, 0, 0, 0}, 60) != 0) {
        std::printf("screen: init failed\n");
        return;
    }
    std::atomic<int> frames{0};
    source.cb_data = [&](AVFrame*) { ++frames; };
    // The clock starts before the source does, so its start-up and stop count in the rate, which
    // lowers it most in short runs.
    const Clock::time_point t0 = Clock::now();
    source.start();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    source.stop();
    const double s = seconds_since(t0);
    // The size printed is read back from the source, not from the zeros passed to init.
    std::printf("screen %dx%d asked at 60 fps: %d frames in %.2f s = %.1f fps\n", source.rect.right - source.rect.left,
                source.rect.bottom - source.rect.top, frames.load(), s, frames.load() / s);
}

} // namespace

int main(int argc, char** argv)
{
    // The argument sets only the length of the screen run; the encoder runs have fixed counts.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    bench_x264(1920, 1080, 240);
    // The peak never falls during the life of the process, so it is read straight after the first
    // run, before others could raise it.
    std::printf("peak memory after the full-HD run (ring, picture buffers, codec): %.0f MB\n", bench::peak_rss_mb());
    bench_x264(1280, 720, 240);
    bench_aac(3000);
    bench_screen(seconds);
    return 0;
}
