// The recordings page on a folder of 1,000 recordings (500 short clips,
// 250 sound files, 250 screenshots), none of them read before: each file is
// written anew and dropped from the page cache, and no thumbnail is kept
// between runs. Figures: the time until the first rows show, until every
// count is right, until the list is complete; the longest time the GUI
// thread was kept from its own timer during scan and fill; how long a click
// on a filter button, posted every 250 ms during the load, waited for its
// answer. The peer is the ffmpeg program making one thumbnail (the eleventh
// frame) of a clip, per file, in the same run, before the page and after
// it (each ratio printed), with the load average beside each.
//
//   recordings_bench [--files N]   (needs a display: run under Xvfb)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <QAbstractButton>
#include <QMouseEvent>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "bench_process.h"
#include "recordings/RecordItem.h"
#include "recordings/RecordListPanel.h"
#include "settings/CSettingManager.h"

namespace {

// How long the count watch may still look after the list is complete.
constexpr int kCountsGraceMs = 2000;

bool ffmpeg(const QStringList& args)
{
    QProcess p;
    p.start("ffmpeg", QStringList { "-nostdin", "-y", "-loglevel", "error" } + args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Writes the file's pages out and drops them from the page cache, so that
// the page reads it from the disk as after a reboot.
void dropFromCache(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    QApplication app(argc, argv);
    int files = 1000;
    const QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == "--files")
        files = args.at(2).toInt();

    const QString out = home.path() + "/out";
    QDir().mkpath(out + "/video");
    QDir().mkpath(out + "/audio");
    QDir().mkpath(out + "/screenshot");
    const QString clip = home.path() + "/clip.mp4";
    if (!ffmpeg({ "-f", "lavfi", "-i", "testsrc=size=640x360:rate=25", "-t", "1", "-c:v", "mpeg4", clip })) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    QImage shot(1920, 1080, QImage::Format_RGB32);
    shot.fill(QColor(40, 90, 140));
    const QString png = home.path() + "/shot.png";
    shot.save(png);
    const QString tone = home.path() + "/tone.mp3";
    if (!ffmpeg({ "-f", "lavfi", "-i", "sine=frequency=440:duration=2", tone })) {
        std::fprintf(stderr, "ffmpeg could not make the sound file\n");
        return 1;
    }
    // Even positions clips, the others sound files and screenshots in turn.
    int counts[3] = { 0, 0, 0 };
    for (int i = 0; i < files; ++i) {
        const int type = i % 2 == 0 ? 0 : (i % 4 == 1 ? 1 : 2);
        static const char* const folders[] = { "video", "audio", "screenshot" };
        static const char* const suffixes[] = { "mp4", "mp3", "png" };
        const QString source = type == 0 ? clip : (type == 1 ? tone : png);
        const QString target = QStringLiteral("%1/%2/r%3.%4").arg(out, folders[type]).arg(i, 4, 10, QLatin1Char('0')).arg(suffixes[type]);
        QFile::copy(source, target);
        dropFromCache(target);
        ++counts[type];
    }

    // The peer: the ffmpeg program decoding to the eleventh frame and
    // scaling it to a thumbnail, one file at a time.
    auto peerMsPerFile = [&]() {
        const int peerFiles = 20;
        QElapsedTimer peer;
        peer.start();
        for (int i = 0; i < peerFiles; ++i)
            ffmpeg({ "-i", clip, "-vf", "select=eq(n\\,10),scale=64:36", "-frames:v", "1", home.path() + "/thumb.png" });
        return double(peer.elapsed()) / peerFiles;
    };
    const double loadPeerBefore = bench::load_average();
    const double peerBefore = peerMsPerFile();
    const double loadPage = bench::load_average();

    CSettingManager::getInstance()->SetOutputPath(out);
    RecordListPanel panel;
    panel.resize(960, 600);
    panel.show();

    // A timer that asks for every millisecond: its lateness is how long the
    // GUI thread was busy with something else.
    QElapsedTimer clock;
    qint64 last = -1;
    qint64 longestBlock = 0;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&]() {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            longestBlock = std::max(longestBlock, now - last);
        last = now;
    });

