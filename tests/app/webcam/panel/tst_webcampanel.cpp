/*
 * Tests the webcam window: the conversion of I420 frames to images, the arithmetic that places the
 * window on a screen, and the window itself while it is live. The conversion and placement tests
 * call static functions of WebcamPanel and need no camera. The window tests pass hand-made frames
 * to DrawYUVData, which has something to draw in only between StartDrawYUVData and
 * StopDrawYUVData. The streaming test takes frames from RecordManager instead, and there a
 * WebcamPanelHolder stands between the capture thread that draws and the GUI thread that removes
 * the window.
 */
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

#include "AppTestMain.h"
#include "record/toolbar/WebcamToolbar.h"
#include "shell/RecordManager.h"
#include "webcam/background/PopupWidget.h"
#include "webcam/YuvWidgetMac.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/panel/WebcamPanelHolder.h"

namespace {
// Builds a frame of one flat colour. The whole buffer is filled with y first, then the u and v
// parts are overwritten: a 6 x 4 frame has 24 luma bytes, u at 24 to 29 and v from 30 on. Halves
// round down and v runs to the end of the buffer, so whatever I420Size adds for an odd side holds
// v.
QByteArray i420(int width, int height, uchar y, uchar u, uchar v)
{
    QByteArray frame(int(WebcamPanel::I420Size(width, height)), char(y));
    const int luma = width * height;
    const int chroma = (width / 2) * (height / 2);
    std::fill(frame.begin() + luma, frame.begin() + luma + chroma, char(u));
    std::fill(frame.begin() + luma + chroma, frame.end(), char(v));
    return frame;
}

// The session's generated camera, the only one listed.
QString testCamera(RecordManager& manager)
{
    QList<QMap<QString, QVariant> > cameras;
    QMap<QString, QVariant> def;
    // The count returned is not needed: an empty list becomes an empty name, which the caller
    // checks before it starts sampling.
    manager.GetWebcamDevices(cameras, def);
    return cameras.isEmpty() ? QString() : cameras.first().value("name").toString();
}

// Start options for a plain picture: flip code 2 turns nothing round and recognize code 0 leaves
// recognition off. rec_rect starts at (0, 0) because it is an area of the camera's picture, not of
// the screen.
QMap<QString, QVariant> cameraOptions(const QString& camera, int width, int height, int shape)
{
    QMap<QString, QVariant> o;
    o["input_name"] = camera;
    o["rec_rect"] = QRect(0, 0, width, height);
    o["frame_rate"] = 30;
    o["shape_code"] = shape;
    o["flip_code"] = 2;
    o["recognize_code"] = 0;
    o["background_path"] = QString();
    return o;
}
} // namespace

// QtTest runs the private slots in the order of their declaration. A slot ending in _data is no
// test of its own: it fills the rows for the slot it is named after, which then runs once for each
// row.
class tst_WebcamPanel : public QObject
{
    Q_OBJECT

private slots:
    void yuvToImage_data();
    void yuvToImage();
    void yuvToImageRefusesShortInput();
    void placePreview_data();
    void placePreview();
    void cornerAreaLeavesTheDesktopsBands_data();
    void cornerAreaLeavesTheDesktopsBands();
    void freeAreaLeavesTheDocks_data();
    void freeAreaLeavesTheDocks();
    void framesWithoutViewAreDropped();
    void screenShotNeedsAPicture();
    void closeWhileFramesStream();
    void hoverShowsTheToolbar();
};

void tst_WebcamPanel::yuvToImage_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::addColumn<QColor>("rgb");
    // Studio range luma runs from 16 to 235, so grey comes out as (128 - 16) * 255 / 219, about
    // 130.4, and not as 128. With u and v both at 128 there is no colour and the three channels
    // are equal.
    QTest::newRow("mid grey") << 128 << 128 << 128 << QColor(130, 130, 130);
    QTest::newRow("black") << 16 << 128 << 128 << QColor(0, 0, 0);
    QTest::newRow("white") << 235 << 128 << 128 << QColor(255, 255, 255);
    // Pure red of BT.601 studio range: the clamping keeps R at 255.
    QTest::newRow("red") << 81 << 90 << 240 << QColor(255, 0, 0);
}

