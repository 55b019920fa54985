// The whole recording through the program against the ffmpeg program, in
// one run: the built recorder from build/tree (or the one PX_BENCH_RECORDER
// names, to set two builds side by side), started and stopped with its
// hot key once it is ready (its sound sources up and settled), records the
// full 1920x1080 screen and both sound sources (the system-sound sink and
// the microphone); the ffmpeg program records the same screen and the same
// two sources with the recorder's x264 settings, once before the recorder
// and once after it, so that a load that rises or falls during the row
// weighs on both sides alike (each ratio is printed). The screen shows a
// numbered pattern (PxNumberedPattern.h) at twice the row's rate, so that
// each picture a recording keeps reads as the number the screen showed;
// during every recording a window flashes white (below the pattern's
// number) while a beep goes into the sink at the same instant.
// Rows: 30 and 60 fps with the webcam off on both sides, 60 fps with one
// busy process per core, and 30 fps with the webcam on ("30cam": the test
// camera in the recorder, the same generated picture at the same size
// laid over the screen by the ffmpeg program at the recorder's webcam
// window's size, read at its own rate and stamped as it arrives).
// The ffmpeg program is set to keep every frame it can (ffmpeg_peer.h):
// it records the two sources as one sound input, mixed by the sound server
// (kPeerMix).
// Printed per row, for each side: its CPU seconds over the recording and
// per distinct picture; distinct pictures (different numbers read) against
// the file's own length times the rate, with the pictures that repeat the
// one before and those that do not read; peak memory (its ratio only where
// both sides kept the same pictures, within kSameFramesShare); the first
// frame: from the start key being sent to the X server (the ffmpeg program:
// from its start) until the screen showed the number after the file's
// first, so at the latest that picture was taken; the file's end: when the
// screen showed its last picture's number, against the stop key; the GUI
// thread's worst lateness during the start and the stop, and how long a
// real click waited for its handler meanwhile (clicks of a button no widget
// answers onto the recorder's windows, input_prober.h, for the span the
// recorder watches); the frames the recorder dropped and where, and the
// flash-to-beep offset in each file: flash k against beep k less the beep
// player's queue at that beep, the first pair (the flash window's first
// show) printed but left out of the median and the spread.
// Needs the test session (scripts/bench.sh). Run by hand:
//   build/tree/bench/whole_recording_bench [seconds] [rows: 30,60,60load,30cam]
#include "bench_process.h"
#include "fake_keys.h"
#include "ffmpeg_peer.h"
#include "input_prober.h"
#include "PxNumberedPattern.h"
#include "recorder_home.h"

#include <pulse/simple.h>
#include <signal.h>
#include <time.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

// The recorder's start and stop hot key: super+ctrl+z.
const std::vector<xcb_keysym_t> kStartStop = {0xffeb, 0xffe3, 'z'};
// The recorder's own encoder settings (settings "Quality" original, the
// fixed bit rate, two-second key frames), given to the ffmpeg program too.
const int kVideoBitRate = 1280000;
const int kQualityOriginal = 100;
const int kAudioRate = 48000;
// A flash every kFlashEveryMs from kFirstFlashMs after the first frame.
const int kFirstFlashMs = 2000;
const int kFlashEveryMs = 2500;
const int kFlashMs = 200;
const int kBeepMs = 150;
const int kBeepHz = 1000;
// A frame whose mean luma passes this is the flash (the pattern's is
// about 100, a flash over all but its number's band about 215).
const double kFlashLuma = 180.0;
// The beep player writes blocks this long: shorter keeps its queue, and so
// the delay to the sink, short.
const int kBlockMs = 5;
// The sink the two sources are mixed into for it, and the delay of each
// loopback into it (added to its flash-to-beep offset): given two sound
// inputs the program waited on the slower and lost its screen's pictures
// (a fifth to two thirds of them, from one run to the next).
const char kPeerMix[] = "peer_mix";
const int kLoopbackMs = 20;
// Both sides kept the same pictures when their distinct counts differ by
// no more than this share: only then is peak memory compared.
const double kSameFramesShare = 0.02;
// The recorder's test camera: the size the recorder opens it at (the
// largest it offers) and its rate.
const int kCameraWidth = 1920;
const int kCameraHeight = 1080;
const int kCameraRate = 30;
// The width the ffmpeg program lays the camera picture over the screen at:
// the recorder's webcam window, a quarter of the recorded region's width.
const int kCameraShownWidth = 1920 / 4;
// How long the recorder watches its GUI thread after a key (its probe's
// span), and so how long the clicks go on.
const int kWatchMs = 6000;

