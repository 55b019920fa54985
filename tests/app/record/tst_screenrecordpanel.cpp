// The screen recording page on the real engine: the region arithmetic, the
// start handshake, the no-sound question, stop, errors and one real
// recording with system sound driven through the page and its toolbar.
#include <QtTest>

#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include "AppTestMain.h"
#include "jobs/FFmpegTool.h"
#include "CPublicFunction.h"
#include "PxTestAudio.h"
#include "PxTestDisk.h"
#include "PxTestEnv.h"
#include "PXMessageBox.h"
#include "record/ScreenRecordPanel.h"
#include "stream/StreamSelectBox.h"
#include "record/frame/RecordScreenWidget.h"
#include "record/toolbar/RecordToolbar.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"

namespace {

// Searches the whole tree below w and gives null when nothing has that name. Several tiles have a
// button_test, so those are looked up from their own tile instead.
QPushButton* Button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

// The two buttons are checked when their sound is off, hence the negation. setChecked does not
// emit clicked, so handlers tied to a click stay out of the setup.
void SetSound(ScreenRecordPanel& panel, bool micro, bool speaker)
{
    Button(&panel, "button_micro")->setChecked(!micro);
    Button(&panel, "button_speaker")->setChecked(!speaker);
}

// Answers the next modal message box with its first (No/Cancel) or last
// (Yes/OK) button and counts the boxes it has seen.
struct BoxAnswerer
{
    int seen = 0;
    bool yes = false;
    QTimer timer;
    BoxAnswerer()
    {
        timer.setInterval(50);
        // A modal box blocks the test inside its own event loop, and a timer still fires there, so
        // polling can answer it. The lambda holds this, so the object has to stay where it was
        // built; the QTimer member already rules out copying.
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            auto* box = qobject_cast<PXMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++seen;
            // Ending the box also lets the blocked call under test return. The default answer is
            // ResultFirst, since yes starts as false.
            box->done(yes ? PXMessageBox::ResultThird : PXMessageBox::ResultFirst);
        });
        timer.start();
    }
};

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a test once for each row of
// its _data slot. The slots share only m_dir; panels and managers are built anew inside the tests
// that need them.
class tst_ScreenRecordPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void regions_data();
    void regions();
    void outputNamesAreUnique();
    void customSizeIsTheFileSize_data();
    void customSizeIsTheFileSize();
    void formByMode_data();
    void formByMode();
    void noSoundQuestionOnlyOnce();
    void streamPageNotOpenedIsSaidAndRecGoesOn();
    void refusedStartCancelsWithoutFailure();
    void recordsTheScreenWithSystemSound();
    void audioErrorGoesOnVideoErrorKeepsTheFile();
    void aFullCacheStopsTheRecordingAndSaysSo();

private:
    // Holds the tones, stills and dummy videos of the tests and is deleted together with the test
    // object.
    QTemporaryDir m_dir;
};

void tst_ScreenRecordPanel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Queued connections and QSignalSpy can store an argument only if its type is registered under
    // the name used in the signal, and a raw byte pointer is not registered by default.
    qRegisterMetaType<const uint8_t*>("const uint8_t*");
}

void tst_ScreenRecordPanel::regions_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<QRect>("select");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("engine");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("recRect");
    // A QRect built from two points includes both corners, so this one is 1440 wide and 801 high.
    // It touches the left, top and right edges of the 1440 x 900 screen.
    const QRect region(QPoint(0, 0), QPoint(1439, 800));
    // One pixel is given up at the edges so that the frame fits around the region, and the sides
    // come out even: x 1 to 1438 is 1438 wide, y 1 to 800 is 800 high.
    const QRect engine(QPoint(1, 1), QPoint(1438, 800));
    // The frame is the engine rectangle grown by one pixel on each side, from 0 to 1439 and from 0
    // to 801, so it lies just outside the recorded pixels.
    const QRect frame(QPoint(0, 0), QPoint(1439, 801));
    QTest::newRow("region at scale 1") << false << region << 1.0 << engine << frame << engine;
    // Only recRect follows the scale: 1438 x 800 at (1, 1) becomes 2876 x 1600 at (2, 2), while
    // engine and frame keep the unscaled coordinates.
    QTest::newRow("region at scale 2") << false << region << 2.0 << engine << frame << QRect(2, 2, 2876, 1600);
    // Even sides and room on all four sides leave nothing to correct; the frame alone is larger,
    // 642 x 482 from (99, 99).
    QTest::newRow("inside, unchanged") << false << QRect(100, 100, 640, 480) << 1.0 << QRect(100, 100, 640, 480)
                                       << QRect(99, 99, 642, 482) << QRect(100, 100, 640, 480);
    const QRect whole(0, 0, 1440, 900);
    // A whole-screen recording gets no margin for a frame. The three rectangles cover the full
    // screen, with recRect doubled to 2880 x 1800.
    QTest::newRow("whole screen") << true << whole << 2.0 << whole << whole << QRect(0, 0, 2880, 1800);
}