void tst_WebcamPanel::yuvToImage()
{
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    QFETCH(QColor, rgb);
    QTemporaryDir dir;
    const QString path = dir.filePath("frame.png");
    const QByteArray frame = i420(6, 4, uchar(y), uchar(u), uchar(v));
    const QImage image = WebcamPanel::yuv420pToImage(reinterpret_cast<const uchar*>(frame.constData()), 6, 4, path,
                                                     frame.size());
    QCOMPARE(image.size(), QSize(6, 4));
    // The last pixel uses the last byte of each plane, index 5 in the 3 x 2 chroma planes. A wrong
    // plane offset shows in the red row, where u and v differ.
    const QColor got = image.pixelColor(5, 3);
    QVERIFY2(qAbs(got.red() - rgb.red()) <= 1 && qAbs(got.green() - rgb.green()) <= 1 &&
                 qAbs(got.blue() - rgb.blue()) <= 1,
             qPrintable(got.name()));
    // Only the red row, the one with y 81, may be off by one: R is about 1.164 * 65 + 1.596 * 112
    // = 254.4 there, so rounding decides between 254 and 255. The other rows have to match
    // exactly.
    if (y != 81)
        QCOMPARE(got, rgb);
    // The conversion also writes the image to the path it is given. PNG is lossless, so the pixel
    // read back has to be equal, with no tolerance.
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(6, 4));
    QCOMPARE(saved.pixelColor(0, 0), image.pixelColor(0, 0));
}

void tst_WebcamPanel::yuvToImageRefusesShortInput()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("short.png");
    const QByteArray frame = i420(4, 4, 128, 128, 128);
    const uchar* data = reinterpret_cast<const uchar*>(frame.constData());
    // An 8 x 8 frame needs 64 + 16 + 16 = 96 bytes and this buffer holds 24, so the size passed in
    // has to stop the conversion before it reads. A zero width and a null pointer are refused even
    // with no size given, and a refused call leaves no file.
    QVERIFY(WebcamPanel::yuv420pToImage(data, 8, 8, path, frame.size()).isNull());
    QVERIFY(WebcamPanel::yuv420pToImage(data, 0, 4, path).isNull());
    QVERIFY(WebcamPanel::yuv420pToImage(nullptr, 4, 4, path).isNull());
    QVERIFY(!QFile::exists(path));
    // An odd side reads no chroma byte past the planes.
    const QByteArray odd = i420(5, 3, 128, 128, 128);
    // The helper counts 2 x 1 chroma samples for 5 x 3, yet pixel (4, 2) halves to column 2 of row
    // 1, outside such a plane. It still has to come out as plain grey.
    QCOMPARE(WebcamPanel::yuv420pToImage(reinterpret_cast<const uchar*>(odd.constData()), 5, 3, QString(),
                                         odd.size())
                 .pixelColor(4, 2),
             QColor(130, 130, 130));
}

void tst_WebcamPanel::placePreview_data()
{
    QTest::addColumn<bool>("centre");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("location");
    QTest::addColumn<QRect>("expected");
    // The preview takes a quarter of the region's width and keeps the frame's proportions: 1920 /
    // 4 = 480 and 480 * 720 / 1280 = 270. QRect::right() is left + width - 1, so x is 1919 - 480 =
    // 1439 and one column stays free at the right.
    QTest::newRow("720p top-right of full HD") << false << QSize(1280, 720) << QRect(0, 0, 1920, 1080) << 0 << 1
                                              << QRect(1439, 0, 480, 270);
    // A quarter of 3840 is 960, but the frames have only 640 columns, so the width stops there.
    QTest::newRow("never wider than the frames") << false << QSize(640, 480) << QRect(0, 0, 3840, 2160) << 0 << 0
                                                 << QRect(0, 0, 640, 480);
    // 400 / 4 = 100 is raised to 120, and the height of 67.5 is cut to 67.
    QTest::newRow("small region grows to 120") << false << QSize(1280, 720) << QRect(0, 0, 400, 300) << 0 << 0
                                               << QRect(0, 0, 120, 67);
    QTest::newRow("bottom-right") << false << QSize(1280, 720) << QRect(100, 50, 1600, 1200) << 0 << 3
                                  << QRect(1699 - 400, 1249 - 225, 400, 225);
    QTest::newRow("screen past the last is screen 0") << false << QSize(1280, 720) << QRect(0, 0, 1920, 1080) << 7
                                                      << 2 << QRect(0, 1079 - 270, 480, 270);
    // With a code outside 0 to 3 the region's offset of (10, 10) is ignored as well; only its
    // width still counts, for the size.
    QTest::newRow("unknown corner is the origin") << false << QSize(1280, 720) << QRect(10, 10, 1920, 1080) << 0
                                                  << 9 << QRect(0, 0, 480, 270);
}

