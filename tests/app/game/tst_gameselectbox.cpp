// The game picker: tiles from the window list without the main window, the
// first-time guide, refresh and the empty page, double-click and the link;
// and the window rectangle a game recording takes.
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "AppTestMain.h"
#include "ConfigManager.h"
#include "game/GameGuidBox.h"
#include "game/GameItem.h"
#include "game/GameSelectBox.h"
#include "game/GameWindowRect.h"
#include "windowlist/CWindowList.h"
#include "windowlist/IWindowListBackend.h"

namespace {
// Tests the game picker against a faked window list and checks the rectangle arithmetic a game
// recording uses. Before each test a new fake backend goes into CWindowList, and the picker and
// GameWindowRect::Read then get windows, titles and geometry from it. The picker tests fill the
// fake's list, ask the box to update and poll until the tiles match. The rectangle tests either
// call the pure conversions with fixed numbers or time Read and count how often it asked for
// geometry. The picker's first-time flag lives in an ini file in the cache folder, so init sets it
// and the guide test removes it.
struct FakeWindow {
    WId id;
    QRect rect;
    QString title;
};

// Answers by linear search in list, so a test changes what the picker sees by assigning to that
// list. An id that is not listed gets a null rectangle or an empty title.
class FakeWindows : public IWindowListBackend
{
public:
    QList<FakeWindow> list;
    // Geometry answers given once each, before the list's own.
    QList<QRect> nextGeometry;
    // Counts calls to WindowGeometry, whichever source answers them. Tests set it back to 0 before
    // measuring another Read.
    int geometryReads = 0;

    QList<WId> Windows() override
    {
        QList<WId> ids;
        for (const auto& w : list)
            ids << w.id;
        return ids;
    }
    QRect WindowGeometry(WId id) override
    {
        ++geometryReads;
        // Queued answers go out first and ignore the id, which lets a test give one window a
        // different geometry on its first read than on its second.
        if (!nextGeometry.isEmpty())
            return nextGeometry.takeFirst();
        for (const auto& w : list)
            if (w.id == id)
                return w.rect;
        return QRect();
    }
    QString WindowTitle(WId id) override
    {
        for (const auto& w : list)
            if (w.id == id)
                return w.title;
        return QString();
    }
};

QString gameIni()
{
    return ConfigManager::getInstance()->CacheDirPath() + "/record/game.ini";
}
}

class tst_GameSelectBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void tilesLeaveOutTheMainWindow();
    void guideOnlyTheFirstTime();
    void refreshAndEmptyPage();
    void doubleClickAndLink();
    void desktopRect_data();
    void desktopRect();
    void captureRect();
    void unusableWindowWaitsOnce();
    void secondStartDuringTheWaitStartsNothing();

private:
    // Shared with CWindowList while a test runs. After cleanup this pointer still holds the last
    // fake, until the next init replaces it.
    std::shared_ptr<FakeWindows> m_windows;
};

void tst_GameSelectBox::init()
{
    m_windows = std::make_shared<FakeWindows>();
    CWindowList::setForTests(m_windows);
    // Past the first-time guide unless a test asks for it.
    QSettings(gameIni(), QSettings::IniFormat).setValue("ShowBox", true);
}

void tst_GameSelectBox::cleanup()
{
    CWindowList::setForTests(nullptr);
}

void tst_GameSelectBox::tilesLeaveOutTheMainWindow()
{
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    QWidget game;
    game.setWindowTitle("Some game");
    game.resize(400, 200);
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    // The first two entries carry the ids of real, exposed windows. The third id is made up and
    // has no title, to show that a missing title does not keep a window off the list.
    m_windows->list = { { mainWindow.winId(), mainWindow.geometry(), "Recorder" },
                        { game.winId(), game.geometry(), "Some game" },
                        { 0x5000001, QRect(0, 0, 50, 50), QString() } };

    GameSelectBox box;
    // The id has to be ignored before the update below, which builds the tiles: three windows are
    // listed and two tiles are expected.
    box.AddIgnorWId(mainWindow.winId());
    QVERIFY(!box.Form().button_ok->isEnabled());
    QCOMPARE(box.Form().stackedWidget->currentIndex(), 0);
    box.SlotUpdateGameList();
    QTRY_COMPARE(box.Items().size(), 2);
    QCOMPARE(box.Items()[0]->ItemWId(), game.winId());
    QCOMPARE(box.Items()[0]->GetItemTitle(), QStringLiteral("Some game"));
    QCOMPARE(box.Items()[1]->GetItemTitle(), QString());   // untitled windows are listed too
    QCOMPARE(box.Items()[0]->size(), QSize(108, 104));
    // The thumbnail of a landscape window is scaled to the picture's width.
    const QPixmap* thumb = box.Items()[0]->ImageLabel()->pixmap();
    QVERIFY(thumb && !thumb->isNull());
    QCOMPARE(thumb->width(), 92);
    // Nothing was clicked: the update itself checks the first tile, and that enables the OK button
    // and fills the selection.
    QVERIFY(box.Items()[0]->isChecked());
    QVERIFY(box.Form().button_ok->isEnabled());
    QCOMPARE(box.Form().stackedWidget->currentIndex(), 1);
    QCOMPARE(box.GetSelectedWindow(), game.winId());
    QCOMPARE(box.GetSelectedTitle(), QStringLiteral("Some game"));
}