double now_s()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Runs the event loop for ms, so that windows paint and timers fire.
void pump(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Silence into the system-sound sink, a beep when asked.
class Beeper
{
public:
    bool start()
    {
        pa_sample_spec pcm;
        pcm.format = PA_SAMPLE_S16LE;
        pcm.rate = kAudioRate;
        pcm.channels = 2;
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(20000, &pcm));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        int error = 0;
        // The default sink: where the system's own sounds go, and so the
        // sink the recorder's system-sound device follows.
        m_pa = pa_simple_new(nullptr, "whole_recording_bench", PA_STREAM_PLAYBACK, nullptr, "beeps", &pcm,
                             nullptr, &attr, &error);
        if (!m_pa)
            return false;
        m_thread = std::thread([this] { loop(); });
        return true;
    }

    ~Beeper()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_pa)
            pa_simple_free(m_pa);
    }

    // Queues a beep; returns how long until it reaches the sink, in ms.
    int beep()
    {
        m_beep = true;
        return int(m_latencyUs.load() / 1000);
    }

private:
    void loop()
    {
        const int frames = kAudioRate * kBlockMs / 1000;
        std::vector<int16_t> block(size_t(frames) * 2);
        int beepLeft = 0;
        long long phase = 0;
        while (!m_stop) {
            if (m_beep.exchange(false))
                beepLeft = kAudioRate * kBeepMs / 1000;
            for (int i = 0; i < frames; ++i) {
                int16_t v = 0;
                if (beepLeft > 0) {
                    v = int16_t(16000 * std::sin(2 * M_PI * kBeepHz * double(phase++) / kAudioRate));
                    --beepLeft;
                }
                block[size_t(i) * 2] = block[size_t(i) * 2 + 1] = v;
            }
            int error = 0;
            if (pa_simple_write(m_pa, block.data(), block.size() * sizeof(int16_t), &error) < 0)
                break;
            const pa_usec_t latency = pa_simple_get_latency(m_pa, &error);
            if (latency != pa_usec_t(-1))
                m_latencyUs = (long long)latency;
        }
    }

    pa_simple* m_pa = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_beep{false};
    std::atomic<long long> m_latencyUs{0};
};

// A white window over the whole screen, above everything, when flashing.
class Flasher
{
public:
    Flasher()
    {
        m_window.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
                                | Qt::WindowStaysOnTopHint | Qt::Tool);
        m_window.setAutoFillBackground(true);
        QPalette p = m_window.palette();
        p.setColor(QPalette::Window, Qt::white);
        m_window.setPalette(p);
        // The pattern's number stays readable through a flash.
        m_window.setGeometry(0, PxTest::kPatternBand, 1920, 1080 - PxTest::kPatternBand);
    }

    // The beep is queued and the window shown at the same instant; the
    // beep reaches the sink after the player's own queue (as the sound
    // server reports it), which is returned to be taken out.
    int flash(Beeper& beeper)
    {
        m_lastQueueMs = beeper.beep();
        m_window.show();
        m_window.raise();
        QTimer::singleShot(kFlashMs, &m_window, [this] { m_window.hide(); });
        return m_lastQueueMs;
    }

    int m_lastQueueMs = 0;