void tst_WebcamPanel::placePreview()
{
    QFETCH(bool, centre);
    QFETCH(QSize, frame);
    QFETCH(QRect, region);
    QFETCH(int, screen);
    QFETCH(int, location);
    QFETCH(QRect, expected);
    // PlacePreview answers in desktop coordinates while the rows are written relative to the
    // screen. Adding the corner of screen 0 keeps the rows valid on a desktop where that screen
    // does not start at (0, 0).
    const QPoint origin = QGuiApplication::screens().first()->geometry().topLeft();
    QCOMPARE(WebcamPanel::PlacePreview(centre, frame, region, screen, location), expected.translated(origin));
}

// region and expected are relative to the screen, screen and available are in desktop coordinates.
// A band is the part of the screen that available leaves out.
void tst_WebcamPanel::cornerAreaLeavesTheDesktopsBands_data()
{
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect full(0, 0, 1920, 1080);
    QTest::newRow("no band") << full << full << full << full;
    QTest::newRow("tray along the top") << full << full << QRect(0, 24, 1920, 1056) << QRect(0, 24, 1920, 1056);
    QTest::newRow("panel at the bottom and the left")
        << full << full << QRect(40, 0, 1880, 1050) << QRect(40, 0, 1880, 1050);
    // A region clear of the band keeps its corners.
    QTest::newRow("region below the band") << QRect(100, 200, 800, 600) << full << QRect(0, 24, 1920, 1056)
                                           << QRect(100, 200, 800, 600);
    // The second screen's band, in its own coordinates.
    QTest::newRow("second screen") << QRect(0, 0, 1280, 1024) << QRect(1920, 0, 1280, 1024)
                                   << QRect(1920, 30, 1280, 994) << QRect(0, 30, 1280, 994);
    // A region past the screen's edge without a band stays as it is there.
    QTest::newRow("past an edge without a band")
        << QRect(100, 50, 1600, 1200) << full << QRect(0, 24, 1920, 1056) << QRect(100, 50, 1600, 1200);
    // Where the rest cannot hold the preview, the region's own corners.
    QTest::newRow("region inside the band") << QRect(0, 0, 600, 300) << full << QRect(0, 100, 1920, 980)
                                            << QRect(0, 0, 600, 300);
}

void tst_WebcamPanel::cornerAreaLeavesTheDesktopsBands()
{
    QFETCH(QRect, region);
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    // The preview's size decides the last row: the band takes 100 of the region's 300 rows, the
    // 200 left cannot hold 270, and so the region comes back whole.
    QCOMPARE(WebcamPanel::CornerArea(region, QSize(480, 270), screen, available), expected);
}

// All four rectangles are in desktop coordinates. A dock that lies on an edge costs the whole
// strip along that edge, not just its own rectangle, so that a 120 x 28 tray takes 28 rows across
// the full width.
void tst_WebcamPanel::freeAreaLeavesTheDocks_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QList<QRect>>("docks");
    QTest::addColumn<QRect>("expected");
    const QRect full(0, 0, 1920, 1080);
    QTest::newRow("no dock") << full << full << QList<QRect>() << full;
    // A tray that keeps no band free: the work area is the whole screen.
    QTest::newRow("tray at the top right without a band")
        << full << full << QList<QRect>{QRect(1800, 0, 120, 28)} << QRect(0, 28, 1920, 1052);
    // The work area has lost these 28 rows already; they must not be taken a second time.
    QTest::newRow("its band kept already") << full << QRect(0, 28, 1920, 1052)
                                           << QList<QRect>{QRect(1800, 0, 120, 28)} << QRect(0, 28, 1920, 1052);
    // The panel touches the left, right and bottom edges, yet only its 40 rows at the bottom go.
    // The dock takes 48 columns, which leaves 1920 - 48 = 1872 by 1080 - 40 = 1040.
    QTest::newRow("panel at the bottom, dock down the left")
        << full << full << QList<QRect>{QRect(0, 1040, 1920, 40), QRect(0, 200, 48, 600)}
        << QRect(48, 0, 1872, 1040);
    QTest::newRow("down the right") << full << full << QList<QRect>{QRect(1880, 100, 40, 700)}
                                    << QRect(0, 0, 1880, 1080);
    QTest::newRow("floating, touching no edge") << full << full << QList<QRect>{QRect(600, 400, 200, 30)} << full;
    // The tray covers x 1800 to 1919 and this screen begins at 1920: lying right beside the screen
    // does not count as touching its edge.
    QTest::newRow("on the other screen") << QRect(1920, 0, 1920, 1080) << QRect(1920, 0, 1920, 1080)
                                         << QList<QRect>{QRect(1800, 0, 120, 28)} << QRect(1920, 0, 1920, 1080);
    // The tray ends at 3720 + 120 = 3840, the right end of this screen, so it lies in the corner.
    // It costs 28 rows at the top and not 120 columns at the right.
    QTest::newRow("second screen's tray") << QRect(1920, 0, 1920, 1080) << QRect(1920, 0, 1920, 1080)
                                          << QList<QRect>{QRect(3720, 0, 120, 28)} << QRect(1920, 28, 1920, 1052);
}

