// The recordings page on a folder of 1,000 recordings (500 short clips,
// 500 screenshots): the time until the first rows show, until the list is
// complete, and the longest time the GUI thread was kept from its own
// timer during scan and fill. The peer is the ffmpeg program making one
// thumbnail (the eleventh frame) of a clip, per file, in the same run.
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

#include <cstdio>

#include "recordings/RecordItem.h"
#include "recordings/RecordListPanel.h"
#include "settings/CSettingManager.h"

namespace {

bool ffmpeg(const QStringList& args)
{
    QProcess p;
    p.start("ffmpeg", QStringList { "-nostdin", "-y", "-loglevel", "error" } + args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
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
    for (int i = 0; i < files; ++i) {
        const bool video = i % 2 == 0;
        QFile::copy(video ? clip : png, QStringLiteral("%1/%2/r%3.%4").arg(out, video ? "video" : "screenshot").arg(i, 4, 10, QLatin1Char('0')).arg(video ? "mp4" : "png"));
    }

    // The peer: the ffmpeg program decoding to the eleventh frame and
    // scaling it to a thumbnail, one file at a time.
    const int peerFiles = 20;
    QElapsedTimer peer;
    peer.start();
    for (int i = 0; i < peerFiles; ++i)
        ffmpeg({ "-i", clip, "-vf", "select=eq(n\\,10),scale=64:36", "-frames:v", "1", home.path() + "/thumb.png" });
    const double peerMsPerFile = double(peer.elapsed()) / peerFiles;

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
    qint64 scanned = -1;
    QObject::connect(&panel, &RecordListPanel::SignalLoadFinished, [&]() { scanned = clock.elapsed(); });
    QObject::connect(&panel, &RecordListPanel::SignalStopLoadList, [&]() {
        complete = clock.elapsed();
        app.quit();
    });
    QTimer::singleShot(0, [&]() {
        clock.start();
        watch.start();
        firstWatch.start();
        panel.SlotRefreshRecordList();
    });
    QTimer::singleShot(600000, &app, &QApplication::quit);
    app.exec();

    const double scanMsPerFile = complete > 0 ? double(complete) / files : -1;
    std::printf("recordings: %d files (%d clips, %d screenshots), %d rows\n", files, (files + 1) / 2, files / 2, int(panel.Rows().size()));
    std::printf("first rows shown: %lld ms (target 300 ms)\n", static_cast<long long>(firstRows));
    std::printf("scan done: %lld ms; list complete: %lld ms (target 10000 ms)\n", static_cast<long long>(scanned), static_cast<long long>(complete));
    std::printf("longest GUI-thread block: %.1f ms (target 50 ms)\n", longestBlock / 1e6);
    std::printf("ffmpeg program, one thumbnail: %.1f ms a file; page: %.2f ms a file (ratio %.3f)\n",
        peerMsPerFile, scanMsPerFile, peerMsPerFile > 0 ? scanMsPerFile / peerMsPerFile : 0.0);
    return 0;
}