private:
    QWidget m_window;
};

// Fires the flashes at their times after a start, while a recording runs.
struct FlashPlan
{
    double first = -1;
    int done = 0;
    std::vector<int> queue_ms;
    void poll(Flasher& flasher, Beeper& beeper)
    {
        if (first < 0)
            return;
        if (now_s() >= first + (kFirstFlashMs + done * kFlashEveryMs) / 1000.0) {
            queue_ms.push_back(flasher.flash(beeper));
            ++done;
        }
    }
};

struct Offsets
{
    int flashes = 0, beeps = 0;
    int pairs = 0;
    double first_ms = 0;
    double median_ms = 0, min_ms = 0, max_ms = 0;
};

// Flash and beep onsets in a file: flash k's first white frame against the
// end of the silence before beep k, less the player's queue at beep k.
// Positive: sound later.
Offsets measure_offsets(const QString& path, bool anchored, const std::vector<int>& queue_ms)
{
    Offsets o;
    // Filter options take no spaces: the figures go beside the file, in the
    // run's own folder.
    const QString v = path + ".luma", a = path + ".sound";
    bench::run({"ffmpeg", "-nostdin", "-loglevel", "error", "-copyts", "-i", path.toStdString(), "-vf",
                "signalstats,metadata=mode=print:key=lavfi.signalstats.YAVG:file=" + v.toStdString(), "-af",
                "silencedetect=n=-40dB:d=0.3,ametadata=mode=print:file=" + a.toStdString(), "-f", "null", "-"});
    std::vector<double> flashes, beeps;
    double first_picture = -1;
    {
        QFile f(v);
        f.open(QIODevice::ReadOnly);
        double pts = 0, last = 0;
        const QRegularExpression ptsRe("pts_time:([-0-9.e]+)");
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QRegularExpressionMatch m = ptsRe.match(QString::fromUtf8(line));
            if (m.hasMatch()) {
                pts = m.captured(1).toDouble();
                if (first_picture < 0)
                    first_picture = pts;
            }
            else if (line.startsWith("lavfi.signalstats.YAVG=")) {
                const double y = line.mid(23).toDouble();
                if (y > kFlashLuma && last <= kFlashLuma)
                    flashes.push_back(pts);
                last = y;
            }
        }
    }
    {
        QFile f(a);
        f.open(QIODevice::ReadOnly);
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("lavfi.silence_end="))
                beeps.push_back(line.mid(18).toDouble());
    }
    QFile::remove(v);
    QFile::remove(a);
    o.flashes = int(flashes.size());
    o.beeps = int(beeps.size());
    // Flash k with beep k: a beep late by more than half the flashes'
    // period would pair with the next flash by distance. The sound is
    // never dropped, so the beeps come in order from the first. Where the
    // plan started at the file's first picture (the recorder's), a flash
    // whose pictures were all dropped would shift the count, so each flash
    // takes its number from its time after that picture; the ffmpeg
    // program reports its first picture long after taking it, and its
    // flashes are counted in order.
    std::vector<double> d;
    for (size_t i = 0; i < flashes.size(); ++i) {
        const double t = flashes[i];
        const long k = anchored
            ? std::lround((t - first_picture - kFirstFlashMs / 1000.0) / (kFlashEveryMs / 1000.0))
            : long(i);
        if (k < 0 || size_t(k) >= beeps.size())
            continue;
        const double queued = size_t(k) < queue_ms.size() ? queue_ms[size_t(k)] : 0;
        // The flash window's first show comes late: printed, not counted.
        if (k == 0)
            o.first_ms = (beeps[0] - t) * 1000 - queued;
        else
            d.push_back((beeps[size_t(k)] - t) * 1000 - queued);
    }
    o.pairs = int(d.size());
    if (d.empty())
        return o;
    std::sort(d.begin(), d.end());
    o.min_ms = d.front();
    o.max_ms = d.back();
    o.median_ms = d.size() % 2 ? d[d.size() / 2] : (d[d.size() / 2 - 1] + d[d.size() / 2]) / 2;
    return o;
}