void tst_ScreenRecordPanel::regions()
{
    QFETCH(bool, desktop);
    QFETCH(QRect, select);
    QFETCH(double, scale);
    const ScreenRecordRegion r = MakeScreenRecordRegion(0, desktop, select, scale, QRect(0, 0, 1440, 900));
    QTEST(r.engine, "engine");
    QTEST(r.frame, "frame");
    QTEST(r.recRect, "recRect");
    // The user's selection is kept exactly as it was made, even where the engine rectangle had to
    // shrink.
    QCOMPARE(r.select, select);
}

void tst_ScreenRecordPanel::customSizeIsTheFileSize_data()
{
    QTest::addColumn<QSize>("typed");
    QTest::addColumn<QSize>("shown");
    // An odd side is rounded up to the next even number, 801 to 802 and 601 to 602, and each side
    // is treated on its own, as the last row shows.
    QTest::newRow("odd sides") << QSize(801, 601) << QSize(802, 602);
    QTest::newRow("even sides") << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("one odd side") << QSize(1280, 719) << QSize(1280, 720);
}

void tst_ScreenRecordPanel::customSizeIsTheFileSize()
{
    // The size the page shows for a typed size is the one the engine
    // writes into the file.
    QFETCH(QSize, typed);
    QFETCH(QSize, shown);
    QCOMPARE(EvenRecordSize(typed), shown);
    int width = 0;
    int height = 0;
    // The page and the engine each have their own rounding function. Both are held to the same
    // expected size, so a change to one of them alone fails here.
    FFmpegTool::get_valid_out_resolution(typed.width(), typed.height(), &width, &height);
    QCOMPARE(QSize(width, height), shown);
}

void tst_ScreenRecordPanel::outputNamesAreUnique()
{
    const QString base = m_dir.filePath("20240305_140709_video");
    QCOMPARE(UniqueVideoOutputName(base), base);
    // The temporary QFile creates an empty file and closes it at the end of the statement. Its
    // existence is enough to take the name.
    QFile(base + ".mp4").open(QIODevice::WriteOnly);
    QCOMPARE(UniqueVideoOutputName(base), base + "_1");
    QFile(base + "_1.mkv").open(QIODevice::WriteOnly);
    // The name is passed without an extension and is taken if a video of either container uses it:
    // base.mp4 blocks the plain name and base_1.mkv blocks _1, which leaves _2.
    QCOMPARE(UniqueVideoOutputName(base), base + "_2");
}

void tst_ScreenRecordPanel::formByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("top");
    QTest::newRow("screen") << 0 << "button_screen";
    QTest::newRow("game") << 1 << "";
    QTest::newRow("stream") << 2 << "button_stream";
}

