// A game-mode recording of a real window on the test display: the window's
// rectangle from the window list, the capture rectangle and the engine's
// file, whose picture has the window's size.
#include <QJsonArray>
#include <QtTest>

#include <QPushButton>

#include "AppTestMain.h"
#include "GamePickerTile.h"
#include "record/ScreenRecordPanel.h"
#include "record/frame/RecordScreenWidget.h"
#include "CPublicFunction.h"
#include "ConfigManager.h"
#include "PxTestEnv.h"
#include "game/GameWindowRect.h"
#include "shell/RecordManager.h"
#include "windowlist/CWindowList.h"

class tst_GameRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsTheChosenWindow();
    void recPicksTheWindowAndRecordsIt();
};

namespace {
void xdotool(const QStringList& args)
{
    PxTest::runProgram(QStringLiteral("xdotool"), args, 10000);
}
}

void tst_GameRecording::recordsTheChosenWindow()
{
    if (!PxTest::hasDisplay() || QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no X display in this session");
    QWidget game;
    game.setWindowFlags(Qt::FramelessWindowHint);
    game.setStyleSheet("background: #3070C0;");
    // The capture drops the window's first column and row.
    game.setGeometry(200, 150, 321, 241);
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    QTRY_VERIFY(CWindowList::windows().contains(game.winId()));

    QRect onDesktop;
    QVERIFY(GameWindowRect::Read(game.winId(), onDesktop));
    QVERIFY(GameWindowRect::IsUsable(onDesktop));
    QCOMPARE(onDesktop.size(), QSize(321, 241));
    const QRect capture = GameWindowRect::CaptureRect(onDesktop, PXBase::CPublicFunction::GetDpiScale());
    QCOMPARE(capture.size(), QSize(320, 240));

    QMap<QString, QVariant> option = GameWindowRect::RecordOption(capture);
    QVERIFY(!option.contains("screen_index"));
    QCOMPARE(option.value("rec_rect").toRect(), capture);
    // Pictures only: the session's sound devices are not this test's subject.
    option.insert("frame_rate", 15);
    RecordManager manager;
    manager.SelectMicro({});
    manager.SelectSpeaker({});
    QSignalSpy finished(&manager, &MediaManager::SignalVideoOperateFinished);
    QCOMPARE(manager.InitRecordScreen(option), 0);
    QCOMPARE(manager.StartRecordScreen(), 0);
    QTest::qWait(1500);
    QCOMPARE(manager.StopRecordScreen(-1, QString(), false), 0);
    QVERIFY(finished.count() > 0 || finished.wait(90000));
    const QString file = finished.first().first().toString();
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));

    const QJsonObject probe = PxTest::probe(file);
    QJsonObject video;
    for (const QJsonValue& stream : probe.value("streams").toArray())
        if (stream.toObject().value("codec_type").toString() == "video")
            video = stream.toObject();
    QCOMPARE(video.value("width").toInt(), 320);
    QCOMPARE(video.value("height").toInt(), 240);
    QFile::remove(file);
}

void tst_GameRecording::recPicksTheWindowAndRecordsIt()
{
    // The user's road: REC with no window chosen opens the picker, a
    // double click on the window's tile chooses it and the recording
    // starts; after the stop the window is forgotten.
    if (!PxTest::hasDisplay() || QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no X display in this session");
    QWidget game;
    game.setWindowFlags(Qt::FramelessWindowHint);
    game.setWindowTitle(QStringLiteral("A game"));
    game.setStyleSheet("background: #C07030;");
    game.setGeometry(300, 200, 401, 301);
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    QTRY_VERIFY(CWindowList::windows().contains(game.winId()));

    RecordManager manager;
    manager.SelectMicro({});
    manager.SelectSpeaker({});
    ScreenRecordPanel panel(ScreenRecordPanel::ModeGame);
    panel.InitRecordManager(&manager);
    // The system sound on: no question about a recording without sound.
    panel.findChild<QPushButton*>("button_speaker")->setChecked(false);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy finished(&manager, &MediaManager::SignalVideoOperateFinished);
    // The first-time guide of the picker was seen.
    QDir().mkpath(ConfigManager::getInstance()->CacheDirPath() + "/record");
    QSettings(ConfigManager::getInstance()->CacheDirPath() + "/record/game.ini", QSettings::IniFormat)
        .setValue("ShowBox", true);
    QTimer pick;
    pick.setInterval(200);
    int tries = 0;
    connect(&pick, &QTimer::timeout, [&game, &pick, &tries] {
        if (!QApplication::activeModalWidget()) {
            if (tries > 0)
                pick.stop();
            return;
        }
        // A picker that stays (no tile, or clicks that never reach it)
        // fails the test instead of waiting for ever.
        if (++tries > 100) {
            QApplication::activeModalWidget()->close();
            return;
        }
        GameItem* tile = PxAppTest::GamePickerTile(game.winId());
        // A double click another window took is given again.
        if (!tile || tries % 10 != 1)
            return;
        const QPoint at = tile->mapToGlobal(tile->rect().center());
        xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
    });
    pick.start();
    panel.findChild<QPushButton*>("button_rec")->click();
    QCOMPARE(manager.m_nState, int(MediaManager::kStateRecording));
    QVERIFY(panel.RecordWidget());
    QTRY_VERIFY_WITH_TIMEOUT(panel.RecordWidget()->GetRecordDuration() >= 1, 20000);
    panel.StopRecord();
    QTRY_VERIFY_WITH_TIMEOUT(!panel.RecordWidget(), 10000);
    QCOMPARE(panel.findChild<QPushButton*>("button_select_game")->toolTip(), QObject::tr("Select a Game"));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 90000);
    const QString file = finished.first().first().toString();
    const QJsonObject probe = PxTest::probe(file);
    QJsonObject video;
    for (const QJsonValue& stream : probe.value("streams").toArray())
        if (stream.toObject().value("codec_type").toString() == "video")
            video = stream.toObject();
    QCOMPARE(QSize(video.value("width").toInt(), video.value("height").toInt()), QSize(400, 300));
    QFile::remove(file);

    // The next REC asks again; closing the picker records nothing.
    QTimer::singleShot(500, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    panel.findChild<QPushButton*>("button_rec")->click();
    QCOMPARE(manager.m_nState, int(MediaManager::kStateIdle));
    QVERIFY(!panel.RecordWidget());
}

PX_APP_TEST_MAIN(tst_GameRecording, "tst_gamerecording")
#include "tst_gamerecording.moc"
