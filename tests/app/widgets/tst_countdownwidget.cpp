// The countdown window: its picture, how it ends, the open flag and the
// mask over the window it dims.
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "AppTestMain.h"
#include "ConfigManager.h"
#include "PXApplication.h"
#include "settings/CSettingManager.h"
#include "widgets/CountDownWidget.h"

class tst_CountDownWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureHolds31FramesOf100ms();
    void endsWhenThePictureEndsAndStaysOpenUntilDeleted();
    void cancelEndsWithoutRecording();
    void showsTheHotKeys();
    void maskCoversTheParentOnce();
    void dimmedWindowGoingFirst();
};

void tst_CountDownWidget::pictureHolds31FramesOf100ms()
{
    // Each frame's delay is written in the file, so every decoder holds it
    // for 100 ms and the countdown lasts 3.1 s, not a decoder's guess.
    QImageReader reader(ConfigManager::getInstance()->m_strSkinPath + QLatin1String(CountDownWidget::kMoviePath));
    QVERIFY(reader.canRead());
    QCOMPARE(reader.size(), QSize(200, 200));
    // Zero means the picture plays once. A looping picture would never end, and the countdown ends
    // with it.
    QCOMPARE(reader.loopCount(), 0);
    int frames = 0;
    // canRead turns false after the last frame, which ends the loop and fixes the count.
    while (reader.canRead()) {
        QVERIFY(!reader.read().isNull());
        QCOMPARE(reader.nextImageDelay(), 100);
        ++frames;
    }
    QCOMPARE(frames, 31);
}

void tst_CountDownWidget::endsWhenThePictureEndsAndStaysOpenUntilDeleted()
{
    // The flag is shared by all countdowns, so one left set by an earlier test would show here.
    QVERIFY(!CountDownWidget::m_bOpen);
    auto* countdown = new CountDownWidget();
    QVERIFY(CountDownWidget::m_bOpen);
    QSignalSpy finished(countdown, &CountDownWidget::SignalFinished);
    countdown->show();
    // Far longer than the 3.1 s of the picture, to leave room for a slow machine; the wait stops
    // as soon as the signal arrives.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    // The signal's argument is true when the picture ran to its end and false when the user
    // cancelled.
    QCOMPARE(finished.first().first().toBool(), true);
    auto* disc = countdown->findChild<QLabel*>("label_countdown");
    QVERIFY(disc && disc->movie());
    QCOMPARE(disc->movie()->state(), QMovie::NotRunning);

    // The owner hides it and deletes it later: until then it is open.
    countdown->hide();
    countdown->deleteLater();
    // deleteLater only queues the deletion. The flag clears in the destructor, once the wait below
    // runs the event loop.
    QVERIFY(CountDownWidget::m_bOpen);
    QTRY_VERIFY(!CountDownWidget::m_bOpen);
    // Neither hiding nor deleting may report the end a second time.
    QCOMPARE(finished.count(), 1);
}

void tst_CountDownWidget::cancelEndsWithoutRecording()
{
    CountDownWidget countdown;
    QSignalSpy finished(&countdown, &CountDownWidget::SignalFinished);
    countdown.show();
    auto* cancel = countdown.findChild<QPushButton*>("button_cancel");
    QVERIFY(cancel);
    QCOMPARE(cancel->size(), QSize(130, 40));
    QTest::mouseClick(cancel, Qt::LeftButton);
    // mouseClick delivers its events directly, so the signal is already counted here, long before
    // the picture could end.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
}

// The expected text is built from the current settings, so the test holds for whatever keys are
// set. The check on start catches a lookup that finds nothing.
void tst_CountDownWidget::showsTheHotKeys()
{
    CSettingManager* settings = CSettingManager::getInstance();
    const QString start = settings->GetShortcutsNativeText("Start_Stop");
    const QString pause = settings->GetShortcutsNativeText("Pause");
    QVERIFY(!start.isEmpty());
    CountDownWidget countdown;
    auto* text = countdown.findChild<QLabel*>("label_text");
    QVERIFY(text);
    QCOMPARE(text->text(), QString("Press %1 to Start/Stop \n Press %2 to Pause").arg(start, pause));
}

void tst_CountDownWidget::maskCoversTheParentOnce()
{
    QWidget window;
    window.resize(640, 400);
    auto* countdown = new CountDownWidget();
    countdown->ShowMask(&window);
    window.resize(700, 420);
    // A second call for the same window must leave one mask, fitted to the new 700 x 420 size and
    // not to the first 640 x 400.
    countdown->ShowMask(&window);
    const QList<QLabel*> masks = window.findChildren<QLabel*>("label_mask");
    QCOMPARE(masks.size(), 1);
    QCOMPARE(masks.first()->geometry(), QRect(0, 0, 700, 420));
    countdown->SlotHideMask();
    // The mask has to be gone as soon as the call returns, with no event loop pass in between.
    QVERIFY(window.findChildren<QLabel*>("label_mask").isEmpty());
    countdown->ShowMask(&window);
    // Deleting the countdown while the mask is up must take the mask away too, or the window would
    // stay dimmed.
    delete countdown;
    QVERIFY(window.findChildren<QLabel*>("label_mask").isEmpty());
    QVERIFY(!CountDownWidget::m_bOpen);
}

void tst_CountDownWidget::dimmedWindowGoingFirst()
{
    // The dimmed window takes its mask with it; the countdown must not
    // delete it a second time.
    auto* window = new QWidget();
    window->resize(300, 200);
    auto* countdown = new CountDownWidget();
    countdown->ShowMask(window);
    delete window;
    // Both calls come after the window is gone: the first has no mask left to hide, the second
    // gets no window to cover.
    countdown->SlotHideMask();
    countdown->ShowMask(nullptr);
    delete countdown;
    QVERIFY(!CountDownWidget::m_bOpen);
}

PX_APP_TEST_MAIN(tst_CountDownWidget, "tst_countdownwidget")

#include "tst_countdownwidget.moc"
