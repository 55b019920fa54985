// Two monitors side by side, as a user with two screens has them: a region
// chosen on the second is recorded with that monitor's own pixels, the
// webcam and the toast of lost system sound come up on it, the recording
// toolbar's screenshot holds its pixels, a plan made for it records it with
// its webcam there, and a start without the second monitor records a screen
// that exists and keeps the plan's monitor in schedule.xml. With the main
// view on the second monitor the screenshot window, its saved picture and
// its toasts, and the full-screen screenshot with its toast, are of the
// second monitor. Each monitor shows a colour of its own.
//
// The monitors are those of an X server of this test alone: Xephyr on a
// hidden Xvfb, its screens joined by Xinerama with RandR off. Qt's xcb then
// makes one QScreen of each Xinerama head; Xvfb's own RandR has a single
// output, and Qt 5.15 reads outputs, not RandR monitors.
#include <QDateTime>
#include <QImage>

#include "AcceptanceSupport.h"
#include "PrivateServices.h"

using namespace Acceptance;

namespace {

const QColor kFirstColour(196, 72, 40);
const QColor kSecondColour(40, 96, 200);
const QRect kFirst(0, 0, 1920, 1080);
const QRect kSecond(1920, 0, 1920, 1080);
// H.264 in 4:2:0 keeps a flat colour within a few steps.
constexpr int kSameColour = 24;
// The webcam's picture is recorded over the monitor's colour: most of a
// frame is the recorded monitor, next to nothing the other one.
constexpr double kMostly = 0.4;
constexpr double kNextToNothing = 0.01;
// Without a webcam all of a whole-screen frame is the monitor but for the
// recording toolbar (0.7 %) and the pointer; the webcam's picture would
// take 6 %.
constexpr double kAlmostAll = 0.98;
// A webcam picture's edge column or row with a mean luma below this is
// black (not painted to the window's edge); the test camera's picture is
// red at its left, cyan at its right, and bright along the top and bottom.
constexpr int kDarkEdge = 30;
// Places in the main view (880 x 263), from its top left.
const QPoint kRegionButton(171, 181);
const QPoint kWebcamButton(312, 113);
const QPoint kRecButton(764, 128);
// The "Record Webcam" dialog's REC, from the dialog's bottom right.
const QPoint kDialogRecFromBottomRight(-58, -36);
constexpr int kWebcamDialogWidth = 496;
constexpr int kAuthorizeWidth = 720;
constexpr int kMainViewWidth = 880;
// Where the main view is put on the second monitor.
const QPoint kViewOnTheSecond(2440, 400);
// The recording toolbar's screenshot button, from the toolbar's left.
constexpr int kSnapperFromLeft = 64;
// What is dragged in the screenshot window, in global coordinates.
const QRect kSnapSelection(QPoint(2200, 200), QPoint(2619, 459));
// A screenshot of the second monitor is its colour: the window of ours
// that may be in it (the main view, a quarter of a full screen) aside.
constexpr double kWholly = 0.99;
constexpr double kAroundTheMainView = 0.8;
// A plan is written to start this long after the file is: the program is
// up well before on a loaded machine, and the plan is still ahead.
constexpr int kPlanLeadSecs = 50;
// The sound server of the session, as the recorder sees it.
const char kSessionSound[] =
    "load-module module-null-sink sink_name=system_sound rate=48000 channels=2\n"
    "load-module module-null-sink sink_name=mic_feed rate=48000 channels=2\n"
    "load-module module-remap-source source_name=microphone master=mic_feed.monitor\n"
    "set-default-sink system_sound\n"
    "set-default-source microphone\n";

int luma(QRgb p)
{
    return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
}

int distance(QRgb a, const QColor& b);

// The block of a frame that is not the desktop's colour: the columns and
// rows of which that many pixels differ (the webcam's picture, where the
// frame holds nothing else).
QRect blockIn(const QImage& picture, const QColor& desktop, int columnCount, int rowCount)
{
    auto differs = [&](int x, int y) { return distance(picture.pixel(x, y), desktop) > kSameColour; };
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < picture.width(); ++x) {
        int other = 0;
        for (int y = 0; y < picture.height(); ++y)
            other += differs(x, y);
        if (other >= columnCount) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    for (int y = 0; y < picture.height(); ++y) {
        int other = 0;
        for (int x = 0; x < picture.width(); ++x)
            other += differs(x, y);
        if (other >= rowCount) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return left < 0 || top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The darkest of a block's two outer columns and rows on each side, as
// mean luma: the encoder's colour planes blur the picture's edge into the
// desktop's first column, so the block may reach one past the picture.
int darkestEdge(const QImage& picture, const QRect& block)
{
    auto meanOf = [&](const QRect& line) {
        qint64 sum = 0;
        int n = 0;
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x, ++n)
                sum += luma(picture.pixel(x, y));
        return n ? int(sum / n) : 255;
    };
    int darkest = 255;
    for (int i = 0; i < 2; ++i) {
        darkest = qMin(darkest, meanOf(QRect(block.left() + i, block.top(), 1, block.height())));
        darkest = qMin(darkest, meanOf(QRect(block.right() - i, block.top(), 1, block.height())));
        darkest = qMin(darkest, meanOf(QRect(block.left(), block.top() + i, block.width(), 1)));
        darkest = qMin(darkest, meanOf(QRect(block.left(), block.bottom() - i, block.width(), 1)));
    }
    return darkest;
}

int distance(QRgb a, const QColor& b)
{
    return qMax(qAbs(qRed(a) - b.red()), qMax(qAbs(qGreen(a) - b.green()), qAbs(qBlue(a) - b.blue())));
}

// The share of a picture's pixels of that colour.
double shareOf(const QImage& picture, const QColor& colour)
{
    qint64 same = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            same += distance(picture.pixel(x, y), colour) <= kSameColour;
    return double(same) / double(qMax(1, picture.width() * picture.height()));
}

uint32_t pixelOf(const QColor& c)
{
    return uint32_t(c.red()) << 16 | uint32_t(c.green()) << 8 | uint32_t(c.blue());
}

// Reads the display number an X server writes when it is ready.
QByteArray displayNumber(QProcess& server)
{
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(30000))
        number += server.readAllStandardOutput();
    return number.trimmed();
}

void stopProcess(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);
}

