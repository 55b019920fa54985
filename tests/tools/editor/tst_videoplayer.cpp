// The editor's player on real clips made by ffmpeg. Sound goes to SDL's disk
// driver, which takes it at a real device's pace without a sound server.
#include "EditorTestClips.h"
#include "PlayerEventLog.h"
#include "PxTestEnv.h"
#include "player/VideoPlayer.h"

#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

class TestVideoPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opens_paused_with_the_streams_in_use_data();
    void opens_paused_with_the_streams_in_use();
    void plays_to_the_end_data();
    void plays_to_the_end();
    void seek_while_paused_shows_exactly_one_frame();
    void clock_never_reads_before_a_seek_target_data();
    void clock_never_reads_before_a_seek_target();
    void unopenable_file_fails_then_stops();
    void sound_frame_larger_than_the_buffer_plays_to_the_end();
    void only_local_files_are_opened_data();
    void only_local_files_are_opened();
    void start_is_refused_unless_stopped();
    void stop_right_after_start_then_destroy();
    void screenshot_of_an_odd_sized_clip_matches_ffmpeg();
    void rotated_clip_is_turned_upright();
    void termination_signals_stay_the_programs();

private:
    std::unique_ptr<VideoPlayer> openPaused(PlayerEventLog& log, const QString& path, bool bVideo);

    QTemporaryDir m_dir;
    QString m_av;       // video and sound
    QString m_video;    // video only
    QString m_wav;      // sound only
    QString m_cover;    // sound with a cover picture, in .mp4
};

void TestVideoPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", m_dir.filePath("sdl-out.raw").toLocal8Bit());
    m_av = m_dir.filePath("av.mp4");
    m_video = m_dir.filePath("video.mkv");
    m_wav = m_dir.filePath("tone.wav");
    m_cover = m_dir.filePath("cover.mp4");
    QVERIFY(EditorTest::makeClip(m_av, 320, 240, 1.0, true));
    QVERIFY(EditorTest::makeClip(m_video, 320, 240, 1.0, false));
    QVERIFY(EditorTest::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", "1", m_wav}));
    QVERIFY(EditorTest::makeAudioWithCover(m_cover, 1.0));
}

std::unique_ptr<VideoPlayer> TestVideoPlayer::openPaused(PlayerEventLog& log, const QString& path, bool bVideo)
{
    auto player = std::make_unique<VideoPlayer>();
    player->setVideoPlayerCallBack(&log);
    if (!player->startPlay(path.toStdString(), bVideo))
        return nullptr;
    if (!QTest::qWaitFor([&]() { return log.lastStateIs(Paused) || log.lastStateIs(Stopped); }, 15000))
        return nullptr;
    return player;
}

void TestVideoPlayer::opens_paused_with_the_streams_in_use_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("videoFile");
    QTest::addColumn<bool>("hasVideo");
    QTest::addColumn<bool>("hasAudio");
    QTest::newRow("video and sound") << m_av << true << true << true;
    QTest::newRow("video only") << m_video << true << true << false;
    QTest::newRow("wav") << m_wav << false << false << true;
    // The cover picture is a still, not a video stream.
    QTest::newRow("sound with cover, mp4 suffix") << m_cover << true << false << true;
}

void TestVideoPlayer::opens_paused_with_the_streams_in_use()
{
    QFETCH(QString, path);
    QFETCH(bool, videoFile);
    QFETCH(bool, hasVideo);
    QFETCH(bool, hasAudio);
    PlayerEventLog log;
    auto player = openPaused(log, path, videoFile);
    QVERIFY(player);
    const auto states = log.states();
    QCOMPARE(states.size(), 1);
    QCOMPARE(states[0].state, Paused);
    QCOMPARE(states[0].hasVideo, hasVideo);
    QCOMPARE(states[0].hasAudio, hasAudio);
    QVERIFY(log.failures().isEmpty());
    QVERIFY(qAbs(log.total() - 1000000) < 150000);
    QCOMPARE(player->getTotalTime(), log.total());
    QCOMPARE(player->state(), Paused);
    QVERIFY(player->stop(true));
    QVERIFY(log.lastStateIs(Stopped));
}

