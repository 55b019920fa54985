#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

#include "AppTestMain.h"
#include "PXEvent.h"
#include "PxTestEnv.h"
#include "shell/RecordManager.h"
#include "CErrorWidget.h"
#include "authorize/UIAuthorize.h"
#include "permissions/CPrivacyPermissions.h"
using namespace PXBase;
#include "services/review/CReviewHandler.h"
#include "settings/CSettingManager.h"
#include "settings/cache/NotMovedRecordings.h"
#include "shell/mainview/MainView.h"
#include "screenshot/FreeSnapBox.h"
#include "widgets/CountDownWidget.h"

namespace {
void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The region screenshot's hot key command.
constexpr int kScreenshotCommand = 70002;

FreeSnapBox* visibleSnapBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<FreeSnapBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

int visibleOf(const char* className)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(className))
            ++n;
    return n;
}
}

class tst_MainViewFlows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void adjustPanelPos_data();
    void adjustPanelPos();
    void countDownPosition_data();
    void countDownPosition();
    void countdownOffAnswersAtOnce();
    void countdownCancelled();
    void activationDuringAStartLeavesTheViewHidden();
    void activationDuringAScreenshotLeavesTheViewHidden();
    void missingPermissionOpensTheDialogOnce();
    void finishedFileNeverOverwrites();
    void failedMoveKeepsTheRecordingAndSaysWhere();
    void unconvertedRecordingIsListedAndSaysWhere_data();
    void unconvertedRecordingIsListedAndSaysWhere();
    void firstStartWithoutSoundMonitorSaysSo();
    void clicksAreRingedInTheRecording();
    // Last: the quit it makes ends every event loop that starts after it.
    void quitDeliversAFileFinishedJustBefore();

private:
    std::unique_ptr<MainView> m_view;
};

void tst_MainViewFlows::initTestCase()
{
    // The rating prompt of a first quit is not what these cases look at.
    CReviewHandler::RecordReview();
    m_view = std::make_unique<MainView>();
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_MainViewFlows::cleanup()
{
    CPrivacyPermissions::ClearTestOverrides();
    CSettingManager::getInstance()->m_generalMap.insert(QStringLiteral("Disable_Countdown"), false);
    m_view->show();
}

void tst_MainViewFlows::adjustPanelPos_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("panel");
    const QRect screen(0, 0, 1920, 1080);
    // A quarter of the screen is 480 x 270: 606 x 250 fits as 480 x 198,
    // and the screen's bottom margin lifts it from 881 to 842.
    QTest::newRow("full keyboard") << 2 << screen << QSize(606, 250) << QSize(121, 50) << QRect(0, 842, 480, 198);
    // A 200 x 100 region leaves 16 x 25, below the minimum: 46 x 72.
    QTest::newRow("mouse, small region") << 3 << QRect(100, 100, 200, 100) << QSize(160, 240) << QSize(48, 72)
                                         << QRect(253, 127, 46, 72);
    // Never larger than the picture's own size.
    QTest::newRow("mouse, large region") << 3 << screen << QSize(160, 240) << QSize(48, 72)
                                         << QRect(1759, 800, 160, 240);
}

void tst_MainViewFlows::adjustPanelPos()
{
    QFETCH(int, corner);
    QFETCH(QRect, region);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QRect, panel);
    QCOMPARE(AdjustPanelPos(corner, region, size, minimum, QRect(0, 0, 1920, 1080)), panel);
}

void tst_MainViewFlows::countDownPosition_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("screen") << QRect(0, 0, 1920, 1080) << QPoint(959 - 100, 539 - 50);
    QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << QPoint(2879 - 100, 539 - 50);
    QTest::newRow("up and left") << QRect(-400, -300, 200, 100) << QPoint(0, 0);
}

void tst_MainViewFlows::countDownPosition()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, at);
    QCOMPARE(MainView::CountDownPosition(rect, QSize(200, 100)), at);
}

void tst_MainViewFlows::countdownOffAnswersAtOnce()
{
    CSettingManager::getInstance()->m_generalMap.insert(QStringLiteral("Disable_Countdown"), true);
    bool ok = false;
    m_view->SlotStartRecordAudio(ok);
    QVERIFY(ok);
    QVERIFY(!m_view->isVisible());
    QVERIFY(!CountDownWidget::m_bOpen);
    QCOMPARE(m_view->TrayMenu()->actions().size(), 2);
    m_view->SlotStopRecordAudio(true);
    QVERIFY(m_view->isVisible());
    QCOMPARE(m_view->TrayMenu()->actions().size(), 5);
}

