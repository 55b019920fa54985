// "Select Region" and the screenshot window as a user meets them on a
// desktop of squares in two colours, with openbox and with or without
// xcompmgr: Escape gives a choice up and the region chosen before and the
// main view come back, a second time in a row too, and a right click makes
// the choice; three choices in a row, one after a recording, each show the
// desktop itself under the dimming, nothing of our windows that went and no
// black; a region resized by its corner or snapped stays under the main
// view; an annotated screenshot holds the screen's own pixels around the
// mark. The program and the test run on an X server of their own.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScreen>

#include <xcb/xcb.h>

#include <vector>

#include "AcceptanceSupport.h"
#include "PrivateDesktop.h"

using namespace Acceptance;

namespace {

PrivateDesktop* g_desktop = nullptr;

constexpr int kSquare = 40;
const QColor kFirst(196, 72, 40);
const QColor kSecond(72, 160, 200);
// The dimming: black at alpha 100 over the desktop.
constexpr int kUndimmed = 155;
// A composited dimming rounds a step or two either way.
constexpr int kSameColour = 6;
// The guide lines (through the last place the pointer moved to, the
// corner until it moves) and the magnifier beside the pointer are ours,
// not the desktop.
constexpr int kGuideLineBand = 12;
constexpr int kMagnifierReach = 220;
// Places in the main view (880 x 263), from its top left.
const QPoint kRegionButton(171, 181);
constexpr int kMainViewWidth = 880;
// "Standard 720 x 480" is centred on the screen; its bottom-right grip, and
// its toolbar's snapshot button from the region's left and bottom.
const QRect kStandard(QPoint(600, 300), QPoint(1319, 779));
const QPoint kStandardGrip(1317, 777);
const QPoint kSnapperFromBottomLeft(134, -26);

QColor desktopAt(int x, int y)
{
    return (x / kSquare + y / kSquare) % 2 ? kSecond : kFirst;
}

QColor dimmed(const QColor& c)
{
    return QColor(c.red() * kUndimmed / 255, c.green() * kUndimmed / 255, c.blue() * kUndimmed / 255);
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= kSameColour && qAbs(a.green() - b.green()) <= kSameColour
        && qAbs(a.blue() - b.blue()) <= kSameColour;
}

QImage screenNow()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The first place of the screen, on a grid, that shows neither the desktop
// nor the desktop dimmed, away from the pointer; empty when there is none.
QString FirstForeignPlace(const QImage& shot, const QPoint& pointer)
{
    const QRect nearThePointer(pointer - QPoint(kMagnifierReach, kMagnifierReach),
                               pointer + QPoint(kMagnifierReach, kMagnifierReach));
    for (int y = 0; y < shot.height(); y += 5)
        for (int x = 0; x < shot.width(); x += 5) {
            if (nearThePointer.contains(x, y) || x < kGuideLineBand || y < kGuideLineBand
                || qAbs(x - pointer.x()) < kGuideLineBand || qAbs(y - pointer.y()) < kGuideLineBand)
                continue;
            // Square edges are left to the dimming's smoothing.
            if (x % kSquare == 0 || y % kSquare == 0)
                continue;
            const QColor c = shot.pixelColor(x, y);
            const QColor d = desktopAt(x, y);
            if (!near(c, d) && !near(c, dimmed(d)))
                return QStringLiteral("%1 at %2,%3").arg(c.name()).arg(x).arg(y);
        }
    return QString();
}

// The root window painted in squares, as a wallpaper: the server paints it
// under every window, a compositing manager from _XROOTPMAP_ID.
class PatternedRoot
{
public:
    bool paint()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            return false;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_pixmap = xcb_generate_id(m_c);
        xcb_create_pixmap(m_c, screen->root_depth, m_pixmap, screen->root, screen->width_in_pixels,
                          screen->height_in_pixels);
        const xcb_gcontext_t gc = xcb_generate_id(m_c);
        xcb_create_gc(m_c, gc, m_pixmap, 0, nullptr);
        for (const QColor& colour : { kFirst, kSecond }) {
            std::vector<xcb_rectangle_t> squares;
            for (int y = 0; y < screen->height_in_pixels; y += kSquare)
                for (int x = 0; x < screen->width_in_pixels; x += kSquare)
                    if (desktopAt(x, y) == colour)
                        squares.push_back({ int16_t(x), int16_t(y), uint16_t(kSquare), uint16_t(kSquare) });
            const uint32_t pixel[] = { uint32_t(colour.rgb() & 0xffffff) };
            xcb_change_gc(m_c, gc, XCB_GC_FOREGROUND, pixel);
            xcb_poly_fill_rectangle(m_c, m_pixmap, gc, uint32_t(squares.size()), squares.data());
        }
        xcb_free_gc(m_c, gc);
        const uint32_t background[] = { m_pixmap };
        xcb_change_window_attributes(m_c, screen->root, XCB_CW_BACK_PIXMAP, background);
        const char name[] = "_XROOTPMAP_ID";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof(name) - 1, name), nullptr);
        if (atom)
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, screen->root, atom->atom, XCB_ATOM_PIXMAP, 32, 1,
                                &m_pixmap);
        free(atom);
        xcb_clear_area(m_c, 0, screen->root, 0, 0, 0, 0);
        free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        return true;
    }
    ~PatternedRoot()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

