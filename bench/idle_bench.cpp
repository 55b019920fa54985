// The recorder at rest: the built program from build/tree (or the one
// PX_BENCH_RECORDER names), with a home of its own, its main view shown and
// its level meters running on the system sound and the microphone, no
// recording. Figures: the CPU time it takes over kMeasureSeconds, as a
// share of one core, from the scheduler's nanosecond counts of all its
// threads (those that came and went too), and the same for the peer doing
// the meters' capture job alone in the same run, once before the recorder
// and once after it: one parec program on each of the sources the
// recorder reads (the default sink's monitor and the default source),
// reading blocks of kPeerLatencyMs (25 blocks a second). The load average
// is printed beside each. The recorder's busiest threads are printed
// below, with how often each woke, to show where its time goes.
// Needs the test session (scripts/bench.sh). Run by hand:
//   build/tree/bench/idle_bench [seconds]
#include "bench_process.h"
#include "recorder_home.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

namespace {

constexpr int kMeasureSeconds = 30;
// The peer's block length: the meters are redrawn about 25 times a second.
constexpr int kPeerLatencyMs = 40;
// The recorder's streams are taken as settled once none has come or gone
// for this long (the sources restart once after the main view shows).
constexpr int kSettledMs = 3000;

double now_s()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QString run_text(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The source names the process's record streams read, one per stream, in
// the server's order; empty when it has none.
QStringList stream_sources(qint64 pid)
{
    std::map<QString, QString> sourceNames;
    for (const QString& line : run_text("pactl", {"list", "short", "sources"}).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        if (f.size() > 1)
            sourceNames[f.at(0)] = f.at(1);
    }
    QStringList ours;
    QString source;
    bool mine = false;
    auto flush = [&]() {
        if (mine && !source.isEmpty())
            ours << (sourceNames.count(source) ? sourceNames[source] : source);
        source.clear();
        mine = false;
    };
    for (const QString& raw : run_text("pactl", {"list", "source-outputs"}).split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith("Source Output #"))
            flush();
        else if (line.startsWith("Source:"))
            source = line.mid(7).trimmed();
        else if (line == QStringLiteral("application.process.id = \"%1\"").arg(pid))
            mine = true;
    }
    flush();
    return ours;
}

QString stream_ids(qint64 pid)
{
    QStringList ours;
    QString current;
    for (const QString& raw : run_text("pactl", {"list", "source-outputs"}).split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith("Source Output #"))
            current = line.mid(15);
        else if (line == QStringLiteral("application.process.id = \"%1\"").arg(pid))
            ours << current;
    }
    return ours.join(',');
}

struct ThreadTime
{
    QString name;
    double seconds = 0;
    // Times it was put on a core: each wake-up is one.
    long long slices = 0;
};

// CPU time of every live thread of a process, from the scheduler's
// nanosecond counters (the tick counts of /proc/PID/stat are too coarse
// for a process that is nearly idle).
std::map<QString, ThreadTime> thread_times(qint64 pid)
{
    std::map<QString, ThreadTime> out;
    const QString base = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile sched(base + "/" + tid + "/schedstat");
        QFile comm(base + "/" + tid + "/comm");
        if (!sched.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        ThreadTime t;
        t.name = QString::fromUtf8(comm.readAll()).trimmed();
        const QString stat = QString::fromLatin1(sched.readAll());
        t.seconds = stat.section(' ', 0, 0).toDouble() / 1e9;
        t.slices = stat.section(' ', 2, 2).toLongLong();
        out[tid] = t;
    }
    return out;
}

// The default sink's monitor and the default source: what the recorder's
// system sound and microphone follow.
QStringList default_sources()
{
    return {run_text("pactl", {"get-default-sink"}).trimmed() + ".monitor",
            run_text("pactl", {"get-default-source"}).trimmed()};
}