void tst_WebcamPanel::freeAreaLeavesTheDocks()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QList<QRect>, docks);
    QFETCH(QRect, expected);
    QCOMPARE(WebcamPanel::FreeArea(screen, available, docks), expected);
}

// A frame can come before the view is made or after it is gone, so DrawYUVData has to be harmless
// in both states. The first and the last call pass simply by returning.
void tst_WebcamPanel::framesWithoutViewAreDropped()
{
    WebcamPanel panel(true);
    const QByteArray frame = i420(64, 36, 128, 128, 128);
    const uint8_t* data = reinterpret_cast<const uint8_t*>(frame.constData());
    panel.DrawYUVData(data, nullptr, frame.size(), 64, 36, 0);
    QVERIFY(!panel.HasFrameView());
    panel.resize(320, 180);
    panel.StartDrawYUVData();
    QVERIFY(panel.HasFrameView());
    // A second start has to keep the view it finds; otherwise two children would lie on top of
    // each other.
    panel.StartDrawYUVData();
    QCOMPARE(panel.findChildren<YuvWidgetMac*>().size(), 1);
    panel.DrawYUVData(data, nullptr, frame.size(), 64, 36, 0);
    panel.StopDrawYUVData();
    QVERIFY(!panel.HasFrameView());
    panel.DrawYUVData(data, nullptr, frame.size(), 64, 36, 0);
}

void tst_WebcamPanel::screenShotNeedsAPicture()
{
    QTemporaryDir dir;
    WebcamPanel panel(true);
    panel.resize(320, 180);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy done(&panel, &WebcamPanel::SignalScreenShotFinished);
    // No frame view: the window stays and nothing is announced.
    QVERIFY(!panel.TakeScreenShot(dir.filePath("none.png")));
    QVERIFY(panel.isVisible());
    // A frame view without a frame yet: nothing written, nothing announced.
    panel.StartDrawYUVData();
    QVERIFY(!panel.TakeScreenShot(dir.filePath("empty.png")));
    QCOMPARE(done.count(), 0);
    // Waited for, not checked at once: the failed try may hide the window for a moment, but has to
    // bring it back.
    QTRY_VERIFY(panel.isVisible());
    const QByteArray frame = i420(64, 36, 235, 128, 128);
    panel.DrawYUVData(reinterpret_cast<const uint8_t*>(frame.constData()), nullptr, frame.size(), 64, 36, 0);
    const QString path = dir.filePath("shot.png");
    // On success the signal is sent before the call returns, while the window is still hidden; it
    // comes back by itself later. The file has the frame's 64 x 36, not the window's 320 x 180.
    QVERIFY(panel.TakeScreenShot(path));
    QVERIFY(!panel.isVisible());
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toString(), path);
    QCOMPARE(QImage(path).size(), QSize(64, 36));
    QTRY_VERIFY_WITH_TIMEOUT(panel.isVisible(), 5000);
}

