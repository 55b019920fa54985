// A real screen recording against the ffmpeg program: both record the same
// animated 1920x1080 screen with the system sound, with the same encoder
// settings (libx264 superfast zerolatency, the same thread count, quality
// bounds, bit rate and key-frame interval; AAC 128 kb/s), into fragmented
// MP4; the ffmpeg program set to keep every picture it can (ffmpeg_peer.h),
// once before the writer and once after it, so that a changing load weighs
// on both sides alike. Printed for each: CPU seconds per delivered frame,
// frames delivered of frames due, peak memory, time from start to the first
// frame written, the load average before it; and the ratios against each
// of the two peer runs.
// Needs an X display and PulseAudio (the test session will do). Run by hand:
//   build/tree/bench/recording_bench [seconds] [fps,fps...]
#include "bench_process.h"
#include "ffmpeg_peer.h"
#include "muxer/muxer_ffmpeg.h"
#include "capture/record_audio.h"
#include "capture/record_desktop_factory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace am;
using Clock = std::chrono::steady_clock;

namespace {

const int kBitRate = 4000000;
const int kQuality = 80; // largest quantiser 33
const int kAudioRate = 48000;

struct Figures
{
    double cpu = 0;          // user + system seconds
    int delivered = 0;       // video packets in the file
    int due = 0;
    double peak_mb = 0;
    double load = -1;        // load average before it
    double first_ms = -1;    // start to first frame written
    double setup_ms = -1;    // writer: init and start to first frame written
    int dup = 0;             // ffmpeg: pictures repeated, and captured ones
    int drop = 0;            // dropped, to keep a constant rate
};

using bench::count_video_packets;
using bench::cpu_seconds;
using bench::peak_rss_mb;
using bench::run;
using bench::spawn;

void reset_peak_rss()
{
    // Writing 5 resets the high-water mark to the current size, so the
    // figure is the recording's own.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

Figures record_with_writer(const std::string& path, int seconds, int fps)
{
    Figures f;
    f.load = bench::load_average();
    f.due = seconds * fps;
    record_desktop* screen = nullptr;
    record_desktop_new(DT_DESKTOP_FFMPEG_DSHOW, &screen);
    record_audio* sound = nullptr;
    record_audio_new(AT_AUDIO_COREAUDIO, &sound);

    reset_peak_rss();
    rusage before;
    getrusage(RUSAGE_SELF, &before);
    const long long setup = av_gettime_relative();
    screen->set_device_name("Capture screen 0");
    if (screen->init(RECORD_DESKTOP_RECT{0, 0, 0, 0}, fps) != 0
        || sound->init("Default Audio Device", "BlackHole 2ch", false) != 0) {
        std::printf("writer: the screen or the system sound does not open\n");
        record_desktop_destroy(&screen);
        record_audio_destroy(&sound);
        return f;
    }
    MUX_SETTING_T s;
    s.v_frame_rate = fps;
    s.v_width = s.v_out_width = record_rect_width(screen->rect);
    s.v_height = s.v_out_height = record_rect_height(screen->rect);
    s.v_bit_rate = kBitRate;
    s.v_qb = kQuality;
    s.a_nb_channel = 2;
    s.a_sample_rate = kAudioRate;
    s.a_sample_fmt = AV_SAMPLE_FMT_FLTP;
    s.a_bit_rate = 128000;
    record_audio* sounds[] = {sound};
    {
        muxer_ffmpeg muxer;
        std::atomic<long long> first{-1};
        if (muxer.init(path.c_str(), screen, sounds, 1, s) != 0) {
            std::printf("writer: init failed\n");
        } else {
            muxer.cb_duration = [&](long long) {
                long long expected = -1;
                first.compare_exchange_strong(expected, av_gettime_relative());
            };
            const long long start = av_gettime_relative();
            muxer.start();
            std::this_thread::sleep_for(std::chrono::seconds(seconds));
            const long long end = av_gettime_relative();
            muxer.stop();
            f.first_ms = first.load() > 0 ? (first.load() - start) / 1000.0 : -1;
            f.setup_ms = first.load() > 0 ? (first.load() - setup) / 1000.0 : -1;
            // Due: one frame per period of the span it captured.
            f.due = int((end - start) * fps / 1000000);
        }
    }
    rusage after;
    getrusage(RUSAGE_SELF, &after);
    f.cpu = cpu_seconds(after) - cpu_seconds(before);
    f.peak_mb = peak_rss_mb();
    record_desktop_destroy(&screen);
    record_audio_destroy(&sound);
    f.delivered = count_video_packets(path);
    return f;
}

Figures record_with_program(const std::string& path, int seconds, int fps)
{
    Figures f;
    f.load = bench::load_average();
    f.due = seconds * fps;
    bench::PeerRecording r(fps, seconds, kBitRate, kQuality, kAudioRate, "@DEFAULT_MONITOR@", path);
    // The writer's fragmented MP4, flushed as it goes.
    r.container = {"-movflags", "frag_keyframe+empty_moov+default_base_moof", "-frag_duration", "500000", "-flush_packets", "1"};
    const std::vector<std::string> args = bench::peer_args(r);
    const std::string& progress = r.progress;
    std::remove(progress.c_str());
    const long long start = av_gettime_relative();
    const pid_t pid = spawn(args);
    if (pid < 0) {
        std::printf("ffmpeg: does not start\n");
        return f;
    }
    // The program reports its frame count every 20 ms: the first report
    // with a frame marks the first frame written.
    int status = 0;
    rusage usage;
    memset(&usage, 0, sizeof(usage));
    // The child's own high-water mark, read while it runs: the figure wait4
    // gives starts from the parent's, since the child was spawned from it.
    const std::string child_status = "/proc/" + std::to_string(pid) + "/status";
    while (true) {
        f.peak_mb = std::max(f.peak_mb, peak_rss_mb(child_status));
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (f.first_ms < 0 && bench::progress_has_frame(progress))
            f.first_ms = (av_gettime_relative() - start) / 1000.0;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Pictures it repeated or dropped, as its last report counts them
    // (none while it writes each with its own time).
    bench::progress_dup_drop(progress, f.dup, f.drop);
    std::remove(progress.c_str());
    f.cpu = cpu_seconds(usage);
    // A repeated picture is no captured frame delivered.
    f.delivered = count_video_packets(path) - f.dup;
    return f;
}

void print(const char* who, const Figures& f)
{
    std::printf("  %-14s cpu %6.2f s  %.2f ms/frame  frames %d of %d (%.1f %%)  peak %.0f MB  first frame %.0f ms  "
                "(load average %.1f before it)\n",
                who, f.cpu, f.delivered > 0 ? f.cpu * 1000.0 / f.delivered : 0.0, f.delivered, f.due,
                f.due > 0 ? 100.0 * f.delivered / f.due : 0.0, f.peak_mb, f.first_ms, f.load);
    if (f.setup_ms >= 0)
        std::printf("           (init and start to first frame %.0f ms)\n", f.setup_ms);
    if (f.dup || f.drop)
        std::printf("           (pictures repeated to keep the rate, not counted: %d; captured pictures dropped: %d)\n",
                    f.dup, f.drop);
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    std::vector<int> rates;
    const std::string list = argc > 2 ? argv[2] : "30,60";
    for (size_t pos = 0; pos < list.size();) {
        const size_t comma = list.find(',', pos);
        rates.push_back(std::atoi(list.substr(pos, comma - pos).c_str()));
        pos = comma == std::string::npos ? list.size() : comma + 1;
    }
    char dir_template[] = "/tmp/recording_bench.XXXXXX";
    const char* dir = mkdtemp(dir_template);
    if (!dir)
        return 1;
    const std::string folder = dir;
    std::printf("recording %d s of an animated 1920x1080 screen with system sound, %u cores\n", seconds,
                std::thread::hardware_concurrency());

    // The animation and the sound run in programs of their own, so that
    // neither side pays for them.
    const std::string tone = folder + "/tone.wav";
    run({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
         "sine=frequency=440:duration=" + std::to_string(seconds * 3 * int(rates.size()) + 30), "-ac", "2", tone});
    const pid_t animation = spawn({"ffplay", "-loglevel", "error", "-fs", "-an", "-f", "lavfi",
                                   "testsrc2=size=1920x1080:rate=60"});
    const pid_t player = spawn({"paplay", tone});
    std::this_thread::sleep_for(std::chrono::seconds(3));

    for (int fps : rates) {
        std::printf("%d fps:\n", fps);
        const std::string stem = folder + "/" + std::to_string(fps);
        const Figures before = record_with_program(stem + "_ffmpeg_before.mp4", seconds, fps);
        const Figures ours = record_with_writer(stem + "_writer.mp4", seconds, fps);
        const Figures after = record_with_program(stem + "_ffmpeg_after.mp4", seconds, fps);
        print("writer", ours);
        print("ffmpeg before", before);
        print("ffmpeg after", after);
        for (const Figures* theirs : {&before, &after})
            if (ours.delivered > 0 && theirs->delivered > 0 && theirs->cpu > 0)
                std::printf("  ratio writer/ffmpeg %s: cpu per frame %.2f, peak memory %.2f\n",
                            theirs == &before ? "before" : "after ",
                            (ours.cpu / ours.delivered) / (theirs->cpu / theirs->delivered),
                            theirs->peak_mb > 0 ? ours.peak_mb / theirs->peak_mb : 0.0);
    }

    for (pid_t pid : {animation, player})
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    std::printf("files in %s\n", folder.c_str());
    return 0;
}