void tst_MainViewFlows::countdownCancelled()
{
    // The countdown's Cancel answers false; a second start of the same kind
    // during it leaves its answer alone.
    bool second = true;
    QTimer::singleShot(300, [this, &second] {
        m_view->SlotStartRecordScreen(QRect(0, 0, 100, 100), second, 0);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* countdown = qobject_cast<CountDownWidget*>(w))
                emit countdown->SignalFinished(false);
    });
    bool ok = true;
    m_view->SlotStartRecordScreen(QRect(0, 0, 100, 100), ok, 0);
    QVERIFY(!ok);
    QVERIFY(second);
    QVERIFY(m_view->isVisible());
    QCOMPARE(m_view->TrayMenu()->actions().size(), 5);
}

void tst_MainViewFlows::activationDuringAStartLeavesTheViewHidden()
{
    // The start has hidden the main view and the engine is not busy yet:
    // the activation our own frame's focus brings must not show it again
    // (it would be recorded). After the stop an activation shows it.
    CSettingManager::getInstance()->m_generalMap.insert(QStringLiteral("Disable_Countdown"), true);
    bool ok = false;
    m_view->SlotStartRecordScreen(QRect(0, 0, 100, 100), ok, 0);
    QVERIFY(ok);
    QVERIFY(!m_view->isVisible());
    PXEvent::Post(m_view.get(), PXCommand::AppActivated);
    QCoreApplication::sendPostedEvents(m_view.get());
    QVERIFY(!m_view->isVisible());
    m_view->SlotStopRecordScreen(true);
    QVERIFY(m_view->isVisible());
    m_view->hide();
    PXEvent::Post(m_view.get(), PXCommand::AppActivated);
    QCoreApplication::sendPostedEvents(m_view.get());
    QVERIFY(m_view->isVisible());
}

void tst_MainViewFlows::activationDuringAScreenshotLeavesTheViewHidden()
{
    // The region screenshot hides the main view; the screenshot window's
    // focus activates the application, which must not bring the view back
    // over that window. Once the window is closed the view is back.
    PXEvent::Post(m_view.get(), kScreenshotCommand);
    QCoreApplication::sendPostedEvents(m_view.get());
    QVERIFY(!m_view->isVisible());
    FreeSnapBox* box = nullptr;
    QTRY_VERIFY((box = visibleSnapBox()) != nullptr);
    PXEvent::Post(m_view.get(), PXCommand::AppActivated);
    QCoreApplication::sendPostedEvents(m_view.get());
    QVERIFY(!m_view->isVisible());
    box->close();
    QTRY_VERIFY(m_view->isVisible());
}

void tst_MainViewFlows::missingPermissionOpensTheDialogOnce()
{
    // The store reports a source without its permission as off; the screen
    // consults none, so a screen start finds its permission missing.
    CPrivacyPermissions::setForTests(EPrivacyPermission::ScreenRecord, EPermissionStatus::Denied);
    QVERIFY(CSettingManager::getInstance()->GetRecordFlag() & 1);
    bool ok = true;
    m_view->SlotStartRecordScreen(QRect(), ok, 0);
    QVERIFY(!ok);
    QVERIFY(!CountDownWidget::m_bOpen);
    m_view->SlotStartRecordScreen(QRect(), ok, 0);
    QTRY_COMPARE(visibleOf("UIAuthorize"), 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<UIAuthorize*>(w))
            dialog->reject();
    QTRY_COMPARE(visibleOf("UIAuthorize"), 0);
}

void tst_MainViewFlows::finishedFileNeverOverwrites()
{
    QTemporaryDir root;
    CSettingManager::getInstance()->SetOutputPath(root.filePath("out"));
    const QString output = CSettingManager::getInstance()->GetOutputPath();
    writeFile(output + "/video/take.mp4", "older");
    writeFile(root.filePath("cache/take.mp4"), "newer");
    QCOMPARE(CopyVideoFile(root.filePath("cache/take.mp4")), output + "/video/take (1).mp4");
    QCOMPARE(readFile(output + "/video/take.mp4"), QByteArray("older"));
    QCOMPARE(readFile(output + "/video/take (1).mp4"), QByteArray("newer"));
    QVERIFY(!QFile::exists(root.filePath("cache/take.mp4")));
    writeFile(root.filePath("cache/take.mp4"), "third");
    QCOMPARE(CopyVideoFile(root.filePath("cache/take.mp4")), output + "/video/take (2).mp4");
    writeFile(root.filePath("cache/voice.mp3"), "sound");
    QCOMPARE(CopyAudioFile(root.filePath("cache/voice.mp3")), output + "/audio/voice.mp3");
}

