// A game-mode recording of a real window on the test display: the window's
// rectangle from the window list, the capture rectangle and the engine's
// file, whose picture has the window's size.
#include <QJsonArray>
#include <QtTest>

#include "AppTestMain.h"
#include "CPublicFunction.h"
#include "PxTestEnv.h"
#include "game/GameWindowRect.h"
#include "shell/RecordManager.h"
#include "windowlist/CWindowList.h"

class tst_GameRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsTheChosenWindow();
};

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
    QVERIFY(finished.wait(90000) || finished.count() > 0);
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

PX_APP_TEST_MAIN(tst_GameRecording, "tst_gamerecording")
#include "tst_gamerecording.moc"