private:
    xcb_connection_t* m_c = nullptr;
    xcb_pixmap_t m_pixmap = 0;
};

// The windows from the bottom up, as openbox stacks them.
QStringList stackingOrder()
{
    const PxTest::ProgramResult r = PxTest::runProgram("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}, 5000);
    QStringList ids;
    QRegularExpressionMatchIterator it = QRegularExpression("0x([0-9a-f]+)").globalMatch(QString::fromUtf8(r.out));
    while (it.hasNext())
        ids << QString::number(it.next().captured(1).toULongLong(nullptr, 16));
    return ids;
}

void keys(const QStringList& names)
{
    for (const QString& name : names) {
        PxTest::runProgram(QStringLiteral("xdotool"), {"key", name});
        QTest::qWait(250);
    }
}

void pointerTo(const QPoint& p)
{
    PxTest::runProgram("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
}

void dragFromTo(const QPoint& from, const QPoint& to)
{
    pointerTo(from);
    QTest::qWait(300);
    PxTest::runProgram("xdotool", {"mousedown", "1"});
    pointerTo((from + to) / 2);
    QTest::qWait(50);
    pointerTo(to);
    QTest::qWait(300);
    PxTest::runProgram("xdotool", {"mouseup", "1"});
}

} // namespace

class tst_AcceptanceRegionChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void escapeGivesTheChoiceUp_data() { addDesktopRows(); }
    void escapeGivesTheChoiceUp();
    void eachChoiceShowsTheDesktop_data() { addDesktopRows(); }
    void eachChoiceShowsTheDesktop();
    void regionStaysUnderTheMainView_data() { addDesktopRows(); }
    void regionStaysUnderTheMainView();
    void annotatedScreenshotKeepsThePixels_data() { addDesktopRows(); }
    void annotatedScreenshotKeepsThePixels();

private:
    // The recorder on the desktop the row names; false when either failed.
    bool startOnDesktop();
    QRect mainView() const;
    bool overScreen() const;
    // "Select Region" from the region menu; waits until the choice is up.
    // The pointer stays on the menu's button, where the main view was.
    void selectRegion();
    // The choice shows the desktop alone.
    void checkChoiceShowsTheDesktop(const char* when);

    std::unique_ptr<CompositorRun> m_compositor;
    std::unique_ptr<RecorderRun> m_run;
    QPoint m_pointer;
};

void tst_AcceptanceRegionChoice::initTestCase()
{
    if (!g_desktop)
        QSKIP("needs Xvfb, openbox, xcompmgr and xdotool");
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
}

void tst_AcceptanceRegionChoice::cleanup()
{
    m_run.reset();
    m_compositor.reset();
}

