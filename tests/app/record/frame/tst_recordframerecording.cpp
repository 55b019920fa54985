// One real recording of a region through the screen page with the frame
// shown and a stroke drawn on its canvas: the stroke is recorded, the
// dashed line around the region is not; screenshots taken meanwhile.
#include <QtTest>

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include "AppTestMain.h"
#include "CPublicFunction.h"
#include "PxTestEnv.h"
#include "ScopedCompositor.h"
#include "SelectFrame.h"
#include "XSessionTools.h"
#include "canvas/CCanvasWorkPlace.h"
#include "overlay/SelectAreaWidget.h"
#include "record/ScreenRecordPanel.h"
#include "record/frame/RecordScreenWidget.h"
#include "record/toolbar/RecordToolbar.h"
#include "region/CRegionMenu.h"
#include "screenshot/CScreenshotFile.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"

namespace {

QPushButton* Button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

int Distance(const QColor& a, const QColor& b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

} // namespace

class tst_RecordFrameRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strokeIsRecordedAndTheFrameIsNot_data();
    void strokeIsRecordedAndTheFrameIsNot();

private:
    QTemporaryDir m_dir;
};

void tst_RecordFrameRecording::strokeIsRecordedAndTheFrameIsNot_data()
{
    // Without a compositing manager nothing blends our windows: each is cut
    // to what it shows.
    addCompositorRows();
}