void TestVideoPlayer::plays_to_the_end_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("videoFile");
    QTest::addColumn<int>("minFrames");
    QTest::newRow("video and sound") << m_av << true << 20;
    QTest::newRow("video only") << m_video << true << 20;
    QTest::newRow("wav") << m_wav << false << 0;
    QTest::newRow("sound with cover, mp4 suffix") << m_cover << true << 0;
}

void TestVideoPlayer::plays_to_the_end()
{
    QFETCH(QString, path);
    QFETCH(bool, videoFile);
    QFETCH(int, minFrames);
    PlayerEventLog log;
    auto player = openPaused(log, path, videoFile);
    QVERIFY(player);
    QVERIFY(player->play());
    QCOMPARE(player->state(), Playing);
    QTRY_VERIFY_WITH_TIMEOUT(log.lastStateIs(Stopped), 20000);
    QCOMPARE(player->state(), Stopped);
    QVERIFY(log.frames() >= minFrames);
    if (minFrames == 0)
        QCOMPARE(log.frames(), 0);
    // The sound clock reached the end before the playback stopped.
    QVERIFY2(player->getCurrentTime() > 700000, qPrintable(QString::number(player->getCurrentTime())));
}

void TestVideoPlayer::seek_while_paused_shows_exactly_one_frame()
{
    PlayerEventLog log;
    auto player = openPaused(log, m_av, true);
    QVERIFY(player);
    QCOMPARE(log.frames(), 0);
    player->seek(500000);
    QTRY_COMPARE_WITH_TIMEOUT(log.frames(), 1, 10000);
    QTest::qWait(500);
    QCOMPARE(log.frames(), 1);
    QCOMPARE(player->state(), Paused);
    QCOMPARE(log.states().size(), 1);
    // A second preview shows one more.
    player->seek(200000);
    QTRY_COMPARE_WITH_TIMEOUT(log.frames(), 2, 10000);
    QTest::qWait(300);
    QCOMPARE(log.frames(), 2);
    QVERIFY(player->play());
    QTRY_VERIFY_WITH_TIMEOUT(log.frames() > 5, 10000);
    QVERIFY(player->stop(true));
}

void TestVideoPlayer::clock_never_reads_before_a_seek_target_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("waitForPicture");
    QTest::newRow("paused, played at once") << false << false;
    QTest::newRow("paused, played once the picture shows") << false << true;
    QTest::newRow("while playing") << true << false;
}

// One key frame at the start: the sound before a target is decoded and
// thrown away. The clock, which the editor stops a range's playback by,
// stays at the target meanwhile instead of going back through that sound.
void TestVideoPlayer::clock_never_reads_before_a_seek_target()
{
    QFETCH(bool, playing);
    QFETCH(bool, waitForPicture);
    const QString clip = m_dir.filePath("one-key-frame.mp4");
    if (!QFile::exists(clip))
        QVERIFY(EditorTest::makeClip(clip, 320, 240, 8.0, true));
    PlayerEventLog log;
    auto player = openPaused(log, clip, true);
    QVERIFY(player);
    // Each seek from beyond its target, so that a clock below it comes of
    // the seek and not of the time before it was carried out; several in a
    // row, as a user's drags come, with the sound of the last position
    // still in the decoder.
    const qint64 before = 7500000;
    player->seek(before);
    QTRY_VERIFY_WITH_TIMEOUT(player->getCurrentTime() >= before && log.frames() >= 1, 10000);
    if (playing)
        QVERIFY(player->play());
    for (const qint64 target : {6000000, 5000000, 4000000, 3000000, 2000000, 1000000}) {
        if (!playing) {
            // A picture a little beyond first, as a handle's drag shows one.
            const int shown = log.frames();
            player->seek(target + 600000);
            QTRY_VERIFY_WITH_TIMEOUT(log.frames() > shown, 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(player->getCurrentTime() > target + 100000, 10000);
        const int pictures = log.frames();
        player->seek(target);
        if (waitForPicture)
            QTRY_VERIFY_WITH_TIMEOUT(log.frames() > pictures, 10000);
        if (!playing)
            QVERIFY(player->play());
        // Watched from here, far more often than the window's tick looks.
        qint64 lowest = player->getCurrentTime();
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < 400)
            lowest = qMin(lowest, qint64(player->getCurrentTime()));
        QVERIFY2(lowest >= target, qPrintable(QString("seek to %1 us, clock at %2 us").arg(target).arg(lowest)));
        if (!playing)
            QVERIFY(player->pause());
    }
    QVERIFY(player->stop(true));
}

void TestVideoPlayer::unopenable_file_fails_then_stops()
{
    const QString path = m_dir.filePath("notes.mp4");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("this is not a video");
    f.close();
    PlayerEventLog log;
    VideoPlayer player;
    player.setVideoPlayerCallBack(&log);
    QVERIFY(player.startPlay(path.toStdString(), true));
    QTRY_VERIFY_WITH_TIMEOUT(log.lastStateIs(Stopped), 10000);
    QCOMPARE(log.failures(), QList<int>{0});
    const auto states = log.states();
    QCOMPARE(states.size(), 1);
    QVERIFY(!states[0].hasVideo && !states[0].hasAudio);
}

void TestVideoPlayer::sound_frame_larger_than_the_buffer_plays_to_the_end()
{
    // Raw sound in frames of 240000 samples: more than the player's sound
    // buffer holds once made stereo 16-bit (the sanitizer build sees a
    // write past it).
    const QString path = m_dir.filePath("long-frames.mkv");
    QVERIFY(EditorTest::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "6", "-ac", "2",
                                "-af", "asetnsamples=n=240000:p=0", "-c:a", "pcm_s16le", path}));
    PlayerEventLog log;
    auto player = openPaused(log, path, false);
    QVERIFY(player);
    QVERIFY(player->play());
    QTRY_VERIFY_WITH_TIMEOUT(log.lastStateIs(Stopped), 30000);
    QVERIFY(log.failures().isEmpty());
    // What the buffer could not take came out with the next frame.
    QVERIFY2(player->getCurrentTime() > 4500000, qPrintable(QString::number(player->getCurrentTime())));
}