void tst_MainViewFlows::failedMoveKeepsTheRecordingAndSaysWhere()
{
    QTemporaryDir root;
    writeFile(root.filePath("cache/take.mp4"), "recording");
    // A folder that cannot be made, even by root.
    CSettingManager::getInstance()->m_recordMap.insert(QStringLiteral("Output_Path"), QStringLiteral("/proc/none"));
    QCOMPARE(MoveIntoFolder(root.filePath("cache/take.mp4"), QStringLiteral("/proc/none/video")), QString());
    QCOMPARE(readFile(root.filePath("cache/take.mp4")), QByteArray("recording"));
    NotMovedRecordings::Take();
    m_view->SlotVideoOperateFinished(root.filePath("cache/take.mp4"), root.filePath("cache/take.mp4"));
    QVERIFY(QFile::exists(root.filePath("cache/take.mp4")));
    QVERIFY(m_view->ErrorToast());
    QTRY_VERIFY(m_view->ErrorToast()->isVisible());
    // Noted as finished: the next start tells it so, not as one cut off.
    QCOMPARE(NotMovedRecordings::Take(), QStringList{root.filePath("cache/take.mp4")});
}

void tst_MainViewFlows::unconvertedRecordingIsListedAndSaysWhere_data()
{
    QTest::addColumn<bool>("video");
    // The format in the settings when the job ends, and the file the job
    // was to make.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<bool>("told");
    QTest::newRow("TS asked, MP4 kept") << true << "TS" << "take.ts" << "take.mp4" << true;
    QTest::newRow("MP3 asked, AAC kept") << false << "MP3" << "voice.mp3" << "voice.aac" << true;
    QTest::newRow("as asked") << true << "MP4" << "take.mp4" << "take.mp4" << false;
    // The format chosen while the job ran is not the job's.
    QTest::newRow("TS chosen meanwhile, MP4 made as asked") << true << "TS" << "take.mp4" << "take.mp4" << false;
    QTest::newRow("MP4 chosen meanwhile, TS not made") << true << "MP4" << "take.ts" << "take.mp4" << true;
}

// A conversion that could not be completed (a full disk) announces the
// recording as it was recorded: it is listed, and the user told why it is
// not in the format asked for and where it is.
void tst_MainViewFlows::unconvertedRecordingIsListedAndSaysWhere()
{
    QFETCH(bool, video);
    QFETCH(QString, setting);
    QFETCH(QString, target);
    QFETCH(QString, announced);
    QFETCH(bool, told);
    QTemporaryDir root;
    CSettingManager* settings = CSettingManager::getInstance();
    settings->SetOutputPath(root.filePath("out"));
    (video ? settings->m_videoMap : settings->m_audioMap).insert(QStringLiteral("Output_Format"), setting);
    writeFile(root.filePath("cache/" + announced), "recording");
    if (m_view->ErrorToast())
        m_view->ErrorToast()->hide();
    if (video)
        m_view->SlotVideoOperateFinished(root.filePath("cache/" + announced), root.filePath("cache/" + target));
    else
        m_view->SlotAudioOperateFinished(root.filePath("cache/" + announced), root.filePath("cache/" + target));
    const QString kept = settings->GetOutputPath() + (video ? "/video/" : "/audio/") + announced;
    QCOMPARE(readFile(kept), QByteArray("recording"));
    if (!told) {
        QTest::qWait(300);
        QVERIFY(!m_view->ErrorToast() || !m_view->ErrorToast()->isVisible());
        return;
    }
    QVERIFY(m_view->ErrorToast());
    QTRY_VERIFY(m_view->ErrorToast()->isVisible());
    QStringList lines;
    for (QLabel* label : m_view->ErrorToast()->findChildren<QLabel*>())
        lines << label->text();
    const QString text = lines.join('\n');
    const QString wanted = QFileInfo(target).suffix().toUpper();
    QVERIFY2(text.contains("could not be converted to " + wanted) && text.contains(QDir::toNativeSeparators(kept)),
             qPrintable(text));
}

void tst_MainViewFlows::firstStartWithoutSoundMonitorSaysSo()
{
    // No sound server answers: no system-sound monitor to record from.
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
    QVERIFY(!(UIAuthorize::GetAuthorizeState() & 8));
    QVERIFY(QMetaObject::invokeMethod(m_view.get(), "SlotFirstOpenApp"));
    QTRY_COMPARE(visibleOf("UIAuthorize"), 1);
    qputenv("PULSE_SERVER", server);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<UIAuthorize*>(w))
            dialog->reject();
    QTRY_COMPARE(visibleOf("UIAuthorize"), 0);
}

