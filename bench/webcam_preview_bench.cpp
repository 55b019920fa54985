// The webcam preview: the test camera at 1280x720, 30 fps, with the circle
// shape, into the webcam window for 15 s, against ffplay showing the same
// generated picture at the same window size in the same run, once before
// the webcam window and once after it (each ratio printed, with the load
// average beside each side): CPU time of the whole program per displayed
// picture (each side past its start-up), and pictures displayed of those
// due.
// Run in the test session (its Xvfb and PX_TEST_CAMERA=1):
// bash -c 'source scripts/test-session.sh; build/tree/bench/webcam_preview_bench'
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QProcess>
#include <QRegularExpression>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>

#include "bench_process.h"
#include "player_run.h"
#include "shell/RecordManager.h"
#include "webcam/YuvWidgetMac.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/panel/WebcamPanelHolder.h"

namespace {

constexpr int kSeconds = 15;
constexpr int kFps = 30;
constexpr int kEngineSeconds = 5;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The corner size the recording panel gives 720p frames on a full HD region.
constexpr int kViewWidth = 480;
constexpr int kViewHeight = 270;

double cpuSeconds(int who)
{
    rusage u;
    getrusage(who, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    long long paints = 0;
};

// Runs the event loop idle for that long: polling it would bill the
// benchmark's own spinning to the preview.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// ffplay's figures: its CPU after its start-up and the pictures it showed.
struct Peer
{
    bool ok = false;
    double cpu = 0;
    double startup_cpu = 0;
    long long shown = 0;
    double perPicture() const { return shown ? 1000.0 * cpu / double(shown) : 0.0; }
};

Peer runPeer()
{
    Peer p;
    // Its start-up left out, as the camera's is on the other side.
    const bench::PlayerRun ffplay = bench::run_player(
        {"-autoexit", "-stats", "-loglevel", "info", "-x", QString::number(kViewWidth), "-y",
         QString::number(kViewHeight), "-an", "-f", "lavfi", "-i",
         QString("testsrc2=size=%1x%2:rate=%3:duration=%4").arg(kWidth).arg(kHeight).arg(kFps).arg(kSeconds)},
        (kSeconds + 60) * 1000);
    p.ok = ffplay.ok;
    p.cpu = ffplay.cpu;
    p.startup_cpu = ffplay.startup_cpu;
    p.shown = kSeconds * kFps - ffplay.dropped;
    return p;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const double loadBefore = bench::load_average();
    const Peer before = runPeer();
    RecordManager manager;
    manager.InitMultiMedia();
    QList<QMap<QString, QVariant> > cameras;
    QMap<QString, QVariant> def;
    if (manager.GetWebcamDevices(cameras, def) == 0) {
        fprintf(stderr, "no camera: run in the test session (PX_TEST_CAMERA=1)\n");
        return 1;
    }

    WebcamPanelHolder holder;
    auto* panel = new WebcamPanel(true);
    panel->SetPanelMinimumSize(QSize(kWidth, kHeight));
    panel->resize(kViewWidth, kViewHeight);
    panel->StartDrawYUVData();
    holder.Reset(panel);
    panel->show();
    PaintCounter counter;
    panel->findChild<YuvWidgetMac*>()->installEventFilter(&counter);
    std::atomic<long long> delivered{0};
    QObject::connect(&manager, &MediaManager::SignalWebcamYUVData, &manager,
                     [&](const uint8_t* d, const uint8_t* m, int s, int w, int h, int t) {
                         ++delivered;
                         holder.Draw(d, m, s, w, h, t);
                     },
                     Qt::DirectConnection);
    QMap<QString, QVariant> options;
    options["input_name"] = cameras.first().value("name");
    options["rec_rect"] = QRect(0, 0, kWidth, kHeight);
    options["frame_rate"] = kFps;
    options["shape_code"] = 1;
    options["flip_code"] = 2;
    options["recognize_code"] = 0;
    options["background_path"] = QString();
    QSize size;
    if (manager.StartSampleWebcam(options, size) != 0) {
        fprintf(stderr, "the test camera did not start\n");
        return 1;
    }
    // Past the camera's start-up.
    spin(1500);
    const long long paintsBefore = counter.paints;
    const long long deliveredBefore = delivered.load();
    const double loadOurs = bench::load_average();
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer wall;
    wall.start();
    spin(kSeconds * 1000);
    const double ourCpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    const double ourWall = wall.elapsed() / 1000.0;
    const long long painted = counter.paints - paintsBefore;
    const long long got = delivered.load() - deliveredBefore;
    // The same camera with the window hidden: the frames are dropped at the
    // holder, so this is the engine's share.
    panel->hide();
    spin(500);
    const long long hiddenBefore = delivered.load();
    const double engineBefore = cpuSeconds(RUSAGE_SELF);
    spin(kEngineSeconds * 1000);
    const double engineCpu = cpuSeconds(RUSAGE_SELF) - engineBefore;
    const long long engineFrames = delivered.load() - hiddenBefore;
    QObject::disconnect(&manager, &MediaManager::SignalWebcamYUVData, nullptr, nullptr);
    holder.Reset();
    manager.StopSampleWebcam();

    const double loadAfter = bench::load_average();
    const Peer after = runPeer();
    if (!before.ok || !after.ok) {
        fprintf(stderr, "ffplay did not play to its end\n");
        return 1;
    }

    const long long due = kSeconds * kFps;
    printf("webcam window: %lld pictures painted, %lld frames delivered of %.0f due, %.2f s CPU over %.1f s, "
           "%.2f ms CPU per painted picture (load average %.1f before it)\n",
           painted, got, ourWall * kFps, ourCpu, ourWall, painted ? 1000.0 * ourCpu / painted : 0.0, loadOurs);
    printf("engine alone (window hidden): %lld frames, %.2f ms CPU per frame\n", engineFrames,
           engineFrames ? 1000.0 * engineCpu / engineFrames : 0.0);
    for (const Peer* p : {&before, &after})
        printf("ffplay %s: %lld of %lld pictures displayed, %.2f s CPU after its start-up (%.2f s before it), "
               "%.2f ms CPU per picture (load average %.1f before it)\n",
               p == &before ? "before" : "after ", p->shown, due, p->cpu, p->startup_cpu, p->perPicture(),
               p == &before ? loadBefore : loadAfter);
    for (const Peer* p : {&before, &after})
        if (painted && p->shown && p->cpu > 0)
            printf("ratio (webcam window / ffplay %s) of CPU per picture: %.2f\n", p == &before ? "before" : "after",
                   (ourCpu / painted) / p->perPicture() * 1000.0);
    return 0;
}