void TestVideoPlayer::only_local_files_are_opened_data()
{
    QTest::addColumn<bool>("playlist");
    QTest::newRow("address given") << false;
    QTest::newRow("playlist naming a server") << true;
}

// A web address given as the file, or a playlist on the disk whose part lies
// on a web server (here one of the test's own): the player opens local files
// only, and no connection reaches the server.
void TestVideoPlayer::only_local_files_are_opened()
{
    QFETCH(bool, playlist);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    connect(&server, &QTcpServer::newConnection, &server, [&]() {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            ++connections;
            socket->abort();
            socket->deleteLater();
        }
    });
    const QString remote = QStringLiteral("http://127.0.0.1:%1/part0.ts").arg(server.serverPort());
    QString path = remote;
    if (playlist) {
        path = m_dir.filePath("remote.m3u8");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n%1\n"
                               "#EXT-X-ENDLIST\n")
                    .arg(remote)
                    .toUtf8());
    }
    PlayerEventLog log;
    VideoPlayer player;
    player.setVideoPlayerCallBack(&log);
    QVERIFY(player.startPlay(path.toStdString(), true));
    QTRY_VERIFY_WITH_TIMEOUT(log.lastStateIs(Stopped), 15000);
    QVERIFY(!log.failures().isEmpty());
    // A connection made before the stop is waiting at the listener.
    server.waitForNewConnection(0);
    QCOMPARE(connections, 0);
}

void TestVideoPlayer::start_is_refused_unless_stopped()
{
    PlayerEventLog log;
    auto player = openPaused(log, m_av, true);
    QVERIFY(player);
    QVERIFY(!player->startPlay(m_video.toStdString(), true));
    QVERIFY(player->stop(true));
    QVERIFY(!player->stop(false));
    // An empty path plays the previous file again.
    QVERIFY(player->startPlay(std::string(), true));
    QTRY_COMPARE_WITH_TIMEOUT(log.states().size(), 3, 10000);
    QCOMPARE(log.states().last().state, Paused);
    QVERIFY(log.states().last().hasAudio);
    // While a file is still being opened a second start is refused too.
    QVERIFY(player->stop(true));
    QVERIFY(player->startPlay(m_video.toStdString(), true));
    QVERIFY(!player->startPlay(m_av.toStdString(), true));
    QVERIFY(player->stop(true));
}