struct Figures
{
    double cpu = 0;
    PxTest::SeenPictures seen;
    int due = 0;
    double peak_mb = 0;
    double first_ms = -1;
    // The load average before the recording, and the CPU time the host
    // took from the machine's cores during it.
    double load = -1;
    double stolen_ms = 0;
    // The file's last picture against the stop key: from when the screen
    // showed its number until it showed the next.
    double end_from_ms = 0, end_to_ms = 0;
    bool ends = false;
    int dup = 0, drop = 0;
    QString late_start, late_stop, input_start, input_stop, frame_line;
    int clicks_start = 0, clicks_stop = 0;
    Offsets offsets;
};

QString pactl(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The ffmpeg program's sound: the two sources mixed into a sink of its own
// by a loopback from each. Returns the modules to unload.
QStringList load_peer_mix()
{
    const QString sink = pactl({"get-default-sink"});
    const QString source = pactl({"get-default-source"});
    const QString latency = QStringLiteral("latency_msec=%1").arg(kLoopbackMs);
    const QString into = QStringLiteral("sink=") + kPeerMix;
    return {pactl({"load-module", "module-null-sink", QStringLiteral("sink_name=") + kPeerMix, "rate=48000",
                   "channels=2"}),
            pactl({"load-module", "module-loopback", "source=" + sink + ".monitor", into, latency}),
            pactl({"load-module", "module-loopback", "source=" + source, into, latency})};
}

// When the screen showed picture n's number, and when it showed the next
// (or would have, at the pattern's rate).
double shown_at(const std::map<int, double>& shown, int n)
{
    const auto it = shown.find(n);
    return it == shown.end() ? -1 : it->second;
}

double next_shown_at(const std::map<int, double>& shown, int n, int rate)
{
    const auto next = shown.find(n + 1);
    if (next != shown.end())
        return next->second;
    const double at = shown_at(shown, n);
    return at < 0 ? -1 : at + 1.0 / rate;
}

// The pictures a file kept, and when its first was taken at the latest
// against the given start.
void read_file(Figures& f, const std::string& path, int fps, const std::string& pattern_log, int rate,
               double started)
{
    f.seen = PxTest::read_pictures(path, fps);
    f.due = int(std::lround(f.seen.length_s * fps));
    const std::map<int, double> shown = PxTest::read_pattern_log(pattern_log);
    if (f.seen.first >= 0) {
        const double by = next_shown_at(shown, f.seen.first, rate);
        if (by > 0)
            f.first_ms = (by - started) * 1000;
    }
}

QStringList files_below(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// The recorder's log lines, each "<seconds since boot> <message>".
QStringList log_lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The recorder's probe lines, each logged when its watch ends.
const char kTimerLine[] = "GUI thread late by";
const char kInputLine[] = "input handled at most";

// The first line holding text (and also, when given, more).
QString find_line(const QString& log, const QString& text, const QString& more = QString(), double* at = nullptr)
{
    for (const QString& line : log_lines(log))
        if (line.contains(text) && (more.isEmpty() || line.contains(more))) {
            if (at)
                *at = line.section(' ', 0, 0, QString::SectionSkipEmpty).toDouble();
            return line.section(' ', 1, -1, QString::SectionSkipEmpty);
        }
    return QString();
}

// The recorder's sound streams (PulseAudio source outputs of its process),
// as one text to compare.
QString sound_streams(qint64 pid)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
    pactl.waitForFinished(5000);
    QProcess full;
    full.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("source-outputs")});
    full.waitForFinished(5000);
    // Each block "Source Output #N" ... application.process.id = "PID".
    QStringList ours;
    QString current;
    for (const QString& line : QString::fromUtf8(full.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QLatin1String("Source Output #")))
            current = line.mid(15).trimmed();
        else if (line.contains(QStringLiteral("application.process.id = \"%1\"").arg(pid)))
            ours << current;
    }
    return ours.join(',');
}