void tst_ScreenRecordPanel::formByMode()
{
    QFETCH(int, mode);
    QFETCH(QString, top);
    ScreenRecordPanel panel(static_cast<ScreenRecordPanel::ScreenMode>(mode));
    panel.resize(900, 240);
    panel.show();
    // isVisible is true only when all parents are shown too, so the checks below mean something
    // only once the panel itself is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QWidget* game = Button(&panel, "button_game")->parentWidget();
    QWidget* screen = Button(&panel, "button_reselect")->parentWidget();
    QCOMPARE(game->isVisible(), mode == 1);
    QCOMPARE(screen->isVisible(), mode != 1);
    // A top button that does not belong to the mode is not created at all, rather than hidden. In
    // game mode top is empty, so both lookups have to give null.
    QCOMPARE(Button(&panel, "button_screen") != nullptr, top == "button_screen");
    QCOMPARE(Button(&panel, "button_stream") != nullptr, top == "button_stream");
    QVERIFY(!Button(&panel, "button_keyboard")->isEnabled());

    // Hover: the webcam's Test goes at once, the others linger.
    QPushButton* webcam = Button(&panel, "button_webcam");
    QWidget* webcamTile = webcam->parentWidget();
    QPushButton* webcamTest = webcamTile->findChild<QPushButton*>("button_test");
    QPushButton* speaker = Button(&panel, "button_speaker");
    QWidget* speakerTile = speaker->parentWidget();
    QPushButton* speakerTest = speakerTile->findChild<QPushButton*>("button_test");
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    // Checked means switched off, and a webcam that is off offers no Test on hover. Unchecking it
    // brings the button back on the next enter.
    webcam->setChecked(true);
    QCoreApplication::sendEvent(webcamTile, &enter);
    QVERIFY(!webcamTest->isVisible());
    webcam->setChecked(false);
    QCoreApplication::sendEvent(webcamTile, &enter);
    QVERIFY(webcamTest->isVisible());
    QCoreApplication::sendEvent(webcamTile, &leave);
    QVERIFY(!webcamTest->isVisible());
    speaker->setChecked(false);
    QCoreApplication::sendEvent(speakerTile, &enter);
    QVERIFY(speakerTest->isVisible());
    QCoreApplication::sendEvent(speakerTile, &leave);
    QVERIFY(speakerTest->isVisible());
    // QTRY_VERIFY keeps the event loop running and polls for up to five seconds, which gives the
    // delayed hiding time to happen.
    QTRY_VERIFY(!speakerTest->isVisible());
    // The keyboard tile never offers its settings.
    QWidget* keyboardTile = Button(&panel, "button_keyboard")->parentWidget();
    QCoreApplication::sendEvent(keyboardTile, &enter);
    QVERIFY(!keyboardTile->findChild<QPushButton*>("button_set")->isVisible());
}

void tst_ScreenRecordPanel::noSoundQuestionOnlyOnce()
{
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    // Both sounds off is the condition that brings up the question.
    SetSound(panel, false, false);
    int asked = 0;
    connect(&panel, &ScreenRecordPanel::SignalStartRecordScreen, &panel,
            [&asked](QRect, bool& ok, int) { ++asked, ok = false; }, Qt::DirectConnection);
    BoxAnswerer answer;
    // Returns only after the answerer has closed the box with ResultFirst, which abandons this
    // attempt: the start signal is not emitted and asked stays 0.
    panel.SlotClickedRecord();
    QCOMPARE(answer.seen, 1);
    QCOMPARE(asked, 0);
    // Whatever the first answer, the next REC goes on without asking.
    panel.SlotClickedRecord();
    QCOMPARE(answer.seen, 1);
    QCOMPARE(asked, 1);
}

void tst_ScreenRecordPanel::streamPageNotOpenedIsSaidAndRecGoesOn()
{
    // No browser on the desktop: choosing a platform says its page could
    // not be opened, and REC then records as it would with the page open.
    const QByteArray path = qgetenv("PATH");
    // With no usable PATH and no browser variables, no program can be found to open the page.
    qputenv("PATH", "/nonexistent");
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    CSettingManager::getInstance()->SelectStream(QStringLiteral("Netflix"));
    ScreenRecordPanel panel(ScreenRecordPanel::ModeStream);
    // System sound is on, so the no-sound question cannot appear and add its own text to told.
    SetSound(panel, false, true);
    int starts = 0;
    connect(&panel, &ScreenRecordPanel::SignalStartRecordScreen, &panel,
            [&starts](QRect, bool& ok, int) { ++starts, ok = false; }, Qt::DirectConnection);
    QStringList told;
    QTimer answer;
    answer.setInterval(50);
    // Two kinds of modal window can come up in turn. The platform picker is accepted, which leads
    // on to opening the page; a message box has its label texts collected and is then closed.
    connect(&answer, &QTimer::timeout, [&told] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* picker = qobject_cast<StreamSelectBox*>(modal)) {
            picker->accept();
        } else if (auto* box = qobject_cast<PXMessageBox*>(modal)) {
            for (QLabel* label : box->findChildren<QLabel*>())
                told << label->text();
            box->done(PXMessageBox::ResultFirst);
        }
    });
    answer.start();
    panel.SlotClickedRecord();
    // Restored before the first check, because a failing QVERIFY leaves the function at once and
    // would pass the broken PATH on to the following tests.
    qputenv("PATH", path);
    QVERIFY2(told.join(' ').contains(QStringLiteral("could not be opened")), qPrintable(told.join('|')));
    QCOMPARE(starts, 0);
    panel.SlotClickedRecord();
    QCOMPARE(starts, 1);
}