void tst_RecordFrameRecording::strokeIsRecordedAndTheFrameIsNot()
{
    QFETCH(bool, composited);
    if (!PxTest::hasDisplay() || !PxTest::hasPulse())
        QSKIP("needs the test session's display and sound server");
    if (PXBase::CPublicFunction::GetDpiScale() != 1.0)
        QSKIP("the desktop's windows are laid out at scale 1");
    bool asAsked = false;
    const std::unique_ptr<ScopedCompositor> compositor = compositorForRow(composited, &asAsked);
    QVERIFY2(asAsked || !composited, "no compositing manager started");
    if (!asAsked)
        QSKIP("a compositing manager runs on the display");
    qRegisterMetaType<const uint8_t*>("const uint8_t*");

    const QColor backdropColour(40, 60, 160);
    QWidget backdrop;
    backdrop.setWindowFlags(Qt::FramelessWindowHint);
    backdrop.setStyleSheet(QStringLiteral("background-color: %1;").arg(backdropColour.name()));
    backdrop.setGeometry(QGuiApplication::screens().first()->geometry());
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

    RecordManager manager;
    manager.InitMultiMedia();
    manager.InitDefaultDevice();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    // Neither the microphone nor the webcam's window over the region.
    Button(&panel, "button_micro")->setChecked(true);
    Button(&panel, "button_webcam")->setChecked(true);
    Button(&panel, "button_speaker")->setChecked(false);
    CSettingManager::getInstance()->SwitchScreenOn(true);

    // A region dragged on the overlay, which stays on screen with its grips
    // and size label until the recording starts.
    const QRect recorded(400, 200, 640, 400);
    QSignalSpy selected(&panel, &ScreenRecordPanel::SignalSelectFinished);
    panel.RegionMenu()->SelectRegionAction()->trigger();
    SelectAreaWidget* overlay = panel.SelectArea();
    QVERIFY(overlay);
    QTRY_VERIFY(PxX::isViewable(overlay));
    QVERIFY(PxX::movePointer(recorded.topLeft()));
    QVERIFY(PxX::buttonDown(1));
    QVERIFY(PxX::movePointer(recorded.center()));
    QVERIFY(PxX::movePointer(recorded.bottomRight() + QPoint(1, 1)));
    QTRY_VERIFY(overlay->Frame()->isVisible());
    QVERIFY(PxX::buttonUp(1));
    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(overlay->m_rectSelect, recorded);
    QVERIFY(overlay->isVisible());

    QSignalSpy finished(&manager, &MediaManager::SignalVideoOperateFinished);
    connect(&panel, &ScreenRecordPanel::SignalStopRecordScreen, &panel,
            [&panel]() { panel.SlotStopRecordScreen(false); });
    Button(&panel, "button_rec")->click();
    QCOMPARE(manager.m_nState, int(MediaManager::kStateRecording));
    RecordScreenWidget* frame = panel.RecordWidget();
    QVERIFY(frame);
    QCOMPARE(frame->GetRECRegion(), recorded.adjusted(-1, -1, 1, 1));
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QVERIFY(!overlay->isVisible());
    RecordToolbar* toolbar = frame->Toolbar();
    QVERIFY(QTest::qWaitForWindowExposed(toolbar));

    Button(toolbar, "button_fold")->click();
    Button(toolbar, "button_pencil")->click();
    CCanvasWorkPlace* canvas = frame->Canvas();
    QVERIFY(canvas);
    QVERIFY(QTest::qWaitForWindowExposed(canvas));
    PxX::sync();
    QTest::qWait(300);
    QVERIFY(PxX::movePointer(QPoint(500, 300)));
    QVERIFY(PxX::buttonDown(1));
    for (int x = 510; x <= 800; x += 10)
        QVERIFY(PxX::movePointer(QPoint(x, 300 + (x - 500) / 2)));
    QVERIFY(PxX::buttonUp(1));
    QTRY_COMPARE(canvas->Items().size(), 1);
    // Out of the recorded pixels: the pointer is recorded too.
    QVERIFY(PxX::movePointer(QPoint(1500, 900)));

    // Two screenshots within a second from the toolbar: two files, each
    // announced once it is written, with the stroke in it.
    QSignalSpy images(&panel, &ScreenRecordPanel::SignalAddImageItem);
    Button(toolbar, "button_snapper")->click();
    QTRY_COMPARE(images.count(), 1);
    Button(toolbar, "button_snapper")->click();
    QTRY_COMPARE(images.count(), 2);
    QVERIFY(toolbar->isVisible());
    const QString first = images.at(0).at(0).toString();
    const QString second = images.at(1).at(0).toString();
    QVERIFY2(first != second, qPrintable(first));
    for (const QString& path : { first, second }) {
        QVERIFY2(ScreenshotFile::IsInFolder(path), qPrintable(path));
        QVERIFY2(QFileInfo(path).fileName().contains(QRegularExpression("^\\d{8}_\\d{6}_screenshot(_\\d+)?\\.png$")),
                 qPrintable(path));
        const QImage shot(path);
        QCOMPARE(shot.size(), recorded.size());
        QVERIFY2(Distance(shot.pixelColor(QPoint(650, 375) - recorded.topLeft()), QColor(0xD9, 0x00, 0x1B)) < 40,
                 qPrintable(path));
        QVERIFY(Distance(shot.pixelColor(500, 80), backdropColour) < 20);
    }

    const int at = toolbar->GetDuration();
    QTRY_VERIFY_WITH_TIMEOUT(toolbar->GetDuration() >= at + 3, 20000);
    panel.StopRecord();
    QTRY_VERIFY_WITH_TIMEOUT(!panel.RecordWidget(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);

    const QString file = finished.first().first().toString();
    const QJsonObject probe = PxTest::probe(file);
    const QJsonObject video = probe.value("streams").toArray().at(0).toObject();
    QCOMPARE(video.value("width").toInt(), recorded.width());
    QCOMPARE(video.value("height").toInt(), recorded.height());
    const QString still = m_dir.filePath("still.png");
    QCOMPARE(PxTest::runProgram("ffmpeg", { "-nostdin", "-y", "-sseof", "-1", "-i", file, "-frames:v", "1", still })
                 .exitCode,
             0);
    const QImage picture = QImage(still).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), recorded.size());

    // On the stroke: the palette's first colour.
    const QColor red(0xD9, 0x00, 0x1B);
    for (int x : { 550, 650, 750 }) {
        const QPoint p = QPoint(x, 300 + (x - 500) / 2) - recorded.topLeft();
        const QColor c = picture.pixelColor(p);
        QVERIFY2(Distance(c, red) < 60, qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(p.x()).arg(p.y())));
    }
    // Away from it the screen shows through the canvas.
    QVERIFY2(Distance(picture.pixelColor(500, 80), backdropColour) < 40,
             qPrintable(picture.pixelColor(500, 80).name()));
    // Nowhere along the edges the dashed line's colour, only the screen.
    const QColor dash(0x0E, 0xED, 0xAF);
    int unlike = 0;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y : { 0, 1, picture.height() - 2, picture.height() - 1 }) {
            QVERIFY2(Distance(picture.pixelColor(x, y), dash) > 80, qPrintable(QString::number(x)));
            unlike += Distance(picture.pixelColor(x, y), backdropColour) > 40;
        }
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x : { 0, 1, picture.width() - 2, picture.width() - 1 }) {
            QVERIFY2(Distance(picture.pixelColor(x, y), dash) > 80, qPrintable(QString::number(y)));
            unlike += Distance(picture.pixelColor(x, y), backdropColour) > 40;
        }
    }
    QCOMPARE(unlike, 0);
}

PX_APP_TEST_MAIN(tst_RecordFrameRecording, "tst_recordframerecording")
#include "tst_recordframerecording.moc"