    qint64 firstRows = -1;
    qint64 complete = -1;
    QTimer firstWatch;
    firstWatch.setInterval(1);
    QObject::connect(&firstWatch, &QTimer::timeout, [&]() {
        if (firstRows < 0 && !panel.Rows().isEmpty() && panel.Rows().first()->isVisible())
            firstRows = clock.elapsed();
    });
    // A click on a filter button posted as the window system would, every
    // 250 ms of the load; its wait is the time until the button's handler
    // has run.
    qint64 longestClickWait = -1;
    int clicks = 0;
    qint64 clickPosted = -1;
    const int filterCycle[] = { RecordListPanel::FilterAudio, RecordListPanel::FilterVideo, RecordListPanel::FilterImage, RecordListPanel::FilterAll };
    for (int id = 0; id < 4; ++id) {
        QObject::connect(panel.FilterButton(id), &QAbstractButton::clicked, [&]() {
            if (clickPosted < 0)
                return;
            // Answered once the page's own handler, which runs after this
            // one, has returned to the event loop.
            QTimer::singleShot(0, [&]() {
                longestClickWait = std::max(longestClickWait, clock.elapsed() - clickPosted);
                clickPosted = -1;
            });
        });
    }
    QTimer clicker;
    clicker.setInterval(250);
    QObject::connect(&clicker, &QTimer::timeout, [&]() {
        if (clickPosted >= 0)
            return;
        QAbstractButton* button = panel.FilterButton(filterCycle[clicks++ % 4]);
        const QPointF centre = QRectF(button->rect()).center();
        clickPosted = clock.elapsed();
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    });

    // Every count right: the buttons show the numbers of files written.
    qint64 countsRight = -1;
    const QString audioText = QStringLiteral("(%1)").arg(counts[1]);
    QTimer countWatch;
    countWatch.setInterval(1);
    QObject::connect(&countWatch, &QTimer::timeout, [&]() {
        if (countsRight < 0 && panel.FilterButton(RecordListPanel::FilterAudio)->text().endsWith(audioText)
            && panel.FilterButton(RecordListPanel::FilterVideo)->text().endsWith(QStringLiteral("(%1)").arg(counts[0]))
            && panel.FilterButton(RecordListPanel::FilterImage)->text().endsWith(QStringLiteral("(%1)").arg(counts[2])))
            countsRight = clock.elapsed();
    });

    qint64 scanned = -1;
    QObject::connect(&panel, &RecordListPanel::SignalLoadFinished, [&]() { scanned = clock.elapsed(); });
    // The counts are written in the turn that ends the load: the watch
    // needs turns of its own after it before the program ends.
    QTimer lastCounts;
    lastCounts.setInterval(1);
    QElapsedTimer sinceComplete;
    QObject::connect(&lastCounts, &QTimer::timeout, [&]() {
        if (countsRight >= 0 || sinceComplete.elapsed() > kCountsGraceMs)
            app.quit();
    });
    QObject::connect(&panel, &RecordListPanel::SignalStopLoadList, [&]() {
        complete = clock.elapsed();
        // The clicks and the block watch count the load only.
        clicker.stop();
        watch.stop();
        sinceComplete.start();
        lastCounts.start();
    });
    QTimer::singleShot(0, [&]() {
        clock.start();
        watch.start();
        firstWatch.start();
        countWatch.start();
        clicker.start();
        panel.SlotRefreshRecordList();
    });
    QTimer::singleShot(600000, &app, &QApplication::quit);
    app.exec();

    const double loadPeerAfter = bench::load_average();
    const double peerAfter = peerMsPerFile();
    const double scanMsPerFile = complete > 0 ? double(complete) / files : -1;
    std::printf("recordings: %d files (%d clips, %d sound files, %d screenshots), %d rows\n", files, counts[0], counts[1], counts[2], int(panel.Rows().size()));
    std::printf("first rows shown: %lld ms (target 300 ms)\n", static_cast<long long>(firstRows));
    std::printf("every count right: %lld ms\n", static_cast<long long>(countsRight));
    std::printf("filter clicks during the load: %d, longest wait for the answer: %lld ms (target 100 ms)\n", clicks, static_cast<long long>(longestClickWait));
    std::printf("scan done: %lld ms; list complete: %lld ms (target 10000 ms)\n", static_cast<long long>(scanned), static_cast<long long>(complete));
    std::printf("longest GUI-thread block: %.1f ms (target 50 ms)\n", longestBlock / 1e6);
    std::printf("page: %.2f ms a file (load average %.1f before it); ffmpeg program, one thumbnail: %.1f ms a file "
                "before the page (load average %.1f), %.1f ms after it (load average %.1f); ratio %.3f and %.3f\n",
        scanMsPerFile, loadPage, peerBefore, loadPeerBefore, peerAfter, loadPeerAfter,
        peerBefore > 0 ? scanMsPerFile / peerBefore : 0.0, peerAfter > 0 ? scanMsPerFile / peerAfter : 0.0);
    return 0;
}