void tst_ScreenRecordPanel::refusedStartCancelsWithoutFailure()
{
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    SetSound(panel, true, true);
    QRect asked;
    int screen = -1;
    connect(&panel, &ScreenRecordPanel::SignalStartRecordScreen, &panel,
            [&](QRect rect, bool& ok, int index) {
                // ok arrives as false, and this handler leaves it so, which counts as a refusal. A
                // failing QCOMPARE here returns from the lambda only, but still marks the test as
                // failed.
                QCOMPARE(ok, false);
                asked = rect;
                screen = index;
            },
            Qt::DirectConnection);
    QSignalSpy failed(&panel, &ScreenRecordPanel::SignalRecordFailed);
    QCOMPARE(panel.SlotStartRecordScreen(), -1);
    // The refused start has to leave the engine idle, with no recording widget and no failure
    // signal, so that the next attempt begins from a clean state.
    QCOMPARE(manager.m_nState, int(MediaManager::kStateIdle));
    QCOMPARE(failed.count(), 0);
    QVERIFY(!panel.RecordWidget());
    // No region chosen: the whole current screen.
    QCOMPARE(screen, 0);
    // The rectangle starts at (0, 0) whatever the screen's place on the desktop; the screen itself
    // is named by the index.
    QCOMPARE(asked, QRect(QPoint(0, 0), QGuiApplication::screens().first()->geometry().size()));
    QVERIFY(!panel.GetRECRegion().isValid());
}

