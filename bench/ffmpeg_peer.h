#pragma once
// The ffmpeg program as the peer of a screen recording: the full screen
// and one sound source with the recorder's x264 settings, set to keep every
// picture it can. Header-only, as bench_process.h.
#include "encode/encoder_video_x264.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Its screen grab's queue, in pictures (8 MB each at 1920x1080): with its
// default of 8 beside a sound input it kept a third of its pictures; 64
// lets it keep what its encoder can take.
constexpr int kPeerScreenQueue = 64;
// Its sound input's queue, in packets (small ones, never full), and its
// blocks: 20 ms, where the server's default for a recording stream came in
// chunks the program waited on with its screen grab unread.
constexpr int kPeerSoundQueue = 4096;
constexpr int kPeerSoundFragmentBytes = 48000 * 2 * 2 / 50;

struct PeerRecording
{
    PeerRecording(int fps_, int seconds_, int video_bit_rate_, int quality_, int audio_rate_, std::string sound_,
                  std::string path_)
        : fps(fps_), seconds(seconds_), video_bit_rate(video_bit_rate_), quality(quality_), audio_rate(audio_rate_),
          sound(std::move(sound_)), progress(path_ + ".progress"), path(std::move(path_))
    {
    }

    int fps = 30;
    int seconds = 15;
    int video_bit_rate = 0;
    // The recorder's quality setting, which sets x264's largest quantiser.
    int quality = 100;
    int audio_rate = 48000;
    // The PulseAudio source it records.
    std::string sound;
    // Its -progress file (frame counts every 20 ms) and its output.
    std::string progress;
    std::string path;
    // Inputs after the screen (0) and the sound (1), a graph over them and
    // the video it maps (the screen by default).
    std::vector<std::string> more_inputs;
    std::string graph;
    std::string video = "0:v";
    // Container options before the path.
    std::vector<std::string> container;
};

inline std::vector<std::string> peer_args(const PeerRecording& r)
{
    const char* display = std::getenv("DISPLAY");
    const std::string screen = std::string(display ? display : ":0") + "+0,0";
    std::vector<std::string> args = {
        "ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-stats_period", "0.02", "-progress", r.progress,
        "-thread_queue_size", std::to_string(kPeerScreenQueue), "-f", "x11grab", "-framerate", std::to_string(r.fps),
        "-video_size", "1920x1080", "-draw_mouse", "1", "-i", screen, "-thread_queue_size",
        std::to_string(kPeerSoundQueue), "-fragment_size", std::to_string(kPeerSoundFragmentBytes), "-f", "pulse",
        "-i", r.sound};
    args.insert(args.end(), r.more_inputs.begin(), r.more_inputs.end());
    if (!r.graph.empty())
        args.insert(args.end(), {"-filter_complex", r.graph});
    // Each picture with the time it was taken, as the recorder writes them:
    // a constant rate repeated and dropped pictures by turns where the
    // grab's times sat between two of its slots.
    const std::vector<std::string> rest = {
        "-map", r.video, "-map", "1:a", "-fps_mode:v", "passthrough", "-enc_time_base:v", "1:1000", "-t",
        std::to_string(r.seconds), "-c:v", "libx264", "-preset", "superfast", "-tune", "zerolatency", "-threads",
        std::to_string(am::encoder_video_x264::threads_for(r.fps)), "-thread_type",
        am::encoder_video_x264::frame_threads_for(r.fps) ? "frame" : "slice", "-qmin", "30", "-qmax",
        std::to_string(am::encoder_video_x264::qmax_for_quality(r.quality)), "-b:v", std::to_string(r.video_bit_rate),
        "-g", std::to_string(r.fps * 2), "-bf", "0", "-rc-lookahead", "0", "-pix_fmt", "yuv420p", "-c:a", "aac",
        "-b:a", "128k", "-ar", std::to_string(r.audio_rate), "-ac", "2"};
    args.insert(args.end(), rest.begin(), rest.end());
    args.insert(args.end(), r.container.begin(), r.container.end());
    args.push_back(r.path);
    return args;
}

} // namespace bench
