// Cost of the sound path before the encoder: the system-sound source's
// queue and 1024-frame delivery, and the resampling and mixing graphs with
// and without their treatments. Each figure is how many times faster than
// real time the part runs on one thread of this machine. Run by hand:
//   build/tree/bench/audio_path_bench [seconds of sound]
#include "filter/filter_amix.h"
#include "filter/filter_aresample.h"
#include "loopback/LoopbackCapture.h"
#include "capture/record_audio_coreaudio.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

using namespace am;
using Clock = std::chrono::steady_clock;

namespace {

// Pushes synthetic sound through one stage at a time, counts the samples that stage's callback
// hands back, and divides the length of the sound by the CPU time the process used. The
// system-sound run plays the part of the I/O thread: it calls the render function that the source
// gave to its capture. The filter runs feed sine frames instead and read the CPU clock only after
// stopping the filter. The counters are atomic so that a callback may run on another thread than
// the one pushing. The runs follow one another, because the CPU clock covers the whole process.
double seconds_since(Clock::time_point t)
{
    return std::chrono::duration<double>(Clock::now() - t).count();
}

double cpu_seconds()
{
    // This clock adds up all threads of the process, so work done on a stage's own thread is
    // billed too. Only the difference between two readings means anything here.
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// A capture whose sound the bench pushes itself, as the I/O thread would.
class PushedCapture : public LoopbackCapture
{
public:
    bool open(const std::string&) override { return true; }
    bool readFormat(int& rate, int& channels) override
    {
        // The pushed blocks must match this format: interleaved stereo floats at 48000 Hz.
        rate = 48000;
        channels = 2;
        return true;
    }
    bool prepare(int, int, RenderFn fn) override
    {
        // The bench can push sound only once the source has called this, so init and start come
        // before the first render.
        render = std::move(fn);
        return true;
    }
    bool start() override { return true; }
    void stop() override {}
    void close() override {}
    std::string deviceName() const override { return "bench"; }
    RenderFn render;
};

void bench_system_sound(double seconds)
{
    auto capture = std::make_unique<PushedCapture>();
    // The raw pointer is taken before the move, since capture is empty once the source has it.
    PushedCapture* cap = capture.get();
    record_audio_coreaudio src(std::move(capture));
    std::atomic<long long> delivered{0};
    src.cb_data = [&](AVFrame* f, int) { delivered += f->nb_samples; };
    src.init("", "", false);
    src.start();
    // 10 ms renders, as a sound server hands them.
    const int frames = 480;
    // One block is 480 frames of two floats, 960 values or 3840 bytes.
    std::vector<float> block(size_t(frames) * 2, 0.25f);
    const long long total = (long long)(seconds * 48000);
    const double c0 = cpu_seconds();
    const Clock::time_point t0 = Clock::now();
    // With nothing delivered yet, 51 blocks go in before the first wait: 24000 is not above the
    // limit, 24480 is.
    for (long long done = 0; done < total; done += frames) {
        // Stay within the queue's second, as a real-time producer would.
        while (done - delivered.load() > 24000)
            std::this_thread::yield();
        cap->render(reinterpret_cast<const uint8_t*>(block.data()), block.size() * sizeof(float));
    }
    // Sound comes out in blocks of 1024, so a shorter rest is not waited for. For 60 s, 2880000
    // frames, the wait ends at 2812 blocks, 2879488 frames. The ten seconds count from t0, pushing
    // included, and bound this wait if delivery stalls.
    while (delivered.load() + 1024 <= total && seconds_since(t0) < 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double wall = seconds_since(t0);
    const double cpu = cpu_seconds() - c0;
    // The callback refers to delivered, which is destroyed before src, so the source has to be
    // stopped before this function returns. Both clocks were read earlier, which keeps the
    // shutdown out of the figures.
    src.stop();
    std::printf("system sound queue+blocks: %.1f s of sound in %.3f s wall, %.3f s CPU: %.0fx real time (CPU)\n",
                seconds, wall, cpu, seconds / cpu);
}

FILTER_CTX describe(int rate, AVSampleFormat fmt, int channels)
{
    // Fields not set below stay zero. The microsecond time base is the one sine_frame stamps its
    // frames in.
    FILTER_CTX c{};
    c.time_base = AVRational{1, 1000000};
    c.sample_rate = rate;
    c.sample_fmt = fmt;
    c.nb_channel = channels;
    c.channel_layout = channels == 1 ? AV_CH_LAYOUT_MONO : AV_CH_LAYOUT_STEREO;
    return c;
}

AVFrame* sine_frame(int rate, int n, int64_t pos)
{
    // The caller owns the frame and must free it. pos is the index of its first sample in the
    // whole sound, so the sine runs on without a jump between frames.
    AVFrame* f = av_frame_alloc();
    f->format = AV_SAMPLE_FMT_FLT;
    f->sample_rate = rate;
    av_channel_layout_default(&f->ch_layout, 2);
    f->nb_samples = n;
    // The buffer is sized from the format, layout and sample count, so those must be set first.
    av_frame_get_buffer(f, 0);
    float* d = reinterpret_cast<float*>(f->data[0]);
    for (int i = 0; i < n; ++i)
        d[2 * i] = d[2 * i + 1] = float(0.3 * std::sin(2 * M_PI * 440.0 * double(pos + i) / rate));
    // Rescaling the absolute position keeps rounding errors from adding up: at 48000 Hz, position
    // 1024 gives 21333 and 2048 gives 42667.
    f->pts = av_rescale_q(pos, AVRational{1, rate}, AVRational{1, 1000000});
    return f;
}

void bench_resample(double seconds, int flags)
{
    filter_aresample f;
    std::atomic<long long> out{0};
    f.cb_data = [&](AVFrame* frame, int) { out += frame->nb_samples; };
    f.init(describe(48000, AV_SAMPLE_FMT_FLT, 2), flags, describe(44100, AV_SAMPLE_FMT_FLTP, 2), 0);
    f.start();
    const long long total = (long long)(seconds * 48000);
    const double c0 = cpu_seconds();
    // Whole frames are pushed, so the last may run past total: 60 s takes 2813 frames, 2880512
    // samples.
    for (long long pos = 0; pos < total; pos += 1024) {
        AVFrame* frame = sine_frame(48000, 1024, pos);
        f.add_frame(frame);
        av_frame_free(&frame);
    }
    // Stopping before the CPU reading bills whatever work the filter still does while it stops.
    f.stop();
    const double cpu = cpu_seconds() - c0;
    std::printf("resample 48000 flt -> 44100 fltp, flags %d: %.0fx real time (CPU), %lld samples out\n", flags,
                seconds / cpu, out.load());
}

void bench_mix(double seconds, int flags)
{
    filter_amix f;
    std::atomic<long long> out{0};
    f.cb_data = [&](AVFrame* frame, int) { out += frame->nb_samples; };
    const FILTER_CTX in = describe(48000, AV_SAMPLE_FMT_FLT, 2);
    f.init(in, flags, in, flags, describe(44100, AV_SAMPLE_FMT_FLTP, 2));
    f.start();
    const long long total = (long long)(seconds * 48000);
    const double c0 = cpu_seconds();
    for (long long pos = 0; pos < total; pos += 1024) {
        AVFrame* frame = sine_frame(48000, 1024, pos);
        // Both inputs get the same frame with the same timestamp, so they advance in step.
        f.add_frame(frame, 0);
        f.add_frame(frame, 1);
        av_frame_free(&frame);
    }
    f.stop();
    const double cpu = cpu_seconds() - c0;
    std::printf("mix of two 48000 flt inputs -> 44100 fltp, flags %d each: %.0fx real time (CPU), %lld samples out\n",
                flags, seconds / cpu, out.load());
}

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number gives 0, and the loops then push nothing.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    bench_system_sound(seconds);
    bench_resample(seconds, 0);
    bench_resample(seconds, 1);
    bench_resample(seconds, 3);
    bench_mix(seconds, 0);
    bench_mix(seconds, 3);
    return 0;
}