void tst_ScreenRecordPanel::recordsTheScreenWithSystemSound()
{
    if (!PxTest::hasDisplay() || !PxTest::hasPulse())
        QSKIP("needs the test session's display and sound server");
    const QString tone = m_dir.filePath("tone.wav");
    QVERIFY(PxTest::makeTone(tone, 660, 0.5, 8));

    // A known picture on the screen: the recording must show it, not the
    // recording frame lying over it.
    QWidget backdrop;
    backdrop.setWindowFlags(Qt::FramelessWindowHint);
    backdrop.setStyleSheet(QStringLiteral("background-color: rgb(20, 200, 60);"));
    backdrop.setGeometry(QGuiApplication::screens().first()->geometry());
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

    RecordManager manager;
    manager.InitMultiMedia();
    manager.InitDefaultDevice();
    QVERIFY(!manager.m_mapSpeaker.isEmpty());
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    SetSound(panel, false, true);
    QSignalSpy levels(&manager, &MediaManager::SignalSpeakerData);
    panel.SlotStartSampleSpeaker();
    PxTest::TonePlayer player;
    QVERIFY(player.play("system_sound", tone));
    // Waits until the engine delivers speaker levels while the tone plays. This shows that system
    // sound is being captured before the recording depends on it.
    QVERIFY(levels.wait(15000));

    QSignalSpy finished(&manager, &MediaManager::SignalVideoOperateFinished);
    QSignalSpy stopped(&panel, &ScreenRecordPanel::SignalStopRecordScreen);
    // A stop that arrives while one is being handled is dropped.
    connect(&panel, &ScreenRecordPanel::SignalStopRecordScreen, &panel,
            [&panel]() { panel.SlotStopRecordScreen(false); });
    Button(&panel, "button_rec")->click();
    // Checked straight after the click, without waiting: the start handshake is complete when the
    // button's handler returns.
    QCOMPARE(manager.m_nState, int(MediaManager::kStateRecording));
    QVERIFY(panel.RecordWidget());
    RecordToolbar* toolbar = panel.RecordWidget()->Toolbar();
    QVERIFY(toolbar->isVisible());
    // Three seconds on the toolbar's own clock give the file enough length for the duration check
    // and for the still taken at 1.5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(toolbar->GetDuration() >= 3, 20000);
    panel.StopRecord();
    QTRY_VERIFY_WITH_TIMEOUT(!panel.RecordWidget(), 10000);
    // The handler connected above calls the stop slot again from within this signal. Were that
    // call not dropped, the signal would be emitted more than once.
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.first().first().toBool(), false);
    QCOMPARE(manager.m_nState, int(MediaManager::kStateIdle));
    // The finished signal may already have come while the widget was closing, and wait() reports
    // only new signals. Testing the spy first avoids waiting a minute for one that has passed.
    QVERIFY(!finished.isEmpty() || finished.wait(60000));
    player.wait();

    const QString file = finished.first().first().toString();
    QVERIFY2(file.startsWith(CSettingManager::GetRecordCachePath() + "/video/"), qPrintable(file));
    // Eight digits, six digits and _video, as in 20240305_140709_video.mp4, with an optional
    // number such as _1 when the name was already taken.
    QVERIFY2(QFileInfo(file).fileName().contains(QRegularExpression("^\\d{8}_\\d{6}_video(_\\d+)?\\.mp4$")),
             qPrintable(file));
    const QJsonObject probe = PxTest::probe(file);
    // The order matters too: video comes first, and the size check below reads stream 0.
    QCOMPARE(PxTest::probeCodecs(probe), QStringList({ "h264", "aac" }));
    const double d = PxTest::probeDuration(probe);
    QVERIFY2(d > 2.5 && d < 6.0, qPrintable(QString::number(d)));
    const QJsonObject video = probe.value("streams").toArray().at(0).toObject();
    // Qt gives the screen size in logical pixels, while the file holds physical ones: 1440 x 900
    // at a scale of 2 has to give 2880 x 1800.
    const QSize screen = QGuiApplication::screens().first()->geometry().size()
        * PXBase::CPublicFunction::GetDpiScale();
    QCOMPARE(video.value("width").toInt(), screen.width());
    QCOMPARE(video.value("height").toInt(), screen.height());
    // Decodes the sound alone and throws the output away. volumedetect reports through ffmpeg's
    // log, which goes to standard error, so the result is read from r.err.
    const PxTest::ProgramResult r = PxTest::runProgram(
        "ffmpeg", { "-nostdin", "-hide_banner", "-i", file, "-vn", "-af", "volumedetect", "-f", "null", "-" });
    const int at = r.err.indexOf("max_volume:");
    QVERIFY2(at >= 0, r.err.constData());
    // Skips the 11 characters of "max_volume:" and takes the next word, so "max_volume: -6.0 dB"
    // gives -6.0. A silent track would lie far below the -25 dB limit.
    QVERIFY2(r.err.mid(at + 11).trimmed().split(' ').first().toDouble() > -25.0, r.err.constData());
    const QString still = m_dir.filePath("still.png");
    // -ss before -i seeks in the input. 1.5 seconds is inside even the shortest length accepted
    // above, 2.5 seconds.
    QCOMPARE(PxTest::runProgram("ffmpeg", { "-nostdin", "-y", "-ss", "1.5", "-i", file, "-frames:v", "1", still })
                 .exitCode,
             0);
    const QImage picture(still);
    QVERIFY(!picture.isNull());
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 3);
    // The backdrop is (20, 200, 60), but video coding shifts colours a little, so green may differ
    // by up to 29 and red and blue only have upper limits.
    QVERIFY2(qAbs(centre.green() - 200) < 30 && centre.red() < 60 && centre.blue() < 100,
             qPrintable(centre.name()));
    // Ends the level sampling begun before the recording; stopping the recording is a separate
    // matter.
    manager.StopSampleSpeaker();
}