// Ready: the recorder's sound streams are there and none has come or gone
// for kSettledMs (the sound sources restart once after the view shows).
bool wait_until_ready(qint64 pid)
{
    const int kSettledMs = 2000;
    const double until = now_s() + 30;
    QString last;
    double since = now_s();
    while (now_s() < until) {
        const QString streams = sound_streams(pid);
        if (streams != last) {
            last = streams;
            since = now_s();
        } else if (!streams.isEmpty() && now_s() - since >= kSettledMs / 1000.0) {
            return true;
        }
        pump(100);
    }
    return false;
}

Figures record_with_recorder(const QString& folder, int fps, bool webcam, int seconds, Flasher& flasher,
                             const std::string& pattern_log, int rate)
{
    Figures f;
    bench::FakeKeys keys;
    if (!keys.ok()) {
        std::printf("recorder: no X connection for the keys\n");
        return f;
    }
    const QString home = folder + QStringLiteral("/home_%1").arg(fps);
    QProcessEnvironment env = bench::recorder_home(
        home, {{"cache/setting/setting.ini",
                QStringLiteral("[General]\nDisable_Countdown=true\n\n[Video]\nFrame_Rate=%1\n").arg(fps).toUtf8()},
               {"cache/setting/record.ini",
                QStringLiteral("[Webcam]\nSwitch_On=%1\n").arg(webcam ? "true" : "false").toUtf8()},
               {"record/game.ini", "[General]\nShowGuid=true\n"}});
    const QString log = folder + QStringLiteral("/recorder_%1.log").arg(fps);
    env.insert("XDG_RUNTIME_DIR", home);
    env.insert("QT_MESSAGE_PATTERN", "%{time boot} %{message}");
    QProcess recorder;
    recorder.setProcessEnvironment(env);
    recorder.setStandardOutputFile(log);
    recorder.setStandardErrorFile(log);
    const QByteArray other = qgetenv("PX_BENCH_RECORDER");
    recorder.start(other.isEmpty() ? QStringLiteral(PX_TREE_DIR "/bin/recorder") : QString::fromLocal8Bit(other),
                   QStringList());
    if (!recorder.waitForStarted()) {
        std::printf("recorder: does not start\n");
        return f;
    }
    const qint64 pid = recorder.processId();
    const std::string pidText = std::to_string(pid);
    for (int i = 0; i < 150; ++i) {
        const std::string out = (folder + "/search").toStdString();
        bench::run({"xdotool", "search", "--onlyvisible", "--pid", pidText}, out.c_str());
        if (QFileInfo(QString::fromStdString(out)).size() > 0)
            break;
        pump(200);
    }
    // The hot keys are registered a moment after the view shows; the sound
    // sources restart once after it. The beeps start once the recorder has
    // set up its system-sound device.
    pump(2500);
    if (!wait_until_ready(pid))
        std::printf("recorder: its sound streams do not settle\n");
    Beeper beeper;
    if (!beeper.start())
        std::printf("recorder: the default sink does not open\n");

    f.load = bench::load_average();
    const double stolen0 = bench::stolen_ms();
    const double cpu0 = bench::process_cpu_seconds(pid_t(pid));
    bench::InputProber prober;
    prober.start(pid_t(pid), kWatchMs);
    const double pressed = keys.press(kStartStop);
    FlashPlan plan;
    double first = -1;
    while (now_s() < pressed + 10 && find_line(log, "first video frame written", QString(), &first).isEmpty())
        pump(5);
    if (first < 0) {
        std::printf("recorder: no first frame\n");
        recorder.kill();
        recorder.waitForFinished();
        return f;
    }
    plan.first = first;
    while (now_s() < first + seconds) {
        plan.poll(flasher, beeper);
        pump(2);
    }
    prober.stop();
    f.clicks_start = prober.clicks();
    prober.start(pid_t(pid), kWatchMs);
    const double stopped = keys.press(kStartStop);
    const QString out = home + "/Videos/Vorn Screen Recorder/Recording/video";
    QString file;
    while (now_s() < stopped + 30 && file.isEmpty()) {
        pump(50);
        const QStringList files = files_below(out);
        if (!files.isEmpty())
            file = files.first();
    }
    // From the hot key until the file is in the output folder.
    f.cpu = bench::process_cpu_seconds(pid_t(pid)) - cpu0;
    // The stop's lateness is logged when its watch ends.
    while (now_s() < stopped + 15 && find_line(log, kInputLine, "during the stop").isEmpty())
        pump(50);
    prober.stop();
    f.clicks_stop = prober.clicks();
    f.stolen_ms = bench::stolen_ms() - stolen0;
    f.peak_mb = bench::peak_rss_mb(QStringLiteral("/proc/%1/status").arg(pid).toStdString());
    f.late_start = find_line(log, kTimerLine, "during the start");
    f.late_stop = find_line(log, kTimerLine, "during the stop");
    f.input_start = find_line(log, kInputLine, "during the start");
    f.input_stop = find_line(log, kInputLine, "during the stop");
    f.frame_line = find_line(log, "video frames:");
    recorder.terminate();
    if (!recorder.waitForFinished(10000)) {
        recorder.kill();
        recorder.waitForFinished();
    }
    if (file.isEmpty()) {
        std::printf("recorder: no file\n");
        return f;
    }
    read_file(f, file.toStdString(), fps, pattern_log, rate, pressed);
    const std::map<int, double> shown = PxTest::read_pattern_log(pattern_log);
    if (f.seen.last >= 0 && shown_at(shown, f.seen.last) > 0) {
        f.ends = true;
        f.end_from_ms = (shown_at(shown, f.seen.last) - stopped) * 1000;
        f.end_to_ms = (next_shown_at(shown, f.seen.last, rate) - stopped) * 1000;
    }
    f.offsets = measure_offsets(file, true, plan.queue_ms);
    return f;
}