class MonitorDesktop
{
public:
    bool start(int monitors)
    {
        m_savedDisplay = qgetenv("DISPLAY");
        // All go with the test, even when it crashes.
        m_host.start("setpriv", {"--pdeathsig", "KILL", "Xvfb", "-displayfd", "1", "-screen", "0", "3840x1080x24",
                                 "-nolisten", "tcp", "-noreset"});
        const QByteArray host = m_host.waitForStarted(10000) ? displayNumber(m_host) : QByteArray();
        if (host.isEmpty())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", ":" + QString::fromLatin1(host));
        m_server.setProcessEnvironment(env);
        QStringList args{"--pdeathsig", "KILL", "Xephyr", "-displayfd", "1", "-screen", "1920x1080x24"};
        if (monitors == 2)
            args << "-origin" << "1920,0" << "-screen" << "1920x1080x24";
        args << "+xinerama" << "-extension" << "RANDR" << "-nolisten" << "tcp" << "-noreset";
        m_server.start("setpriv", args);
        const QByteArray number = m_server.waitForStarted(10000) ? displayNumber(m_server) : QByteArray();
        if (number.isEmpty())
            return false;
        qputenv("DISPLAY", ":" + number);
        if (!paint(monitors))
            return false;
        m_manager.start("setpriv", {"--pdeathsig", "KILL", "openbox", "--sm-disable"});
        if (!m_manager.waitForStarted(10000))
            return false;
        // The manager is up once it has put its check window on the root.
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 30000) {
            const PxTest::ProgramResult r = PxTest::runProgram("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, 5000);
            if (r.out.contains("window id"))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    ~MonitorDesktop()
    {
        stopProcess(m_manager);
        if (m_connection)
            xcb_disconnect(m_connection);
        stopProcess(m_server);
        stopProcess(m_host);
        if (!m_savedDisplay.isNull())
            qputenv("DISPLAY", m_savedDisplay);
    }

private:
    // The root window's background, a colour for each monitor: the
    // desktop the recordings show, under every window.
    bool paint(int monitors)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_pixmap_t pixmap = xcb_generate_id(m_connection);
        xcb_create_pixmap(m_connection, screen->root_depth, pixmap, screen->root, screen->width_in_pixels,
                          screen->height_in_pixels);
        const xcb_gcontext_t gc = xcb_generate_id(m_connection);
        xcb_create_gc(m_connection, gc, pixmap, 0, nullptr);
        const QList<QPair<QRect, QColor>> shown{ { kFirst, kFirstColour }, { kSecond, kSecondColour } };
        for (const auto& m : shown.mid(0, monitors)) {
            const uint32_t colour[] = { pixelOf(m.second) };
            xcb_change_gc(m_connection, gc, XCB_GC_FOREGROUND, colour);
            const xcb_rectangle_t area{ int16_t(m.first.x()), int16_t(m.first.y()), uint16_t(m.first.width()),
                                        uint16_t(m.first.height()) };
            xcb_poly_fill_rectangle(m_connection, pixmap, gc, 1, &area);
        }
        const uint32_t background[] = { pixmap };
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_BACK_PIXMAP, background);
        xcb_clear_area(m_connection, 0, screen->root, 0, 0, 0, 0);
        xcb_free_gc(m_connection, gc);
        xcb_free_pixmap(m_connection, pixmap);
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        return true;
    }