// The peer on those sources for seconds: its share of one core.
double peer_share(const QStringList& sources, int seconds)
{
    std::vector<pid_t> peers;
    for (const QString& source : sources)
        peers.push_back(bench::spawn({"parec", "--device=" + source.toStdString(),
                                      "--latency-msec=" + std::to_string(kPeerLatencyMs), "--format=float32le",
                                      "--rate=48000", "--channels=2"}));
    QThread::msleep(1000);
    std::vector<double> before;
    for (pid_t p : peers)
        before.push_back(bench::process_cpu_seconds_fine(p));
    const double start = now_s();
    QThread::msleep(unsigned(seconds) * 1000u);
    const double wall = now_s() - start;
    double used = 0;
    for (size_t i = 0; i < peers.size(); ++i)
        used += bench::process_cpu_seconds_fine(peers[i]) - before[i];
    for (pid_t p : peers) {
        kill(p, SIGTERM);
        waitpid(p, nullptr, 0);
    }
    return 100.0 * used / wall;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, std::atoi(argv[1])) : kMeasureSeconds;
    // The peer first, on the sources the recorder will read.
    const QStringList sources = default_sources();
    const double loadPeerBefore = bench::load_average();
    const double peerBeforePct = peer_share(sources, seconds);

    QTemporaryDir folder;
    // The first-start guide would cover the main view.
    const QProcessEnvironment env =
        bench::recorder_home(folder.path() + "/home", {{"record/game.ini", "[General]\nShowGuid=true\n"}});
    QProcess recorder;
    recorder.setProcessEnvironment(env);
    recorder.setStandardOutputFile(folder.path() + "/recorder.log");
    recorder.setStandardErrorFile(folder.path() + "/recorder.log");
    const QByteArray other = qgetenv("PX_BENCH_RECORDER");
    recorder.start(other.isEmpty() ? QStringLiteral(PX_TREE_DIR "/bin/recorder") : QString::fromLocal8Bit(other),
                   QStringList());
    if (!recorder.waitForStarted()) {
        std::printf("recorder: does not start\n");
        return 1;
    }
    const qint64 pid = recorder.processId();
    auto finish = [&recorder]() {
        recorder.terminate();
        if (!recorder.waitForFinished(10000)) {
            recorder.kill();
            recorder.waitForFinished();
        }
    };

    bool shown = false;
    for (int i = 0; i < 150 && !shown; ++i) {
        shown = !run_text("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)}).trimmed().isEmpty();
        if (!shown)
            QThread::msleep(200);
    }
    if (!shown) {
        std::printf("recorder: its main view does not show\n");
        finish();
        return 1;
    }
    // The meters run once the recorder's record streams are up and settled.
    QString last;
    double since = now_s();
    bool settled = false;
    for (const double until = now_s() + 60; now_s() < until && !settled;) {
        const QString ids = stream_ids(pid);
        if (ids != last) {
            last = ids;
            since = now_s();
        } else if (!ids.isEmpty() && now_s() - since >= kSettledMs / 1000.0) {
            settled = true;
        }
        QThread::msleep(200);
    }
    const QStringList read = stream_sources(pid);
    if (!settled || read.isEmpty()) {
        std::printf("recorder: its sound streams do not settle (%s)\n", qPrintable(last));
        finish();
        return 1;
    }

    const double loadOurs = bench::load_average();
    const std::map<QString, ThreadTime> before = thread_times(pid);
    const double processBefore = bench::process_cpu_seconds_fine(pid_t(pid));
    const double start = now_s();
    QThread::msleep(unsigned(seconds) * 1000u);
    const double wall = now_s() - start;
    const std::map<QString, ThreadTime> after = thread_times(pid);
    // The whole process: threads that came and went in between count too.
    const double ours = bench::process_cpu_seconds_fine(pid_t(pid)) - processBefore;
    const bool stillStreams = !stream_ids(pid).isEmpty();
    finish();

    // The peer again, after the recorder.
    const double loadPeerAfter = bench::load_average();
    const double peerAfterPct = peer_share(sources, seconds);

    // Where the time went, by the threads alive at the end (one that came
    // counts from zero; one that went is only in the total).
    std::vector<ThreadTime> busy;
    for (const auto& a : after) {
        const auto b = before.find(a.first);
        ThreadTime t = a.second;
        t.seconds -= b == before.end() ? 0 : b->second.seconds;
        t.slices -= b == before.end() ? 0 : b->second.slices;
        busy.push_back(t);
    }
    std::sort(busy.begin(), busy.end(), [](const ThreadTime& x, const ThreadTime& y) { return x.seconds > y.seconds; });
    long long wakeups = 0;
    for (const ThreadTime& t : busy)
        wakeups += t.slices;
    const double oursPct = 100.0 * ours / wall;
    std::printf("recorder at rest, main view shown, %d sound streams (%s), %.1f s%s\n", int(read.size()),
                qPrintable(read.join(", ")), wall, stillStreams ? "" : " (its streams were gone at the end)");
    QStringList sortedRead = read, sortedSources = sources;
    sortedRead.sort();
    sortedRead.removeDuplicates();
    sortedSources.sort();
    if (sortedRead != sortedSources)
        std::printf("(the peer read %s: not the recorder's sources)\n", qPrintable(sources.join(", ")));
    std::printf("recorder: %.3f %% of one core, all its threads (target 0.3 %%); %.1f wake-ups a second "
                "(load average %.1f before it)\n",
                oursPct, wakeups / wall, loadOurs);
    std::printf("parec peer, %d ms blocks on the same sources: %.3f %% of one core before the recorder (load "
                "average %.1f), %.3f %% after it (load average %.1f)\n",
                kPeerLatencyMs, peerBeforePct, loadPeerBefore, peerAfterPct, loadPeerAfter);
    std::printf("ratio recorder/peer: %.2f against the peer before, %.2f against the peer after\n",
                peerBeforePct > 0 ? oursPct / peerBeforePct : 0.0, peerAfterPct > 0 ? oursPct / peerAfterPct : 0.0);
    std::printf("busiest threads:");
    for (size_t i = 0; i < busy.size() && i < 8; ++i)
        std::printf(" %s %.3f %% (%.1f/s)%s", qPrintable(busy[i].name), 100.0 * busy[i].seconds / wall,
                    busy[i].slices / wall, i + 1 < std::min<size_t>(8, busy.size()) ? "," : "");
    std::printf("\n");
    return 0;
}