Figures record_with_program(const QString& folder, const QString& name, int fps, bool webcam, int seconds,
                            Flasher& flasher, const std::string& pattern_log, int rate)
{
    Figures f;
    f.load = bench::load_average();
    const double stolen0 = bench::stolen_ms();
    Beeper beeper;
    if (!beeper.start())
        std::printf("ffmpeg: the default sink does not open\n");
    // The recorder's two sources, the system sound and the microphone, as
    // the sound server mixes them (see kPeerMix).
    bench::PeerRecording r(fps, seconds, kVideoBitRate, kQualityOriginal, kAudioRate, std::string(kPeerMix) + ".monitor",
                           (folder + QStringLiteral("/%1_%2.mp4").arg(name).arg(fps)).toStdString());
    if (webcam) {
        // The recorder's test camera, generated alike at its size and paced
        // as it is (a realtime filter behind the generator), over the
        // corner at the webcam window's size; stamped by the clock on
        // arrival, as the screen and the sound are, so that the overlay
        // pairs pictures of one instant.
        r.more_inputs = {"-thread_queue_size", "64", "-use_wallclock_as_timestamps", "1", "-f", "lavfi", "-i",
                         "testsrc2=size=" + std::to_string(kCameraWidth) + "x" + std::to_string(kCameraHeight)
                             + ":rate=" + std::to_string(kCameraRate) + ",realtime"};
        r.graph = "[2:v]scale=" + std::to_string(kCameraShownWidth) + ":-2[cam];[0:v][cam]overlay=W-w-20:H-h-20[v]";
        r.video = "[v]";
    }
    const std::vector<std::string> args = bench::peer_args(r);
    const std::string& path = r.path;
    const std::string& progress = r.progress;
    std::remove(progress.c_str());
    const double start = now_s();
    const pid_t pid = bench::spawn(args);
    if (pid < 0) {
        std::printf("ffmpeg: does not start\n");
        return f;
    }
    FlashPlan plan;
    int status = 0;
    rusage usage;
    memset(&usage, 0, sizeof(usage));
    const std::string child_status = "/proc/" + std::to_string(pid) + "/status";
    while (true) {
        f.peak_mb = std::max(f.peak_mb, bench::peak_rss_mb(child_status));
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
            break;
        if (plan.first < 0 && bench::progress_has_frame(progress))
            plan.first = now_s();
        plan.poll(flasher, beeper);
        pump(2);
    }
    f.stolen_ms = bench::stolen_ms() - stolen0;
    bench::progress_dup_drop(progress, f.dup, f.drop);
    std::remove(progress.c_str());
    f.cpu = bench::cpu_seconds(usage);
    read_file(f, path, fps, pattern_log, rate, start);
    f.offsets = measure_offsets(QString::fromStdString(path), false, plan.queue_ms);
    return f;
}