void tst_GameSelectBox::guideOnlyTheFirstTime()
{
    // Undoes the flag written by init, so the box finds no ShowBox value and offers the guide.
    QFile::remove(gameIni());
    {
        GameSelectBox box;
        box.show();
        QTRY_VERIFY(box.findChild<GameGuidBox*>());
        GameGuidBox* guide = box.findChild<GameGuidBox*>();
        QCOMPARE(guide->size(), box.size());
        // The panel slides into place, so its geometry is polled until it rests as a strip 330
        // high along the bottom edge of the box.
        QTRY_COMPARE(guide->BackPanel()->geometry(),
                     QRect(0, box.height() - 330, box.width(), 330));
        // The flag is already stored while the guide is still open, so it does not depend on how
        // the guide gets closed.
        QVERIFY(QSettings(gameIni(), QSettings::IniFormat).value("ShowBox").toBool());
        // Closing slides the panel down and deletes the guide.
        QPointer<GameGuidBox> gone = guide;
        guide->findChild<QPushButton*>("close_button")->click();
        QTRY_VERIFY(!gone);
    }
    GameSelectBox again;
    again.show();
    // An absence cannot be polled for, so the test gives a guide time to appear before checking
    // that there is none.
    QTest::qWait(400);
    QVERIFY(!again.findChild<GameGuidBox*>());
    // The question button opens it on demand.
    again.Form().button_question->click();
    QVERIFY(again.findChild<GameGuidBox*>());
}

void tst_GameSelectBox::refreshAndEmptyPage()
{
    m_windows->list = { { 0x6000001, QRect(0, 0, 80, 60), "one" },
                        { 0x6000002, QRect(0, 0, 80, 60), "two" } };
    GameSelectBox box;
    box.SlotUpdateGameList();
    QTRY_COMPARE(box.Items().size(), 2);
    // Moves the selection off the first tile, so that finding the first one checked again proves
    // the refresh reset it.
    box.Items()[1]->setChecked(true);
    box.Form().button_refresh->click();
    // The size alone would pass at once, as there were two tiles before the refresh too; the
    // checked state tells the new result from the old.
    QTRY_VERIFY(box.Items().size() == 2 && box.Items()[0]->isChecked());
    QCOMPARE(box.GetSelectedTitle(), QStringLiteral("one"));

    m_windows->list.clear();
    box.Form().button_refresh->click();
    QTRY_VERIFY(box.Items().isEmpty());
    QVERIFY(!box.Form().button_ok->isEnabled());
    QCOMPARE(box.Form().stackedWidget->currentIndex(), 0);
    QCOMPARE(box.GetSelectedWindow(), WId(0));
    QCOMPARE(box.GetSelectedTitle(), QString());
}

void tst_GameSelectBox::doubleClickAndLink()
{
    m_windows->list = { { 0x7000001, QRect(0, 0, 80, 60), "one" },
                        { 0x7000002, QRect(0, 0, 80, 60), "two" } };
    {
        GameSelectBox box;
        box.show();
        box.SlotUpdateGameList();
        QTRY_COMPARE(box.Items().size(), 2);
        // exec() blocks, so the clicks are queued beforehand and run inside the dialog's own event
        // loop. They hit the second tile because the first is selected by default and would prove
        // nothing.
        QTimer::singleShot(0, &box, [&box] {
            GameItem* second = box.Items()[1];
            QTest::mouseClick(second, Qt::LeftButton);
            QTest::mouseDClick(second, Qt::LeftButton);
        });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QCOMPARE(box.GetSelectedWindow(), WId(0x7000002));
    }
    GameSelectBox box;
    QSignalSpy feedback(&box, &GameSelectBox::SignalShowFeedback);
    // Emitting the label's signal stands in for a click on the link text. The dialog must then
    // close as rejected, with the feedback signal sent exactly once.
    QTimer::singleShot(0, &box, [&box] { emit box.Form().label_link->linkActivated("Tip"); });
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    QCOMPARE(feedback.count(), 1);
}