    QProcess m_host;
    QProcess m_server;
    QProcess m_manager;
    xcb_connection_t* m_connection = nullptr;
    QByteArray m_savedDisplay;
};

// The windows as the X server places them, for a failure's message.
QByteArray describe(const QMap<QString, QRect>& windows)
{
    QStringList places;
    for (const QRect& r : windows)
        places << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return places.join("; ").toUtf8();
}

QString planXml(const QString& id, const QDateTime& start, int duration, const QString& rect, int index)
{
    return QStringLiteral("    <schedule id=\"%1\" task_name=\"Plan%1\" start_time=\"%2\" end_time=\"\" duration=\"%3\" "
                          "repeat=\"0\" state=\"0\" tips=\"\" rect=\"%4\" after=\"0\" file=\"\" index=\"%5\"/>\n")
        .arg(id, start.toString("MM/dd/yyyy HH:mm:ss"))
        .arg(duration)
        .arg(rect)
        .arg(index);
}

// The attributes of the plan of that id in schedule.xml.
QMap<QString, QString> storedPlan(const QString& path, const QString& id)
{
    QFile file(path);
    QMap<QString, QString> attributes;
    if (!file.open(QIODevice::ReadOnly))
        return attributes;
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch plan =
        QRegularExpression(QStringLiteral("<schedule id=\"%1\"([^>]*)/>").arg(id)).match(text);
    if (!plan.hasMatch())
        return attributes;
    QRegularExpressionMatchIterator it = QRegularExpression("(\\w+)=\"([^\"]*)\"").globalMatch(plan.captured(1));
    while (it.hasNext()) {
        const QRegularExpressionMatch a = it.next();
        attributes.insert(a.captured(1), a.captured(2));
    }
    return attributes;
}

} // namespace

class tst_AcceptanceScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void regionOnTheSecondMonitor();
    void screenshotsOfTheSecondMonitor();
    void planOnTheSecondMonitor();
    void planKeptWithoutTheSecondMonitor();
    void firstStartRecordsNoCamera();
    void webcamOnlyOnTheMainViewsMonitor();

private:
    // The recorder on the desktop, with the session's sound of its own,
    // for a user who has allowed the camera before unless told otherwise.
    bool startRecorder(int monitors, const QString& plans = QString(), bool cameraAllowed = true);
    QString scheduleFile() const { return m_run->dataFolder() + "/cache/schedule/schedule.xml"; }
    QMap<QString, QRect> windows() const { return windowsOf(m_run->pid()); }
    QRect mainView() const;
    // Moves the main view onto the second monitor.
    void mainViewToTheSecond();
    // The pictures in the screenshot folder.
    QStringList screenshots() const { return filesBelow(m_run->outputFolder() + "/screenshot"); }
    // The screenshot window on the second monitor with kSnapSelection
    // dragged on it; false when the window did not come there.
    bool snapOnTheSecond();
    // A window of ours of that width, once it shows.
    QRect windowOfWidth(int width, int waitMs) const;
    // Stops the recording with the hot key; the file it leaves.
    QString stopAndTakeFile(int before);
    // The recording frame: the window covering the recorded monitor.
    bool frameOn(const QRect& monitor) const;
    // The recorder's windows other than the frame, the toolbar and the
    // main view: the webcam's, and a toast while one shows.
    QMap<QString, QRect> overlays(const QRect& monitor) const;
    // Decodes the first frames and then every tenth of a file and checks
    // their size and that they show the monitor of that colour (at least
    // that share of each); with webcam, that the one other thing in them,
    // the webcam's picture, has no black column or row at its edges.
    void checkFrames(const QString& file, const QSize& size, const QColor& shown, const QColor& notShown,
                     double mostly = kMostly, const QSize& webcam = QSize());

    std::unique_ptr<MonitorDesktop> m_desktop;
    std::unique_ptr<PrivatePulse> m_pulse;
    std::unique_ptr<RecorderRun> m_run;
    QTemporaryDir m_frames;
};