bool tst_AcceptanceRegionChoice::startOnDesktop()
{
    QFETCH(bool, compositor);
    m_compositor = std::make_unique<CompositorRun>(compositor);
    if (!CompositorRun::matches(compositor))
        return false;
    m_run = std::make_unique<RecorderRun>();
    // The first-run guide seen, no countdown, no webcam: nothing but the
    // overlay over the desktop.
    return m_run->isValid() && m_run->writeDataFile("cache/record/game.ini", "[General]\nShowGuid=true\n")
        && m_run->writeDataFile("cache/setting/setting.ini", "[General]\nDisable_Countdown=true\n")
        && m_run->writeDataFile("cache/setting/record.ini", "[Webcam]\nSwitch_On=false\n") && m_run->start()
        && QTest::qWaitFor([this] { return mainView().isValid(); }, 10000);
}

QRect tst_AcceptanceRegionChoice::mainView() const
{
    for (const QRect& r : windowsOf(m_run->pid()))
        if (r.width() == kMainViewWidth)
            return r;
    return QRect();
}

bool tst_AcceptanceRegionChoice::overScreen() const
{
    return windowsOf(m_run->pid()).values().contains(QGuiApplication::primaryScreen()->geometry());
}

void tst_AcceptanceRegionChoice::selectRegion()
{
    const QRect view = mainView();
    QVERIFY(view.isValid());
    m_pointer = view.topLeft() + kRegionButton;
    click(m_pointer);
    QTest::qWait(500);
    keys({"Down", "Down", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(!mainView().isValid(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(overScreen(), 5000);
    // The overlay paints once it is mapped.
    QTest::qWait(500);
}

void tst_AcceptanceRegionChoice::checkChoiceShowsTheDesktop(const char* when)
{
    QString foreign;
    QTRY_VERIFY2_WITH_TIMEOUT((foreign = FirstForeignPlace(screenNow(), m_pointer)).isEmpty(),
                              qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(when), foreign)), 3000);
    // The dimming is there: the overlay is up, over the desktop.
    const QPoint probe(1500, 700);
    QVERIFY2(near(screenNow().pixelColor(probe), dimmed(desktopAt(probe.x(), probe.y()))), when);
}

void tst_AcceptanceRegionChoice::escapeGivesTheChoiceUp()
{
    QVERIFY(startOnDesktop());
    const QRect view = mainView();
    const QPoint away(1500, 300);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        selectRegion();
        QVERIFY(near(screenNow().pixelColor(away), dimmed(desktopAt(away.x(), away.y()))));
        key("Escape");
        // The main view is back where it was, the whole screen stays the
        // region, and the desktop takes the clicks again.
        QTRY_COMPARE_WITH_TIMEOUT(mainView(), view, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(near(screenNow().pixelColor(away), desktopAt(away.x(), away.y())), 5000);
        QVERIFY(overScreen());
        QCOMPARE(windowUnderPointer(away), rootWindow());
    }
    // A right click makes the choice: the window under it, here the screen.
    selectRegion();
    pointerTo(QPoint(1200, 500));
    QTest::qWait(300);
    PxTest::runProgram("xdotool", {"click", "3"});
    QTRY_COMPARE_WITH_TIMEOUT(mainView(), view, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(windowUnderPointer(away), rootWindow(), 5000);
    QCOMPARE(m_run->process()->state(), QProcess::Running);
}

void tst_AcceptanceRegionChoice::eachChoiceShowsTheDesktop()
{
    QVERIFY(startOnDesktop());
    // The first choice, where the main view and the whole screen's toolbar
    // were a moment before; made by a drag.
    selectRegion();
    checkChoiceShowsTheDesktop("first choice");
    dragFromTo(QPoint(500, 300), QPoint(1100, 700));
    QTRY_VERIFY_WITH_TIMEOUT(mainView().isValid(), 5000);

    // The second in a row, over the dragged region's frame and toolbar.
    selectRegion();
    checkChoiceShowsTheDesktop("second choice");
    dragFromTo(QPoint(700, 200), QPoint(1300, 600));
    QTRY_VERIFY_WITH_TIMEOUT(mainView().isValid(), 5000);

    // A short recording of it, then the third: nothing of the recording's
    // frame and toolbar is left in it.
    key(kStartStop);
    QTRY_VERIFY_WITH_TIMEOUT(toolbarOf(windowsOf(m_run->pid())).isValid(), 15000);
    QTest::qWait(1500);
    key(kStartStop);
    QTRY_VERIFY_WITH_TIMEOUT(!filesBelow(m_run->outputFolder() + "/video").isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(mainView().isValid(), 10000);
    QTest::qWait(1000);
    selectRegion();
    checkChoiceShowsTheDesktop("after a recording");
    key("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(mainView().isValid(), 5000);
}

void tst_AcceptanceRegionChoice::regionStaysUnderTheMainView()
{
    QVERIFY(startOnDesktop());
    const QRect view = mainView();
    const QString viewId = windowsOf(m_run->pid()).key(view);
    const auto viewOnTop = [&]() {
        const QStringList order = stackingOrder();
        QString overlayId = windowsOf(m_run->pid()).key(QGuiApplication::primaryScreen()->geometry());
        return !overlayId.isEmpty() && order.indexOf(viewId) > order.indexOf(overlayId);
    };
    // A region under the main view's middle.
    click(view.topLeft() + kRegionButton);
    QTest::qWait(500);
    keys({"Down", "Down", "Down", "Right", "Down", "Down", "Down", "Down", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(viewOnTop(), 5000);
    // Its snapshot hides it for a moment and shows it again: under the view.
    click(kStandard.bottomLeft() + kSnapperFromBottomLeft);
    QTRY_VERIFY_WITH_TIMEOUT(!filesBelow(m_run->outputFolder() + "/screenshot").isEmpty(), 10000);
    QTest::qWait(500);
    QTRY_VERIFY2_WITH_TIMEOUT(viewOnTop(), qPrintable(stackingOrder().join(' ')), 5000);
    // Made larger by its corner: the window manager raised the overlay for
    // the drag; the main view is back over it.
    dragFromTo(kStandardGrip, kStandardGrip + QPoint(90, 50));
    QTest::qWait(500);
    QTRY_VERIFY2_WITH_TIMEOUT(viewOnTop(), qPrintable(stackingOrder().join(' ')), 5000);
    QCOMPARE(mainView(), view);
}

void tst_AcceptanceRegionChoice::annotatedScreenshotKeepsThePixels()
{
    QVERIFY(startOnDesktop());
    QApplication::clipboard()->clear();
    key("alt+s");
    QTRY_VERIFY_WITH_TIMEOUT(!mainView().isValid(), 5000);
    QTest::qWait(800);
    const QRect selection(QPoint(180, 160), QPoint(599, 419));
    dragFromTo(selection.topLeft(), selection.bottomRight() + QPoint(1, 1));
    QTest::qWait(500);
    click(snapToolbarButton(selection, kSnapRectangleFromLeft));
    QTest::qWait(500);
    // A rectangle inside the selection; the pen's width around it is marked.
    const QRect drawn(QPoint(300, 200), QPoint(400, 300));
    dragFromTo(drawn.topLeft(), drawn.bottomRight());
    QTest::qWait(500);
    click(snapToolbarButton(selection, kSnapCopyFromLeft));
    QImage copied;
    QTRY_VERIFY_WITH_TIMEOUT(!(copied = QApplication::clipboard()->image()).isNull(), 10000);
    copied = copied.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), selection.size());
    const QRect mark = drawn.translated(-selection.topLeft()).adjusted(-14, -14, 14, 14);
    int marked = 0;
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x) {
            const QColor c = copied.pixelColor(x, y);
            const bool same = near(c, desktopAt(selection.left() + x, selection.top() + y));
            if (mark.contains(x, y))
                marked += !same;
            else
                QVERIFY2(same, qPrintable(QStringLiteral("%1 at %2,%3 of the copy").arg(c.name()).arg(x).arg(y)));
        }
    QVERIFY2(marked > drawn.width(), qPrintable(QString::number(marked)));
    QTRY_VERIFY_WITH_TIMEOUT(mainView().isValid(), 5000);
}

int main(int argc, char** argv)
{
    // The display must be there before the application connects to it.
    PrivateDesktop desktop;
    PatternedRoot root;
    const bool usable = PrivateDesktop::hasPrograms({"Xvfb", "openbox", "xcompmgr", "xdotool", "xprop", "xwininfo"});
    if (usable && !(desktop.start() && root.paint()))
        return 1;
    g_desktop = usable ? &desktop : nullptr;
    QApplication app(argc, argv);
    tst_AcceptanceRegionChoice tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_acceptance_regionchoice.moc"