void tst_GameSelectBox::desktopRect_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRect>("expected");
    const QRect desk(0, 0, 1920, 1080);
    QTest::newRow("inside") << QRect(100, 50, 640, 480) << desk << QRect(100, 50, 640, 480);
    QTest::newRow("larger than the desktop") << QRect(0, 0, 2500, 1400) << desk << desk;
    // 1800 + 400 passes the right edge at 1920 and leaves 120 columns; 1000 + 300 passes the
    // bottom at 1080 and leaves 80 rows.
    QTest::newRow("off the right and bottom")
        << QRect(1800, 1000, 400, 300) << desk << QRect(1800, 1000, 120, 80);
    QTest::newRow("off the left") << QRect(-40, 10, 400, 300) << desk << QRect(0, 10, 360, 300);
    // The result is relative to the desktop's corner, not to the screen origin: -1800 - (-1920) =
    // 120.
    QTest::newRow("desktop not at the origin")
        << QRect(-1800, 20, 300, 200) << QRect(-1920, 0, 3840, 1080) << QRect(120, 20, 300, 200);
    // The window ends at -500 + 400 = -100, left of the desktop. The null rectangle only marks the
    // row as unusable; the test does not compare it with the result.
    QTest::newRow("wholly off") << QRect(-500, 10, 400, 300) << desk << QRect();
}

void tst_GameSelectBox::desktopRect()
{
    QFETCH(QRect, window);
    QFETCH(QRect, desktop);
    QFETCH(QRect, expected);
    const QRect got = GameWindowRect::ToDesktop(window, desktop);
    if (expected.isNull()) {
        QVERIFY(!GameWindowRect::IsUsable(got));
        return;
    }
    QCOMPARE(got, expected);
    QVERIFY(GameWindowRect::IsUsable(got));
}

void tst_GameSelectBox::captureRect()
{
    // The left and top edges move in by one while the right and bottom stay, so 640 x 480 becomes
    // 639 x 479. The scale is applied after that: 101 * 2 = 202 and 639 * 2 = 1278.
    QCOMPARE(GameWindowRect::CaptureRect(QRect(100, 50, 640, 480), 1.0), QRect(101, 51, 639, 479));
    QCOMPARE(GameWindowRect::CaptureRect(QRect(100, 50, 640, 480), 2.0), QRect(202, 102, 1278, 958));
}

void tst_GameSelectBox::unusableWindowWaitsOnce()
{
    const WId id = 0x8000001;
    m_windows->list = { { id, QRect(-600, 0, 400, 300), "gone left" } };
    QElapsedTimer clock;
    clock.start();
    QRect rect;
    // Read returns true even for a window that stays unusable, so its result does not replace the
    // IsUsable check on the rectangle.
    QVERIFY(GameWindowRect::Read(id, rect));
    QVERIFY(clock.elapsed() >= 490);
    QCOMPARE(m_windows->geometryReads, 2);
    // Still unusable after the wait: the recording fails (-1) on this.
    QVERIFY(!GameWindowRect::IsUsable(rect));

    // A window that settles during the wait is taken as it is then.
    m_windows->geometryReads = 0;
    // The first read takes this empty rectangle; the second, after the wait, falls through to the
    // list entry below.
    m_windows->nextGeometry = { QRect(0, 0, 0, 0) };
    m_windows->list = { { id, QRect(10, 20, 300, 200), "mapped" } };
    QVERIFY(GameWindowRect::Read(id, rect));
    QCOMPARE(m_windows->geometryReads, 2);
    QCOMPARE(rect, QRect(10, 20, 300, 200));

    // A usable window is read once, with no wait.
    m_windows->geometryReads = 0;
    clock.restart();
    QVERIFY(GameWindowRect::Read(id, rect));
    QCOMPARE(m_windows->geometryReads, 2);
    QVERIFY(clock.elapsed() < 450);
}

void tst_GameSelectBox::secondStartDuringTheWaitStartsNothing()
{
    const WId id = 0x8000002;
    m_windows->list = { { id, QRect(-10, -10, 0, 0), "not yet" } };
    // Starts as true so that the test also fails if the timer never fires during the wait.
    bool nestedStarted = true;
    // Fires at 100 ms, well inside the wait of about half a second, which works because Read keeps
    // the event loop running. The nested Read must return false instead of starting a second wait.
    QTimer::singleShot(100, [&] {
        QVERIFY(GameWindowRect::IsWaiting());
        QRect nested;
        nestedStarted = GameWindowRect::Read(id, nested);
    });
    QRect rect;
    QVERIFY(GameWindowRect::Read(id, rect));
    QVERIFY(!nestedStarted);
    QVERIFY(!GameWindowRect::IsWaiting());
}

PX_APP_TEST_MAIN(tst_GameSelectBox, "tst_gameselectbox")
#include "tst_gameselectbox.moc"