void tst_AcceptanceScreens::initTestCase()
{
    for (const char* program : { "Xvfb", "Xephyr", "openbox", "xdotool", "xprop", "pactl" })
        if (QStandardPaths::findExecutable(program).isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs %1").arg(program)));
}

void tst_AcceptanceScreens::cleanup()
{
    m_run.reset();
    m_pulse.reset();
    m_desktop.reset();
}

bool tst_AcceptanceScreens::startRecorder(int monitors, const QString& plans, bool cameraAllowed)
{
    m_desktop = std::make_unique<MonitorDesktop>();
    m_pulse = std::make_unique<PrivatePulse>();
    if (!m_desktop->start(monitors) || !m_pulse->Start(kSessionSound))
        return false;
    m_run = std::make_unique<RecorderRun>();
    m_run->environment().insert("DISPLAY", QString::fromLocal8Bit(qgetenv("DISPLAY")));
    m_run->environment().insert("PULSE_SERVER", m_pulse->Server());
    m_run->environment().insert("PX_TEST_CAMERA", "1");
    m_run->setCameraAllowed(cameraAllowed);
    if (!m_run->isValid() || !m_run->writeDataFile("cache/record/game.ini", "[General]\nShowGuid=true\n")
        || !m_run->writeDataFile("cache/setting/setting.ini", "[General]\nDisable_Countdown=true\n"))
        return false;
    if (!plans.isEmpty()
        && !m_run->writeDataFile("cache/schedule/schedule.xml",
                                 ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Resourse>\n" + plans + "</Resourse>\n")
                                     .toUtf8()))
        return false;
    return m_run->start();
}

QRect tst_AcceptanceScreens::mainView() const
{
    for (const QRect& r : windows())
        if (r.width() == kMainViewWidth)
            return r;
    return QRect();
}

void tst_AcceptanceScreens::mainViewToTheSecond()
{
    QRect view;
    QTRY_VERIFY_WITH_TIMEOUT((view = mainView()).isValid(), 10000);
    const QString viewId = windows().key(view);
    PxTest::runProgram("xdotool", {"windowmove", "--sync", viewId, QString::number(kViewOnTheSecond.x()),
                                   QString::number(kViewOnTheSecond.y())});
    QTRY_VERIFY_WITH_TIMEOUT(kSecond.contains(mainView()), 10000);
    QTest::qWait(500);
}

bool tst_AcceptanceScreens::snapOnTheSecond()
{
    key("alt+s");
    // The screenshot window covers the monitor the main view was on.
    if (!QTest::qWaitFor([this] { return frameOn(kSecond); }, 10000))
        return false;
    QTest::qWait(800);
    const QRect& selection = kSnapSelection;
    PxTest::runProgram("xdotool", {"mousemove", "--sync", QString::number(selection.left()),
                                   QString::number(selection.top())});
    QTest::qWait(300);
    PxTest::runProgram("xdotool", {"mousedown", "1"});
    PxTest::runProgram("xdotool", {"mousemove", "--sync", "2400", "300"});
    PxTest::runProgram("xdotool", {"mousemove", "--sync", QString::number(selection.right() + 1),
                                   QString::number(selection.bottom() + 1)});
    QTest::qWait(300);
    PxTest::runProgram("xdotool", {"mouseup", "1"});
    QTest::qWait(500);
    return true;
}

bool tst_AcceptanceScreens::frameOn(const QRect& monitor) const
{
    for (const QRect& r : windows())
        if (r == monitor)
            return true;
    return false;
}

QMap<QString, QRect> tst_AcceptanceScreens::overlays(const QRect& monitor) const
{
    QMap<QString, QRect> found = windows();
    const QRect toolbar = toolbarOf(found);
    for (auto it = found.begin(); it != found.end();) {
        const QRect r = it.value();
        if (r == monitor || r == toolbar || r.width() == kMainViewWidth)
            it = found.erase(it);
        else
            ++it;
    }
    return found;
}

void tst_AcceptanceScreens::checkFrames(const QString& file, const QSize& size, const QColor& shown,
                                        const QColor& notShown, double mostly, const QSize& webcam)
{
    const QString prefix = QString::fromLatin1(QTest::currentTestFunction());
    const PxTest::ProgramResult decoded = PxTest::runProgram(
        "ffmpeg", {"-nostdin", "-loglevel", "error", "-i", file, "-vf", "select='lt(n\\,3)+not(mod(n\\,10))'",
                   "-vsync", "0", m_frames.filePath(prefix + "_%03d.png")});
    QCOMPARE(decoded.exitCode, 0);
    const QStringList frames = QDir(m_frames.path()).entryList({prefix + "_*.png"}, QDir::Files);
    QVERIFY2(frames.size() >= 4, qPrintable(QString::number(frames.size())));
    int withWebcam = 0;
    for (const QString& name : frames) {
        const QImage frame = QImage(m_frames.filePath(name)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.size(), size);
        const double own = shareOf(frame, shown);
        const double other = shareOf(frame, notShown);
        QVERIFY2(own > mostly && other < kNextToNothing,
                 qPrintable(QStringLiteral("%1: %2 of the recorded monitor, %3 of the other").arg(name).arg(own).arg(other)));
        // The first frames may come before the webcam's window.
        const QRect picture =
            webcam.isEmpty() ? QRect() : blockIn(frame, shown, webcam.height() * 2 / 3, webcam.width() * 2 / 3);
        if (picture.isNull())
            continue;
        ++withWebcam;
        QVERIFY2(qAbs(picture.width() - webcam.width()) <= 2 && qAbs(picture.height() - webcam.height()) <= 2,
                 qPrintable(QStringLiteral("%1: the webcam's picture is %2x%3").arg(name).arg(picture.width())
                                .arg(picture.height())));
        const int edge = darkestEdge(frame, picture);
        QVERIFY2(edge >= kDarkEdge, qPrintable(QStringLiteral("%1: a black edge (luma %2)").arg(name).arg(edge)));
    }
    if (!webcam.isEmpty())
        QVERIFY2(withWebcam >= frames.size() / 2, qPrintable(QString::number(withWebcam)));
}

void tst_AcceptanceScreens::regionOnTheSecondMonitor()
{
    QVERIFY(startRecorder(2));
    // The main view goes to the second monitor: a region is chosen on the
    // screen the view is on.
    mainViewToTheSecond();
    const QRect view = mainView();

    // Region menu, Fixed Size, "Standard 720 x 480": after the two screens'
    // entries and "Select Region".
    click(view.topLeft() + kRegionButton);
    QTest::qWait(800);
    for (const char* name : { "Down", "Down", "Down", "Down", "Right", "Down", "Down", "Down", "Down", "Return" }) {
        PxTest::runProgram("xdotool", {"key", name});
        QTest::qWait(250);
    }
    QTest::qWait(1000);
    // The pointer is recorded too: on the other monitor.
    PxTest::runProgram("xdotool", {"mousemove", "--sync", "5", "5"});
    key(kStartStop);
    QTRY_VERIFY2_WITH_TIMEOUT(frameOn(kSecond), describe(windows()).constData(), 30000);

    // The webcam comes up with the recording, on its monitor.
    QMap<QString, QRect> shown;
    QTRY_VERIFY_WITH_TIMEOUT(!(shown = overlays(kSecond)).isEmpty(), 30000);
    for (const QRect& r : shown)
        QVERIFY2(kSecond.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));

    // System sound goes: its toast shows on the recorded monitor too.
    const PxTest::ProgramResult modules =
        PxTest::runProgram("pactl", {"-s", m_pulse->Server(), "list", "short", "modules"}, 10000);
    const QRegularExpressionMatch sink =
        QRegularExpression("^(\\d+)\\s+module-null-sink\\s+sink_name=system_sound", QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(modules.out));
    QVERIFY2(sink.hasMatch(), modules.out.constData());
    QTest::qWait(1500);
    PxTest::runProgram("pactl", {"-s", m_pulse->Server(), "unload-module", sink.captured(1)}, 10000);
    QMap<QString, QRect> toast;
    const auto newWindows = [&]() {
        QMap<QString, QRect> now = overlays(kSecond);
        for (const QString& id : shown.keys())
            now.remove(id);
        return now;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!(toast = newWindows()).isEmpty(), 30000);
    for (const QRect& r : toast)
        QVERIFY2(kSecond.contains(r), qPrintable(QStringLiteral("toast at %1,%2").arg(r.x()).arg(r.y())));

    // The toolbar's screenshot: the recorded region of that monitor.
    const QRect toolbar = toolbarOf(windows());
    QVERIFY(toolbar.isValid());
    click(QPoint(toolbar.left() + kSnapperFromLeft, toolbar.center().y()));
    QTRY_VERIFY_WITH_TIMEOUT(screenshots().size() == 1, 10000);
    QTest::qWait(500);
    const QImage shot = QImage(screenshots().first()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(720, 480));
    QVERIFY2(shareOf(shot, kSecondColour) > kMostly && shareOf(shot, kFirstColour) < kNextToNothing,
             qPrintable(QStringLiteral("%1 of the recorded monitor").arg(shareOf(shot, kSecondColour))));

    QTest::qWait(1000);
    key(kStartStop);
    QStringList files;
    QTRY_VERIFY_WITH_TIMEOUT(!(files = filesBelow(m_run->outputFolder() + "/video")).isEmpty(), 60000);
    QTest::qWait(1000);
    files = filesBelow(m_run->outputFolder() + "/video");
    QCOMPARE(files.size(), 1);
    // The webcam window is its smallest there: 120 x 67, a picture a
    // little wider than the window's ratio.
    checkFrames(files.first(), QSize(720, 480), kSecondColour, kFirstColour, kMostly, QSize(120, 67));
}