namespace {
// Frames of the recording as RGB pictures of size x size around centre.
QList<QByteArray> framesAround(const QString& file, const QPoint& centre, int size)
{
    const QString crop = QStringLiteral("crop=%1:%1:%2:%3").arg(size).arg(centre.x() - size / 2).arg(centre.y() - size / 2);
    const PxTest::ProgramResult r = PxTest::runProgram(
        QStringLiteral("ffmpeg"),
        {"-nostdin", "-v", "error", "-i", file, "-vf", crop, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"}, 60000);
    QList<QByteArray> frames;
    const int bytes = size * size * 3;
    for (int at = 0; at + bytes <= r.out.size(); at += bytes)
        frames << r.out.mid(at, bytes);
    return frames;
}

// Red pixels on the ring's circle around the picture's centre (the left
// button's colour of the settings).
int ringPixels(const QByteArray& rgb, int size)
{
    int n = 0;
    const int c = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int d2 = (x - c) * (x - c) + (y - c) * (y - c);
            if (d2 < 14 * 14 || d2 > 20 * 20)
                continue;
            const auto* p = reinterpret_cast<const uchar*>(rgb.constData()) + 3 * (y * size + x);
            if (p[0] > 170 && p[1] < 100 && p[2] < 100)
                ++n;
        }
    return n;
}
}

void tst_MainViewFlows::clicksAreRingedInTheRecording()
{
    // A quick click of the user, anywhere on the desktop, rings the pointer
    // in the recording: the mouse hook reports it to the engine.
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    CSettingManager* settings = CSettingManager::getInstance();
    settings->m_generalMap.insert(QStringLiteral("Disable_Countdown"), true);
    settings->m_mouseMap.insert(QStringLiteral("Click_Effect"), true);
    QTemporaryDir root;
    settings->SetOutputPath(root.filePath("out"));
    const QPoint at(1000, 800);
    PxTest::runProgram("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    RecordManager* engine = RecordManager::getInstance();
    QSignalSpy finished(engine, &MediaManager::SignalVideoOperateFinished);
    QSignalSpy seconds(engine, &MediaManager::SignalVideoRecordDuration);
    PXEvent::Post(m_view.get(), 70000);
    QTRY_VERIFY_WITH_TIMEOUT(engine->m_nState == MediaManager::kStateRecording, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!seconds.isEmpty() && seconds.last().at(0).toInt() >= 1, 20000);
    QVERIFY(PxTest::runProgram("xdotool", {"click", "1"}).exitCode == 0);
    const int clickedAt = seconds.last().at(0).toInt();
    QTRY_VERIFY_WITH_TIMEOUT(seconds.last().at(0).toInt() >= clickedAt + 2, 20000);
    PXEvent::Post(m_view.get(), 70000);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
    settings->m_mouseMap.insert(QStringLiteral("Click_Effect"), false);
    const QStringList files = QDir(settings->GetOutputPath() + "/video").entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const int size = 60;
    const QList<QByteArray> frames = framesAround(settings->GetOutputPath() + "/video/" + files.first(), at, size);
    QVERIFY(frames.size() > 10);
    int ringed = 0;
    for (const QByteArray& frame : frames)
        ringed += ringPixels(frame, size) > 20 ? 1 : 0;
    // Ringed after the click only: not before it, not for the rest.
    QVERIFY2(ringed > 0, "no ring where the user clicked");
    QVERIFY2(ringed < frames.size() / 2, qPrintable(QStringLiteral("%1 of %2 frames ringed").arg(ringed).arg(frames.size())));
}

void tst_MainViewFlows::quitDeliversAFileFinishedJustBefore()
{
    // A stop's job that has just ended: its file's announcement is posted
    // and nothing is finishing any more. A signal's quit comes now; the
    // file still moves into the output folder before the program goes.
    QTemporaryDir root;
    CSettingManager::getInstance()->SetOutputPath(root.filePath("out"));
    const QString output = CSettingManager::getInstance()->GetOutputPath();
    const QString cached = root.filePath("cache/take.mp4");
    writeFile(cached, "recording");
    RecordManager* engine = RecordManager::getInstance();
    QVERIFY(!MediaManager::IsBusyInProcess());
    QMetaObject::invokeMethod(
        engine, [engine, cached] { emit engine->SignalVideoOperateFinished(cached, cached); }, Qt::QueuedConnection);
    m_view->SlotQuitOnSignal(SIGTERM);
    QCOMPARE(readFile(output + "/video/take.mp4"), QByteArray("recording"));
    QVERIFY(!QFile::exists(cached));
}

PX_APP_TEST_MAIN(tst_MainViewFlows, "tst_mainviewflows")

#include "tst_mainviewflows.moc"