void tst_ScreenRecordPanel::audioErrorGoesOnVideoErrorKeepsTheFile()
{
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    SetSound(panel, true, true);
    QSignalSpy finished(&manager, &MediaManager::SignalVideoOperateFinished);
    QSignalSpy stopped(&panel, &ScreenRecordPanel::SignalStopRecordScreen);
    // 0 is the result of a start that went through, against the -1 of a refused one.
    QCOMPARE(panel.SlotStartRecordScreen(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(panel.RecordWidget()->GetRecordDuration() >= 1, 20000);

    // As the engine reports them: queued, on the GUI thread.
    QMetaObject::invokeMethod(&manager, "SignalRecordVideoError", Qt::QueuedConnection, Q_ARG(bool, false),
                              Q_ARG(int, 30));
    // A fixed wait, because nothing is supposed to change and there is no condition to poll for.
    // It gives the queued error time to be delivered and handled.
    QTest::qWait(300);
    QVERIFY(panel.RecordWidget());
    QCOMPARE(manager.m_nState, int(MediaManager::kStateRecording));

    QMetaObject::invokeMethod(&manager, "SignalRecordVideoError", Qt::QueuedConnection, Q_ARG(bool, true),
                              Q_ARG(int, 30));
    QTRY_VERIFY(!panel.RecordWidget());
    QCOMPARE(stopped.count(), 1);
    // The same value as after an ordinary stop by the user, so what was recorded up to the error
    // is finished and announced in the usual way.
    QCOMPARE(stopped.first().first().toBool(), false);
    QVERIFY(!finished.isEmpty() || finished.wait(60000));
    QVERIFY(QFileInfo(finished.first().first().toString()).size() > 0);
}

// The record cache fills during a screen recording (a small disk of its
// own): the recording stops, what was written is kept and announced, and
// the user is told, so the next hot key is not taken for a stop.
void tst_ScreenRecordPanel::aFullCacheStopsTheRecordingAndSaysSo()
{
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    const QString tone = m_dir.filePath("full disk tone.wav");
    QVERIFY(PxTest::makeTone(tone, 440, 0.5, 60));
    // Mounted over the folder the recordings are written to. It is declared before the manager and
    // the panel, so it is destroyed after them and the disk is still there while they shut down.
    PxTest::ScopedTmpfs disk(256 * 1024, CSettingManager::GetRecordCachePath() + "/video");
    if (!disk.ok())
        QSKIP(qPrintable("no tmpfs: " + disk.error()));
    RecordManager manager;
    manager.InitMultiMedia();
    manager.InitDefaultDevice();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    SetSound(panel, false, true);
    QSignalSpy finished(&manager, &MediaManager::SignalVideoOperateFinished);
    QStringList told;
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, [&told]() {
        auto* box = qobject_cast<PXMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QStringList lines;
        for (QLabel* label : box->findChildren<QLabel*>())
            lines << label->text();
        // The labels of one box are joined into one entry, so the size of told is the number of
        // boxes and not of labels.
        told << lines.join('\n');
        box->done(PXMessageBox::ResultThird);
    });
    answer.start();
    PxTest::TonePlayer player;
    QVERIFY(player.play("system_sound", tone));
    QCOMPARE(panel.SlotStartRecordScreen(), 0);
    QVERIFY(panel.RecordWidget());
    // The test never asks for a stop; the recording has to end by itself when the disk is full,
    // within 90 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!panel.RecordWidget(), 90000);
    QCOMPARE(manager.m_nState, int(MediaManager::kStateIdle));
    // The box may open only after the recording widget is gone, hence the polling. Exactly one is
    // expected: a full disk must not bring up a series of messages.
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 10000);
    QVERIFY2(told.first().contains("the disk may be full"), qPrintable(told.first()));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
    // The file has to hold data, since what fitted on the disk before it filled up is kept.
    QVERIFY(QFileInfo(finished.first().first().toString()).size() > 0);
    QFile::remove(finished.first().first().toString());
}

PX_APP_TEST_MAIN(tst_ScreenRecordPanel, "tst_screenrecordpanel")
#include "tst_screenrecordpanel.moc"