void tst_AcceptanceScreens::screenshotsOfTheSecondMonitor()
{
    QVERIFY(startRecorder(2));
    mainViewToTheSecond();
    const QRect view = mainView();

    // A selection of the second monitor saved from the screenshot window,
    // the file dialog's proposed name taken.
    QVERIFY2(snapOnTheSecond(), describe(windows()).constData());
    click(snapToolbarButton(kSnapSelection, kSnapSaveFromLeft));
    QTest::qWait(1500);
    key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(screenshots().size() == 1, 10000);
    QTest::qWait(500);
    QImage shot = QImage(screenshots().first()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), kSnapSelection.size());
    QVERIFY2(shareOf(shot, kSecondColour) > kWholly, qPrintable(QString::number(shareOf(shot, kSecondColour))));
    QTRY_COMPARE_WITH_TIMEOUT(mainView(), view, 10000);

    // Copied to the clipboard: the toast that says so is on that monitor.
    // The windows there were before are not it, nor the region overlay
    // that comes back once the screenshot window goes.
    QMap<QString, QRect> before = windows();
    QVERIFY2(snapOnTheSecond(), describe(windows()).constData());
    click(snapToolbarButton(kSnapSelection, kSnapCopyFromLeft));
    const auto newWindows = [&]() {
        QMap<QString, QRect> now = windows();
        for (auto it = now.begin(); it != now.end();)
            it = before.contains(it.key()) || it.value() == kFirst || it.value() == kSecond ? now.erase(it) : ++it;
        return now;
    };
    QMap<QString, QRect> toast;
    QTRY_VERIFY_WITH_TIMEOUT(!(toast = newWindows()).isEmpty(), 10000);
    for (const QRect& r : toast)
        QVERIFY2(kSecond.contains(r), qPrintable(QStringLiteral("toast at %1,%2").arg(r.x()).arg(r.y())));
    QTRY_COMPARE_WITH_TIMEOUT(mainView(), view, 10000);

    // The full-screen screenshot: the second monitor whole, the main view
    // in it, and its toast there too.
    QTest::qWait(3000);
    before = windows();
    key("ctrl+alt+s");
    QTRY_VERIFY_WITH_TIMEOUT(screenshots().size() == 2, 10000);
    QTest::qWait(500);
    QString full;
    for (const QString& file : screenshots())
        if (QImage(file).size() == kSecond.size())
            full = file;
    QVERIFY2(!full.isEmpty(), qPrintable(screenshots().join(' ')));
    shot = QImage(full).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(shareOf(shot, kSecondColour) > kAroundTheMainView && shareOf(shot, kFirstColour) < kNextToNothing,
             qPrintable(QString::number(shareOf(shot, kSecondColour))));
    QTRY_VERIFY_WITH_TIMEOUT(!(toast = newWindows()).isEmpty(), 10000);
    for (const QRect& r : toast)
        QVERIFY2(kSecond.contains(r), qPrintable(QStringLiteral("toast at %1,%2").arg(r.x()).arg(r.y())));
}