// The preview is ended as the recording panel ends it (disconnect, delete,
// stop) while the test camera's frames keep coming on the capture thread.
void tst_WebcamPanel::closeWhileFramesStream()
{
    RecordManager manager;
    manager.InitMultiMedia();
    WebcamPanelHolder holder;
    std::atomic<int> frames{0};
    // Set once a frame arrives on a thread other than the GUI's. If none did, drawing and closing
    // would never overlap and the rounds would prove nothing, hence the check after the loop.
    std::atomic<bool> offGui{false};
    QThread* gui = QThread::currentThread();
    // A direct connection runs the lambda on the thread that emits, so the counters are atomic and
    // the holder has to bear Draw and Reset coming from two threads at once.
    const auto link = [&] {
        return connect(&manager, &MediaManager::SignalWebcamYUVData, &manager,
                       [&](const uint8_t* d, const uint8_t* m, int s, int w, int h, int t) {
                           if (QThread::currentThread() != gui)
                               offGui = true;
                           // Counted before it is drawn, so the GUI thread can go on to Reset
                           // while this very frame is still in Draw.
                           ++frames;
                           holder.Draw(d, m, s, w, h, t);
                       },
                       Qt::DirectConnection);
    };
    const QString camera = testCamera(manager);
    QVERIFY(!camera.isEmpty());
    QSize size;
    QMetaObject::Connection c = link();
    QCOMPARE(manager.StartSampleWebcam(cameraOptions(camera, 640, 360, 1), size), 0);
    for (int round = 0; round < 50; ++round) {
        auto* panel = new WebcamPanel(true);
        panel->resize(320, 180);
        // The view is made before the holder gets the panel, because from Reset on the capture
        // thread can reach it. The test never deletes a panel itself; that is left to the holder.
        panel->StartDrawYUVData();
        holder.Reset(panel);
        panel->show();
        const int seen = frames.load();
        QTRY_VERIFY_WITH_TIMEOUT(frames.load() > seen, 30000);
        if (round % 10 == 9) {
            // Now and then the whole road: the frame signal cut, the window
            // gone, sampling stopped, and started again.
            disconnect(c);
            holder.Reset();
            QCOMPARE(manager.StopSampleWebcam(), 0);
            c = link();
            QCOMPARE(manager.StartSampleWebcam(cameraOptions(camera, 640, 360, 1), size), 0);
        } else {
            holder.Reset();
        }
    }
    QVERIFY(offGui.load());
    // Round 49 ended with a new start, so the camera is running here. The signal is cut first,
    // since the lambda refers to locals that are gone once the function returns.
    disconnect(c);
    QCOMPARE(manager.StopSampleWebcam(), 0);
}

void tst_WebcamPanel::hoverShowsTheToolbar()
{
    WebcamPanel panel(true);
    panel.setGeometry(200, 100, 480, 270);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    WebcamToolbar* toolbar = panel.Toolbar();
    QVERIFY(toolbar && !toolbar->isVisible());
    // No picker yet: nothing opens.
    panel.PopupSelectBox();
    QVERIFY(!panel.SelectBox());

    QSignalSpy activated(&panel, &WebcamPanel::SignalActivateWindow);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the event before it returns, so the activation can be counted at once,
    // while the toolbar is given time to appear.
    QApplication::sendEvent(&panel, &enter);
    QCOMPARE(activated.count(), 1);
    QTRY_VERIFY(toolbar->isVisible());
    QCOMPARE(toolbar->x(), 200 + (480 - toolbar->width()) / 2);
    // The window covers y 100 to 369 and the toolbar starts at 371, which leaves one free row
    // between them.
    QCOMPARE(toolbar->y(), 100 + 270 + 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);
    QTRY_VERIFY_WITH_TIMEOUT(!toolbar->isVisible(), 3000);

    // The picker keeps the toolbar up until it closes.
    panel.InitSetting({{"Background", QString()}, {"Flip", 2}});
    QVERIFY(panel.SelectBox());
    QApplication::sendEvent(&panel, &enter);
    QTRY_VERIFY(toolbar->isVisible());
    panel.PopupSelectBox();
    QVERIFY(!toolbar->m_bAutoHide);
    QApplication::sendEvent(&panel, &leave);
    QTest::qWait(400);
    QVERIFY(toolbar->isVisible());
    // The Leave has already passed and no other follows, so closing the picker has to start the
    // hiding itself.
    panel.SlotSelectBoxClose();
    QTRY_VERIFY_WITH_TIMEOUT(!toolbar->isVisible(), 3000);

    // Switched off: the frame still shows and the window still activates.
    panel.EnableToolbar(false);
    QApplication::sendEvent(&panel, &enter);
    // One for each Enter sent so far, the third of them with the toolbar switched off.
    QCOMPARE(activated.count(), 3);
    QTest::qWait(100);
    QVERIFY(!toolbar->isVisible());
    // The last event sent was an Enter, so the pointer still counts as inside and the toolbar has
    // to show at once, without a new Enter.
    panel.EnableToolbar(true);
    QVERIFY(toolbar->isVisible());
}

PX_APP_TEST_MAIN(tst_WebcamPanel, "tst_webcampanel")
#include "tst_webcampanel.moc"