void print(const char* who, const Figures& f, int fps)
{
    const PxTest::SeenPictures& s = f.seen;
    std::printf("  %-14s cpu %6.2f s  %.2f ms/distinct picture  distinct %d of %d (%.1f %%; repeats %d, unread %d)  "
                "peak %.0f MB  first frame by %.0f ms  (load average %.1f before it; %.0f ms of the cores' time "
                "taken by the host meanwhile)\n",
                who, f.cpu, s.distinct > 0 ? f.cpu * 1000.0 / s.distinct : 0.0, s.distinct, f.due,
                f.due > 0 ? 100.0 * s.distinct / f.due : 0.0, s.repeats, s.unread, f.peak_mb, f.first_ms, f.load,
                f.stolen_ms);
    if (f.ends)
        std::printf("           last picture on the screen from %+.0f to %+.0f ms of the stop key\n", f.end_from_ms,
                    f.end_to_ms);
    if (f.dup || f.drop)
        std::printf("           (the ffmpeg program's own count: repeated %d, dropped %d)\n", f.dup, f.drop);
    if (!f.late_start.isEmpty() || !f.late_stop.isEmpty())
        std::printf("           %s; %s\n", qPrintable(f.late_start), qPrintable(f.late_stop));
    if (!f.input_start.isEmpty() || !f.input_stop.isEmpty())
        std::printf("           %s, %d clicks sent; %s, %d clicks sent\n", qPrintable(f.input_start), f.clicks_start,
                    qPrintable(f.input_stop), f.clicks_stop);
    if (!f.frame_line.isEmpty())
        std::printf("           %s\n", qPrintable(f.frame_line));
    if (f.offsets.pairs > 0)
        std::printf("           flash to beep (player's queue taken out): %d flashes, %d beeps; first %+.0f ms; the %d "
                    "after it: median %+.0f ms, from %+.0f to %+.0f ms (spread %.0f ms, %.1f frames)\n",
                    f.offsets.flashes, f.offsets.beeps, f.offsets.first_ms, f.offsets.pairs, f.offsets.median_ms,
                    f.offsets.min_ms, f.offsets.max_ms, f.offsets.max_ms - f.offsets.min_ms,
                    (f.offsets.max_ms - f.offsets.min_ms) * fps / 1000.0);
    else
        std::printf("           flash to beep: %d flashes, %d beeps: no pair after the first\n", f.offsets.flashes,
                    f.offsets.beeps);
}