void tst_AcceptanceScreens::planOnTheSecondMonitor()
{
    const QDateTime start = QDateTime::currentDateTime().addSecs(kPlanLeadSecs);
    QVERIFY(startRecorder(2, planXml("20250101000001", start, 4, "0,0,0,0", 1)));
    QTRY_VERIFY2_WITH_TIMEOUT(frameOn(kSecond), describe(windows()).constData(), (kPlanLeadSecs + 60) * 1000);
    QMap<QString, QRect> shown;
    QTRY_VERIFY_WITH_TIMEOUT(!(shown = overlays(kSecond)).isEmpty(), 30000);
    for (const QRect& r : shown)
        QVERIFY2(kSecond.contains(r), qPrintable(QStringLiteral("webcam at %1,%2").arg(r.x()).arg(r.y())));

    QString file;
    QTRY_VERIFY_WITH_TIMEOUT(!(file = storedPlan(scheduleFile(), "20250101000001").value("file")).isEmpty(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).isFile() && QFileInfo(file).size() > 0, 60000);
    QTest::qWait(1000);
    checkFrames(file, kSecond.size(), kSecondColour, kFirstColour);
}

void tst_AcceptanceScreens::planKeptWithoutTheSecondMonitor()
{
    // Both plans were made on the second monitor; it is not there at this
    // start. One is due tomorrow, one in a moment.
    const QDateTime now = QDateTime::currentDateTime();
    const QString plans = planXml("20250101000002", now.addDays(1), 60, "100,100,640,480", 1)
        + planXml("20250101000003", now.addSecs(kPlanLeadSecs), 3, "0,0,0,0", 1);
    QVERIFY(startRecorder(1, plans));

    // The due plan records the screen there is.
    QTRY_VERIFY2_WITH_TIMEOUT(frameOn(kFirst), describe(windows()).constData(), (kPlanLeadSecs + 60) * 1000);
    QString file;
    QTRY_VERIFY_WITH_TIMEOUT(!(file = storedPlan(scheduleFile(), "20250101000003").value("file")).isEmpty(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).isFile() && QFileInfo(file).size() > 0, 60000);
    QTest::qWait(1000);
    checkFrames(file, kFirst.size(), kFirstColour, kSecondColour);

    // The store was written after the run, and both plans keep their
    // monitor and region for the next start with two.
    const QMap<QString, QString> later = storedPlan(scheduleFile(), "20250101000002");
    QCOMPARE(later.value("index"), QString("1"));
    QCOMPARE(later.value("rect"), QString("100,100,640,480"));
    QCOMPARE(storedPlan(scheduleFile(), "20250101000003").value("index"), QString("1"));
}

