// The webcam hover toolbar: its hide countdown and its webcam controls.
#include <QtTest>

#include <QPushButton>

#include "AppTestMain.h"
#include "engine/MediaManager.h"
#include "record/toolbar/WebcamToolbar.h"

// Each slot builds its own toolbar, so no countdown or button state passes from one test to the
// next.
class tst_WebcamToolbar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reenteringWithinTheDelayKeepsIt();
    void leavingHidesAfterTheDelay();
    void autoHideOffStartsNoCountdown();
    void recognitionAndFlips();
};

namespace {

// sendEvent runs the handler before it returns, so the event can live on the stack and the toolbar
// has already reacted when the caller goes on. No real pointer has to move.
void Enter(QWidget* w)
{
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(w, &e);
}

void Leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

void tst_WebcamToolbar::reenteringWithinTheDelayKeepsIt()
{
    WebcamToolbar bar;
    bar.show();
    Leave(&bar);
    QTest::qWait(WebcamToolbar::kHideDelayMs / 4);
    Enter(&bar);
    // Twice the delay is longer than what was left of the countdown, so a bar that is still
    // visible proves the enter stopped it and did not merely postpone it.
    QTest::qWait(WebcamToolbar::kHideDelayMs * 2);
    QVERIFY(bar.isVisible());
}

void tst_WebcamToolbar::leavingHidesAfterTheDelay()
{
    WebcamToolbar bar;
    bar.show();
    Leave(&bar);
    QVERIFY(bar.isVisible());
    QTRY_VERIFY(!bar.isVisible());
    // A running countdown is not restarted by a second leave.
    bar.show();
    QElapsedTimer clock;
    clock.start();
    bar.StartTimer(WebcamToolbar::kHideDelayMs);
    QTest::qWait(WebcamToolbar::kHideDelayMs / 2);
    // Comes halfway through the first countdown. Had it restarted the timer, the bar would stay
    // for another 5000 ms and miss the 4000 ms limit below.
    bar.StartTimer(5000);
    QTRY_VERIFY_WITH_TIMEOUT(!bar.isVisible(), 4000);
    QVERIFY(clock.elapsed() < 4000);
}

void tst_WebcamToolbar::autoHideOffStartsNoCountdown()
{
    WebcamToolbar bar;
    bar.show();
    bar.m_bAutoHide = false;
    Leave(&bar);
    QTest::qWait(WebcamToolbar::kHideDelayMs * 2);
    QVERIFY(bar.isVisible());
    // A countdown that already runs still ends in hiding.
    bar.m_bAutoHide = true;
    Leave(&bar);
    // Cleared only after the leave has started the countdown: the flag decides whether one starts,
    // not whether a running one may finish.
    bar.m_bAutoHide = false;
    QTRY_VERIFY(!bar.isVisible());
}

void tst_WebcamToolbar::recognitionAndFlips()
{
    WebcamToolbar bar;
    QSignalSpy recognize(&bar, &WebcamToolbar::SignalRecognizeChanged);
    QSignalSpy flips(&bar, &WebcamToolbar::SignalFlipChanged);
    auto* green = bar.findChild<QPushButton*>("button_green");
    green->click();
    // The second click switches the same button off again, so the signalled codes are 2 and then
    // 0.
    green->click();
    QCOMPARE(recognize.count(), 2);
    QCOMPARE(recognize.at(0).at(0).toInt(), 2);
    QCOMPARE(recognize.at(1).at(0).toInt(), 0);
    QVERIFY(!green->isChecked());
    QVERIFY(!bar.findChild<QPushButton*>("button_ai")->isChecked());
    QCOMPARE(bar.GetRecCode(), 0);
    // Without a model person matting is refused: nothing is signalled.
    if (!MediaManager::IsPersonMattingAvailable()) {
        bar.findChild<QPushButton*>("button_ai")->click();
        QCOMPARE(recognize.count(), 2);
        QVERIFY(!bar.findChild<QPushButton*>("button_ai")->isChecked());
        QCOMPARE(bar.GetRecCode(), 0);
    }
    bar.findChild<QPushButton*>("button_flipx")->click();
    bar.findChild<QPushButton*>("button_flipy")->click();
    QCOMPARE(flips.count(), 2);
    QCOMPARE(flips.at(0).at(0).toInt(), 1);
    // With both flip buttons pressed the signal carries one combined code, -1, after the 1 for
    // button_flipx alone.
    QCOMPARE(flips.at(1).at(0).toInt(), -1);
    bar.InitSetting(QVariantMap{ { "Shape", 1 }, { "Flip", 2 }, { "Recognize_Switch", true }, { "Recognize", 1 } });
    QCOMPARE(bar.GetShapeCode(), 1);
    QCOMPARE(flips.last().at(0).toInt(), 2);
    // Stored matting lights its button only where it can run.
    QCOMPARE(bar.GetRecCode(), MediaManager::IsPersonMattingAvailable() ? 1 : 0);
    QCOMPARE(bar.findChild<QPushButton*>("button_ai")->isChecked(), MediaManager::IsPersonMattingAvailable());
    bar.InitSetting(QVariantMap{ { "Shape", 1 }, { "Flip", 2 }, { "Recognize_Switch", true }, { "Recognize", 2 } });
    QCOMPARE(bar.GetRecCode(), 2);
    QVERIFY(green->isChecked());
    // Still the two signals from the clicks: InitSetting restores the recognition code silently,
    // although it does signal the restored flip.
    QCOMPARE(recognize.count(), 2);
}

PX_APP_TEST_MAIN(tst_WebcamToolbar, "tst_webcamtoolbar")
#include "tst_webcamtoolbar.moc"