void print_ratios(const char* which, const Figures& ours, const Figures& theirs)
{
    const int a = ours.seen.distinct, b = theirs.seen.distinct;
    if (a <= 0 || b <= 0 || theirs.cpu <= 0)
        return;
    std::printf("  ratio recorder/ffmpeg %-6s cpu per distinct picture %.2f, distinct pictures %.3f, ", which,
                (ours.cpu / a) / (theirs.cpu / b), double(a) / b);
    if (std::abs(a - b) <= kSameFramesShare * b && theirs.peak_mb > 0)
        std::printf("peak memory %.2f\n", ours.peak_mb / theirs.peak_mb);
    else
        std::printf("peak memory not compared (the two kept different pictures)\n");
}

} // namespace

int main(int argc, char** argv)
{
    // The numbered pattern, as a program of its own: its repaints never
    // wait for the benchmark's loop.
    if (argc == 4 && std::string(argv[1]) == "--pattern") {
        QApplication app(argc, argv);
        PxTest::PatternWindow pattern(std::atoi(argv[2]), argv[3]);
        pattern.begin();
        return app.exec();
    }
    QApplication app(argc, argv);
    // Each figure as it comes, also into a file.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 15;
    const QStringList rows =
        QString::fromLatin1(argc > 2 ? argv[2] : "30,60,60load,30cam").split(',', Qt::SkipEmptyParts);
    char dir_template[] = "/tmp/whole_recording_bench.XXXXXX";
    const char* dir = mkdtemp(dir_template);
    if (!dir)
        return 1;
    const QString folder = QString::fromLocal8Bit(dir);
    const unsigned cores = std::thread::hardware_concurrency();
    std::printf("whole recording of %d s, 1920x1080, through the recorder's hot key against the ffmpeg program; "
                "%u cores\n", seconds, cores);

    Flasher flasher;
    const QStringList mix = load_peer_mix();
    for (int i = 0; i < rows.size(); ++i) {
        const QString& row = rows[i];
        const bool load = row.endsWith(QLatin1String("load"));
        const bool webcam = row.endsWith(QLatin1String("cam"));
        const int fps = row.left(row.size() - (load ? 4 : 0) - (webcam ? 3 : 0)).toInt();
        // A folder a row, a row given twice too: each side takes the file
        // it finds in its output folder.
        const QString rowFolder = folder + QStringLiteral("/%1-").arg(i + 1) + row;
        QDir().mkpath(rowFolder);
        // Twice the recording's rate: two pictures taken a frame apart
        // always show two numbers, whatever their phase.
        const int rate = 2 * fps;
        const std::string pattern_log = (rowFolder + "/pattern.log").toStdString();
        const pid_t pattern = bench::spawn({argv[0], "--pattern", std::to_string(rate), pattern_log});
        pump(1500);
        std::vector<pid_t> busy;
        if (load)
            for (unsigned i = 0; i < cores; ++i)
                busy.push_back(bench::spawn({"sh", "-c", "while :; do :; done"}));
        const double load1 = bench::load_average();
        std::printf("%d fps%s, webcam %s on both sides (load average %.1f before the row; the pattern at %d a "
                    "second):\n",
                    fps, load ? ", one busy process per core" : "", webcam ? "on" : "off", load1, rate);
        const Figures before = record_with_program(rowFolder, "ffmpeg_before", fps, webcam, seconds, flasher,
                                                   pattern_log, rate);
        const Figures ours = record_with_recorder(rowFolder, fps, webcam, seconds, flasher, pattern_log, rate);
        const Figures after = record_with_program(rowFolder, "ffmpeg_after", fps, webcam, seconds, flasher,
                                                  pattern_log, rate);
        for (pid_t pid : busy) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (pattern > 0) {
            kill(pattern, SIGKILL);
            waitpid(pattern, nullptr, 0);
        }
        print("recorder", ours, fps);
        print("ffmpeg before", before, fps);
        print("ffmpeg after", after, fps);
        print_ratios("before", ours, before);
        print_ratios("after", ours, after);
    }
    for (const QString& module : mix)
        pactl({"unload-module", module});
    std::printf("files in %s\n", qPrintable(folder));
    return 0;
}
