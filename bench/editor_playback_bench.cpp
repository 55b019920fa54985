// Playback of a 1920x1080 60 fps H.264 clip with AAC sound for 20 s in the
// editor's video view, against ffplay playing the same clip in the same run
// (each four times, in turn): CPU time per displayed picture and per
// decoded picture (each side past its opening: the clip open and paused,
// ffplay's first status line), and pictures displayed of those due. A
// player that drops pictures decodes them all the same: per picture
// displayed, the one that drops more looks dearer for it; per picture
// decoded, the two are set against the same work.
// Run under an X server with GL (the test session's Xvfb) and a sound
// server: bash -c 'source scripts/test-session.sh; build/tree/bench/editor_playback_bench'
#include "player_run.h"
#include "common/FunctionTransfer.h"
#include "player/VideoPlayer.h"
#include "view/RenderView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>

namespace {

constexpr int kSeconds = 20;
constexpr int kFps = 60;
constexpr int kViewWidth = 800;
constexpr int kViewHeight = 406;
// Each side plays the clip this many times, the sides in turn (ABBA ABBA).
// The shared machine's load moves either side's 20 s by up to a tenth;
// four rounds each halve that in the ratio, at three minutes a run.
constexpr int kRounds = 4;

double cpuSeconds(int who)
{
    rusage u;
    getrusage(who, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

class ViewFeeder : public VideoPlayerCallBack
{
public:
    explicit ViewFeeder(RenderView* view) : m_view(view) {}
    void onOpenVideoFileFailed(const int&) override { failed = true; }
    void onOpenSdlFailed(const int&) override { fprintf(stderr, "no sound device\n"); }
    void onTotalTimeChanged(const long long&) override {}
    void onPlayerStateChanged(const VideoPlayerState& s, const bool&, const bool&) override { state = s; }
    void onDisplayVideo(std::shared_ptr<VideoFrame> frame) override
    {
        ++decoded;
        m_view->inputOneFrame(frame);
    }

    std::atomic<int> state{Stopped};
    std::atomic<bool> failed{false};
    std::atomic<long long> decoded{0};

private:
    RenderView* m_view;
};

// Runs the event loop until cond holds, looking every kPollMs: the loop
// sleeps in between, so the benchmark's own waiting is not billed to the
// view (polling processEvents would spin a core).
constexpr int kPollMs = 20;

bool waitUntil(const std::function<bool()>& cond, int timeoutMs)
{
    if (cond())
        return true;
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer t;
    t.start();
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        met = cond();
        if (met || t.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start(kPollMs);
    loop.exec();
    return met;
}

// One playback of the clip: pictures displayed of those due, CPU and wall
// time in seconds.
struct Round
{
    bool ok = true;
    long long shown = 0;
    long long decoded = 0;
    double cpu = 0;
    double wall = 0;

    void add(const Round& r)
    {
        shown += r.shown;
        decoded += r.decoded;
        cpu += r.cpu;
        wall += r.wall;
    }
    double cpuPerPicture() const { return shown > 0 ? cpu * 1000 / double(shown) : 0.0; }
    double cpuPerDecoded() const { return decoded > 0 ? cpu * 1000 / double(decoded) : 0.0; }
};

Round playInView(RenderView& view, const std::string& clip)
{
    Round r;
    ViewFeeder feeder(&view);
    VideoPlayer player;
    player.setVideoPlayerCallBack(&feeder);
    if (!player.startPlay(clip, true)
        || !waitUntil([&]() { return feeder.state == Paused || feeder.failed; }, 20000) || feeder.failed) {
        fprintf(stderr, "the player did not open the clip\n");
        player.stop(true);
        r.ok = false;
        return r;
    }
    const long long paintedBefore = view.PaintedFrames();
    const long long decodedBefore = feeder.decoded;
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer wall;
    wall.start();
    player.play();
    waitUntil([&]() { return feeder.state == Stopped; }, (kSeconds + 30) * 1000);
    r.wall = wall.elapsed() / 1000.0;
    r.cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    player.stop(true);
    r.shown = view.PaintedFrames() - paintedBefore;
    r.decoded = feeder.decoded - decodedBefore;
    return r;
}

// ffplay, same clip, same window size.
Round playInFfplay(const QString& clip, long long due, const QProcessEnvironment& env)
{
    Round r;
    // Its start-up left out, as the editor's opening is above.
    const bench::PlayerRun ffplay = bench::run_player({"-autoexit", "-stats", "-loglevel", "info", "-x",
                                                       QString::number(kViewWidth), "-y", QString::number(kViewHeight), clip},
                                                      (kSeconds + 60) * 1000, env);
    if (!ffplay.ok || ffplay.dropped < 0) {
        fprintf(stderr, "ffplay did not play to its end or printed no count of dropped pictures\n");
        r.ok = false;
        return r;
    }
    r.wall = ffplay.wall;
    r.cpu = ffplay.cpu;
    // ffplay's status line counts the pictures it dropped ("fd="), each
    // decoded first: it decodes every picture of the clip.
    const long long dropped = ffplay.dropped;
    r.shown = due - dropped;
    r.decoded = due;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    // ffplay runs as a user starts it: without what the view sets in this
    // process for itself (its software rasteriser's threads).
    const QProcessEnvironment peerEnv = QProcessEnvironment::systemEnvironment();
    QApplication app(argc, argv);
    FunctionTransfer::init();
    QTemporaryDir dir;
    const QString clip = dir.filePath("bench.mp4");
    QProcess make;
    make.start("ffmpeg", {"-y", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                          QString("testsrc2=size=1920x1080:rate=%1").arg(kFps), "-f", "lavfi", "-i",
                          "sine=frequency=440:sample_rate=48000", "-t", QString::number(kSeconds), "-c:v",
                          "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2", clip});
    if (!make.waitForFinished(300000) || make.exitCode() != 0) {
        fprintf(stderr, "could not make the clip\n");
        return 1;
    }
    const long long due = kSeconds * kFps;

    // The editor's view, then ffplay twice, then the view again: a load on
    // the shared machine that grows or falls during the run weighs on both
    // sides alike.
    RenderView view;
    view.resize(kViewWidth, kViewHeight);
    view.show();
    Round ours;
    Round theirs;
    for (int i = 0; i < kRounds; ++i) {
        const bool oursFirst = i % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            const bool editor = (side == 0) == oursFirst;
            Round r = editor ? playInView(view, clip.toStdString()) : playInFfplay(clip, due, peerEnv);
            if (!r.ok)
                return 1;
            if (editor)
                printf("editor view: %lld of %lld pictures displayed (%lld decoded), %.2f s CPU over %.1f s\n", r.shown,
                       due, r.decoded, r.cpu, r.wall);
            else
                printf("ffplay:      %lld of %lld pictures displayed (%lld decoded), %.2f s CPU over %.1f s\n", r.shown,
                       due, r.decoded, r.cpu, r.wall);
            (editor ? ours : theirs).add(r);
        }
    }
    printf("editor view: %lld pictures displayed, %.2f ms CPU per picture; %lld decoded, %.2f ms CPU per decoded "
           "picture\n",
           ours.shown, ours.cpuPerPicture(), ours.decoded, ours.cpuPerDecoded());
    printf("ffplay:      %lld pictures displayed, %.2f ms CPU per picture; %lld decoded, %.2f ms CPU per decoded "
           "picture\n",
           theirs.shown, theirs.cpuPerPicture(), theirs.decoded, theirs.cpuPerDecoded());
    if (ours.shown > 0 && theirs.shown > 0)
        printf("ratio (editor / ffplay) of CPU per picture displayed: %.2f; per picture decoded: %.2f\n",
               ours.cpuPerPicture() / theirs.cpuPerPicture(), ours.cpuPerDecoded() / theirs.cpuPerDecoded());
    // For comparison only: ffplay given the same rasteriser threads the
    // view sets for itself (twice).
    QProcessEnvironment sameEnv = peerEnv;
    sameEnv.insert(RenderView::kSoftwareRasterThreadsVariable,
                   QString::fromLocal8Bit(qgetenv(RenderView::kSoftwareRasterThreadsVariable)));
    Round same;
    for (int i = 0; i < 2; ++i) {
        const Round r = playInFfplay(clip, due, sameEnv);
        if (!r.ok)
            return 1;
        same.add(r);
    }
    if (ours.shown > 0 && same.shown > 0)
        printf("ffplay with %s=%s: %lld pictures displayed, %.2f ms CPU per picture (%.2f per decoded); ratio %.2f "
               "(%.2f per decoded)\n",
               RenderView::kSoftwareRasterThreadsVariable, qgetenv(RenderView::kSoftwareRasterThreadsVariable).constData(),
               same.shown, same.cpuPerPicture(), same.cpuPerDecoded(), ours.cpuPerPicture() / same.cpuPerPicture(),
               ours.cpuPerDecoded() / same.cpuPerDecoded());
    return 0;
}
