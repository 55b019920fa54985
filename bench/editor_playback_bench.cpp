// Playback of a 1920x1080 60 fps H.264 clip with AAC sound for 20 s in the
// editor's video view, against ffplay playing the same clip in the same run:
// CPU time per displayed picture, and pictures displayed of those due.
// Run under an X server with GL (the test session's Xvfb) and a sound
// server: bash -c 'source scripts/test-session.sh; build/tree/bench/editor_playback_bench'
#include "common/FunctionTransfer.h"
#include "player/VideoPlayer.h"
#include "view/RenderView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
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

} // namespace

int main(int argc, char** argv)
{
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

    // The editor's view.
    RenderView view;
    view.resize(kViewWidth, kViewHeight);
    view.show();
    ViewFeeder feeder(&view);
    VideoPlayer player;
    player.setVideoPlayerCallBack(&feeder);
    if (!player.startPlay(clip.toStdString(), true)
        || !waitUntil([&]() { return feeder.state == Paused || feeder.failed; }, 20000) || feeder.failed) {
        fprintf(stderr, "the player did not open the clip\n");
        return 1;
    }
    const long long paintedBefore = view.PaintedFrames();
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer wall;
    wall.start();
    player.play();
    waitUntil([&]() { return feeder.state == Stopped; }, (kSeconds + 30) * 1000);
    const double ourWall = wall.elapsed() / 1000.0;
    const double ourCpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    player.stop(true);
    const long long painted = view.PaintedFrames() - paintedBefore;

    // ffplay, same clip, same window size.
    const double childBefore = cpuSeconds(RUSAGE_CHILDREN);
    QProcess ffplay;
    ffplay.setProcessChannelMode(QProcess::SeparateChannels);
    wall.restart();
    ffplay.start("ffplay", {"-autoexit", "-stats", "-loglevel", "info", "-x", QString::number(kViewWidth), "-y",
                            QString::number(kViewHeight), clip});
    if (!ffplay.waitForFinished((kSeconds + 60) * 1000)) {
        fprintf(stderr, "ffplay did not finish\n");
        ffplay.kill();
        ffplay.waitForFinished();
        return 1;
    }
    const double ffWall = wall.elapsed() / 1000.0;
    const double ffCpu = cpuSeconds(RUSAGE_CHILDREN) - childBefore;
    // ffplay's status line counts the pictures it dropped ("fd=").
    const QString err = QString::fromUtf8(ffplay.readAllStandardError());
    long long ffDropped = -1;
    auto it = QRegularExpression("fd=\\s*(\\d+)").globalMatch(err);
    while (it.hasNext())
        ffDropped = it.next().captured(1).toLongLong();
    const long long ffShown = ffDropped < 0 ? -1 : due - ffDropped;

    printf("editor view: %lld of %lld pictures displayed (%lld decoded), %.2f s CPU over %.1f s, %.2f ms CPU per picture\n",
           painted, due, feeder.decoded.load(), ourCpu, ourWall, painted ? ourCpu * 1000 / painted : 0.0);
    printf("ffplay:      %lld of %lld pictures displayed, %.2f s CPU over %.1f s, %.2f ms CPU per picture\n",
           ffShown, due, ffCpu, ffWall, ffShown > 0 ? ffCpu * 1000 / ffShown : 0.0);
    if (painted && ffShown > 0)
        printf("ratio (editor / ffplay) of CPU per picture: %.2f\n", (ourCpu / painted) / (ffCpu / ffShown));
    return 0;
}