void TestVideoPlayer::stop_right_after_start_then_destroy()
{
    for (int i = 0; i < 50; ++i) {
        PlayerEventLog log;
        {
            VideoPlayer player;
            player.setVideoPlayerCallBack(&log);
            QVERIFY(player.startPlay(m_av.toStdString(), true));
            if (i % 2)
                player.stop(true);
            else
                player.stop(false);
        }
        // Whatever the opening had reached, the end was reported and nothing
        // reports after the player is gone.
        const auto states = log.states();
        QVERIFY(!states.isEmpty());
        QCOMPARE(states.last().state, Stopped);
    }
}

void TestVideoPlayer::screenshot_of_an_odd_sized_clip_matches_ffmpeg()
{
    const QString clip = m_dir.filePath("odd.mkv");
    // H.264 in 4:2:0 takes even sizes only.
    QVERIFY(EditorTest::makeClip(clip, 321, 241, 1.0, false, 25, "ffv1"));
    const QString reference = m_dir.filePath("odd-ffmpeg.png");
    QVERIFY(EditorTest::ffmpeg({"-i", clip, "-frames:v", "1", "-sws_flags", "bilinear", reference}));

    PlayerEventLog log;
    auto player = openPaused(log, clip, true);
    QVERIFY(player);
    player->seek(0);
    QTRY_COMPARE_WITH_TIMEOUT(log.frames(), 1, 10000);
    const auto frame = log.lastFrame();
    QCOMPARE(frame->width(), 321);
    QCOMPARE(frame->height(), 241);
    const QString shot = m_dir.filePath("odd-shot.png");
    frame->SaveAs(shot);
    player->stop(true);

    const QImage a = QImage(shot).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(reference).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(a.size(), QSize(321, 241));
    QCOMPARE(b.size(), a.size());
    int worst = 0;
    QPoint where;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))));
            if (d > worst) {
                worst = d;
                where = QPoint(x, y);
            }
        }
    }
    QVERIFY2(worst <= 2, qPrintable(QString("largest channel difference %1 at %2,%3")
                                        .arg(worst).arg(where.x()).arg(where.y())));
}

void TestVideoPlayer::rotated_clip_is_turned_upright()
{
    const QString source = m_dir.filePath("upright.mp4");
    QVERIFY(EditorTest::makeClip(source, 320, 240, 1.0, false));

    for (int degrees : {90, 180}) {
        const QString rotated = m_dir.filePath(QString("rotated%1.mp4").arg(degrees));
        QVERIFY(EditorTest::makeRotated(source, rotated, degrees));
        // ffmpeg turns the picture upright by the same display matrix.
        const QString reference = m_dir.filePath(QString("rotated%1-ffmpeg.png").arg(degrees));
        QVERIFY(EditorTest::ffmpeg({"-i", rotated, "-frames:v", "1", reference}));
        PlayerEventLog log;
        auto player = openPaused(log, rotated, true);
        QVERIFY(player);
        player->seek(0);
        QTRY_COMPARE_WITH_TIMEOUT(log.frames(), 1, 10000);
        const QString shot = m_dir.filePath(QString("rotated%1.png").arg(degrees));
        log.lastFrame()->SaveAs(shot);
        player->stop(true);
        const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), degrees == 90 ? QSize(240, 320) : QSize(320, 240));
        QCOMPARE(image.size(), expected.size());
        long long diff = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                diff += qAbs(qGray(image.pixel(x, y)) - qGray(expected.pixel(x, y)));
        const long long mean = diff / (image.width() * image.height());
        QVERIFY2(mean < 4, qPrintable(QString("%1 degrees: mean difference %2").arg(degrees).arg(mean)));
    }
}

// SDL puts handlers of its own on SIGINT and SIGTERM when it starts, unless
// told not to; they would swallow the signals that end the recorder (a
// running recording is saved, then the program quits) while a clip is open.
void TestVideoPlayer::termination_signals_stay_the_programs()
{
    for (const int sig : {SIGINT, SIGTERM})
        std::signal(sig, SIG_DFL);
    PlayerEventLog log;
    auto player = openPaused(log, m_av, true);
    QVERIFY(player);
    QCOMPARE(player->state(), Paused);
    for (const int sig : {SIGINT, SIGTERM}) {
        struct sigaction action = {};
        QCOMPARE(sigaction(sig, nullptr, &action), 0);
        QVERIFY2(action.sa_handler == SIG_DFL, qPrintable(QString("signal %1 taken over").arg(sig)));
    }
    QVERIFY(player->stop(true));
}

QTEST_GUILESS_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