QRect tst_AcceptanceScreens::windowOfWidth(int width, int waitMs) const
{
    QRect found;
    QTest::qWaitFor(
        [&] {
            for (const QRect& r : windows())
                if (r.width() == width)
                    found = r;
            return found.isValid();
        },
        waitMs);
    return found;
}

QString tst_AcceptanceScreens::stopAndTakeFile(int before)
{
    key(kStartStop);
    QStringList files;
    QTest::qWaitFor([&] { return (files = filesBelow(m_run->outputFolder() + "/video")).size() > before; }, 60000);
    QTest::qWait(1000);
    files = filesBelow(m_run->outputFolder() + "/video");
    return files.size() == before + 1 ? files.last() : QString();
}

// A first start, with a camera there: the webcam switch reads off and the
// recording holds the screen alone, until the user turns the webcam on by
// hand; from then on, at this start and the next, the camera is recorded.
void tst_AcceptanceScreens::firstStartRecordsNoCamera()
{
    QVERIFY(startRecorder(1, QString(), false));
    QRect view;
    QTRY_VERIFY_WITH_TIMEOUT((view = mainView()).isValid(), 10000);
    // The permission dialog offers the camera; left with Escape.
    QVERIFY2(windowOfWidth(kAuthorizeWidth, 15000).isValid(), describe(windows()).constData());
    QTest::qWait(500);
    PxTest::runProgram("xdotool", {"key", "Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(!windowOfWidth(kAuthorizeWidth, 0).isValid(), 10000);
    QVERIFY(!QFile::exists(m_run->home() + "/.config/VornCapture/VornCapture/privacy.ini"));
    PxTest::runProgram("xdotool", {"mousemove", "--sync", "5", "5"});
    key(kStartStop);
    QTRY_VERIFY2_WITH_TIMEOUT(frameOn(kFirst), describe(windows()).constData(), 30000);
    QTest::qWait(3000);
    QVERIFY2(overlays(kFirst).isEmpty(), describe(overlays(kFirst)).constData());
    const QString file = stopAndTakeFile(0);
    QVERIFY(!file.isEmpty());
    checkFrames(file, kFirst.size(), kFirstColour, kSecondColour, kAlmostAll);

    // The webcam tile, clicked: the camera is the user's choice now.
    QTRY_VERIFY_WITH_TIMEOUT((view = mainView()).isValid(), 10000);
    click(view.topLeft() + kWebcamButton);
    QTest::qWait(1000);
    PxTest::runProgram("xdotool", {"mousemove", "--sync", "5", "5"});
    key(kStartStop);
    QMap<QString, QRect> shown;
    QTRY_VERIFY_WITH_TIMEOUT(!(shown = overlays(kFirst)).isEmpty(), 30000);
    const QString withCamera = stopAndTakeFile(1);
    QVERIFY(!withCamera.isEmpty());
    m_run->stop();
    QVERIFY(m_run->start());
    key(kStartStop);
    QTRY_VERIFY_WITH_TIMEOUT(!overlays(kFirst).isEmpty(), 30000);
    QVERIFY(!stopAndTakeFile(2).isEmpty());
}

// With the main view on the second monitor, "Record without Screen": the
// dialog, the camera's window and the recording toolbar come up there; the
// window the user drags stays where it was put, the toolbar with it; a
// second recording in a row opens there again, and Escape in the dialog
// starts nothing.
void tst_AcceptanceScreens::webcamOnlyOnTheMainViewsMonitor()
{
    QVERIFY(startRecorder(2));
    mainViewToTheSecond();
    QRect view = mainView();
    QVERIFY(kSecond.contains(view));
    const auto openDialog = [&] {
        click(view.topLeft() + kRegionButton);
        QTest::qWait(800);
        // Past the two screens' entries, "Select Region" and "Fixed Size".
        for (const char* name : { "Down", "Down", "Down", "Down", "Down", "Return" }) {
            PxTest::runProgram("xdotool", {"key", name});
            QTest::qWait(250);
        }
        return windowOfWidth(kWebcamDialogWidth, 15000);
    };
    QRect dialog = openDialog();
    QVERIFY2(kSecond.contains(dialog), describe(windows()).constData());
    // Wait for its preview: REC is offered once the camera delivers.
    QTest::qWait(2500);
    click(dialog.bottomRight() + kDialogRecFromBottomRight);

    QRect webcam;
    QTRY_VERIFY2_WITH_TIMEOUT((webcam = windowOfWidth(600, 0)).isValid(), describe(windows()).constData(), 30000);
    QRect toolbar;
    QTRY_VERIFY_WITH_TIMEOUT((toolbar = toolbarOf(windows())).isValid(), 10000);
    QVERIFY2(kSecond.contains(webcam) && kSecond.contains(toolbar), describe(windows()).constData());
    QCOMPARE(webcam.center().x() / 10, kSecond.center().x() / 10);
    QVERIFY(toolbar.top() > webcam.bottom());

    // Dragged by its inside: it stays there, the toolbar under it.
    const QPoint by(380, 240);
    PxTest::runProgram("xdotool", {"mousemove", "--sync", QString::number(webcam.center().x()),
                                   QString::number(webcam.center().y())});
    QTest::qWait(300);
    PxTest::runProgram("xdotool", {"mousedown", "1"});
    for (int step = 1; step <= 10; ++step) {
        const QPoint at = webcam.center() + by * step / 10;
        PxTest::runProgram("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(30);
    }
    QTest::qWait(300);
    PxTest::runProgram("xdotool", {"mouseup", "1"});
    PxTest::runProgram("xdotool", {"mousemove", "--sync", "5", "5"});
    QTest::qWait(2000);
    const QRect moved = windowOfWidth(600, 0);
    QCOMPARE(moved.topLeft(), webcam.topLeft() + by);
    toolbar = toolbarOf(windows());
    QVERIFY2(toolbar.top() > moved.bottom() && moved.contains(QPoint(toolbar.center().x(), moved.center().y())),
             describe(windows()).constData());
    QVERIFY(!stopAndTakeFile(0).isEmpty());

    // Again, from REC: "Record without Screen" stays chosen.
    QTRY_VERIFY_WITH_TIMEOUT(kSecond.contains(view = mainView()), 10000);
    click(view.topLeft() + kRecButton);
    QTRY_VERIFY_WITH_TIMEOUT((webcam = windowOfWidth(600, 0)).isValid(), 30000);
    QVERIFY2(kSecond.contains(webcam) && kSecond.contains(toolbarOf(windows())), describe(windows()).constData());
    QVERIFY(!stopAndTakeFile(1).isEmpty());

    // The dialog once more, left with Escape: nothing records.
    QTRY_VERIFY_WITH_TIMEOUT(kSecond.contains(view = mainView()), 10000);
    dialog = openDialog();
    QVERIFY(kSecond.contains(dialog));
    PxTest::runProgram("xdotool", {"key", "Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(!windowOfWidth(kWebcamDialogWidth, 0).isValid(), 10000);
    QTest::qWait(2000);
    QVERIFY(!windowOfWidth(600, 0).isValid());
    QVERIFY(kSecond.contains(mainView()));
    QCOMPARE(filesBelow(m_run->outputFolder() + "/video").size(), 2);
}

QTEST_MAIN(tst_AcceptanceScreens)

#include "tst_acceptance_screens.moc"
