// The video view on the test session's X server, drawn by Mesa: fitted
// pictures with black bars, the blank-out layer over the picture.
#include "common/FunctionTransfer.h"
#include "view/RenderView.h"
#include "view/WaterFrame.h"

#include <QTemporaryDir>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

std::shared_ptr<VideoFrame> solidFrame(int w, int h, unsigned char y, unsigned char u, unsigned char v)
{
    auto frame = std::make_shared<VideoFrame>();
    frame->initBuffer(w, h);
    const int cs = VideoFrame::chromaWidth(w) * VideoFrame::chromaHeight(h);
    std::memset(frame->buffer(), y, size_t(w * h));
    std::memset(frame->buffer() + w * h, u, size_t(cs));
    std::memset(frame->buffer() + w * h + cs, v, size_t(cs));
    return frame;
}

// The view's full-range conversion.
QColor expectedColor(int y, int u, int v)
{
    const double fy = y / 255.0;
    const double fu = u / 255.0 - 0.5;
    const double fv = v / 255.0 - 0.5;
    auto c = [](double x) { return qBound(0, int(x * 255 + 0.5), 255); };
    return QColor(c(fy + 1.28033 * fv), c(fy - 0.21482 * fu - 0.38059 * fv), c(fy + 2.12798 * fu));
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestRenderView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void black_before_any_picture();
    void fitted_picture_with_bars_left_and_right();
    void picture_of_another_size_is_drawn_at_once();
    void pictures_from_another_thread_arrive();
    void blank_out_layer_covers_the_picture();
    void five_blank_out_frames_at_most();
    void save_as_writes_the_last_picture();
    void shader_failure_leaves_a_black_view();

private:
    QImage grab();

    std::unique_ptr<RenderView> m_view;
    QTemporaryDir m_dir;
};

void TestRenderView::initTestCase()
{
    FunctionTransfer::init();
}

void TestRenderView::init()
{
    m_view = std::make_unique<RenderView>();
    m_view->resize(800, 406);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QTRY_VERIFY(m_view->context() && m_view->context()->isValid());
}

void TestRenderView::cleanup()
{
    m_view.reset();
}

QImage TestRenderView::grab()
{
    return m_view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

void TestRenderView::black_before_any_picture()
{
    const QImage image = grab();
    QVERIFY(m_view->isRenderingAvailable());
    QCOMPARE(image.size(), QSize(800, 406));
    QCOMPARE(image.pixelColor(400, 203), QColor(Qt::black));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black));
    QVERIFY(m_view->PictureRect().isEmpty());
}

void TestRenderView::fitted_picture_with_bars_left_and_right()
{
    m_view->inputOneFrame(solidFrame(1920, 1080, 150, 90, 170));
    const QImage image = grab();
    const QColor want = expectedColor(150, 90, 170);
    // 1920 x 1080 into 800 x 406: about 722 wide, the whole height.
    QVERIFY2(near(image.pixelColor(400, 203), want, 3), qPrintable(image.pixelColor(400, 203).name() + " vs " + want.name()));
    QVERIFY(near(image.pixelColor(45, 2), want, 3));
    QVERIFY(near(image.pixelColor(755, 403), want, 3));
    QCOMPARE(image.pixelColor(30, 203), QColor(Qt::black));
    QCOMPARE(image.pixelColor(770, 203), QColor(Qt::black));
    QCOMPARE(m_view->PictureRect(), QRect(39, 0, 721, 406));
}

void TestRenderView::picture_of_another_size_is_drawn_at_once()
{
    m_view->inputOneFrame(solidFrame(1920, 1080, 150, 90, 170));
    grab();
    // 4:3 puts the bars left and right wider; an odd size keeps its edge.
    m_view->inputOneFrame(solidFrame(641, 481, 60, 200, 100));
    const QImage image = grab();
    const QColor want = expectedColor(60, 200, 100);
    QVERIFY(near(image.pixelColor(400, 203), want, 3));
    QVERIFY(near(image.pixelColor(400 + 265, 203), want, 3));
    QCOMPARE(image.pixelColor(400 + 280, 203), QColor(Qt::black));
    QCOMPARE(m_view->VideoSize(), QSize(641, 481));
}

void TestRenderView::pictures_from_another_thread_arrive()
{
    QThread* worker = QThread::create([this]() {
        for (int i = 0; i < 10; ++i)
            m_view->inputOneFrame(solidFrame(320, 240, 100, 128, 128));
    });
    worker->start();
    worker->wait();
    delete worker;
    QTRY_COMPARE(m_view->VideoSize(), QSize(320, 240));
    QVERIFY(near(grab().pixelColor(400, 203), expectedColor(100, 128, 128), 3));
}

void TestRenderView::blank_out_layer_covers_the_picture()
{
    m_view->inputOneFrame(solidFrame(1920, 1080, 150, 90, 170));
    QCOMPARE(m_view->waterFrame()->geometry(), m_view->PictureRect());
    m_view->resize(600, 600);
    QTRY_COMPARE(m_view->PictureRect(), QRect(0, 131, 600, 337));
    QTRY_COMPARE(m_view->waterFrame()->geometry(), m_view->PictureRect());
}

void TestRenderView::five_blank_out_frames_at_most()
{
    m_view->inputOneFrame(solidFrame(1920, 1080, 150, 90, 170));
    QSignalSpy changed(m_view.get(), SIGNAL(SignalWaterMarkChanged()));
    for (int i = 0; i < 5; ++i)
        QVERIFY(m_view->AddWaterMarkerFrame());
    QVERIFY(!m_view->AddWaterMarkerFrame());
    QCOMPARE(changed.count(), 5);
    const QList<QVariant> rects = m_view->GetWaterMarkerRects();
    QCOMPARE(rects.size(), 5);
    // Centred on the picture, in video pixels.
    const QRect r = rects.first().toRect();
    QVERIFY2(qAbs(r.center().x() - 960) <= 3 && qAbs(r.center().y() - 540) <= 3,
             qPrintable(QString("%1,%2").arg(r.center().x()).arg(r.center().y())));
}

void TestRenderView::save_as_writes_the_last_picture()
{
    const QString before = m_dir.filePath("before.png");
    m_view->SaveAs(before);
    QVERIFY(!QFile::exists(before));
    m_view->inputOneFrame(solidFrame(64, 48, 150, 90, 170));
    m_view->inputOneFrame(solidFrame(32, 24, 60, 200, 100));
    const QString after = m_dir.filePath("after.png");
    m_view->SaveAs(after);
    QCOMPARE(QImage(after).size(), QSize(32, 24));
}

void TestRenderView::shader_failure_leaves_a_black_view()
{
    m_view.reset();
    RenderView::SetFragmentShaderForTests("#version 330\nthis is not a shader\n");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    init();
    RenderView::SetFragmentShaderForTests(nullptr);
    QVERIFY(!m_view->isRenderingAvailable());
    m_view->inputOneFrame(solidFrame(1920, 1080, 150, 90, 170));
    // The process goes on; the view stays black, the rest of the editor works.
    const QImage image = grab();
    QCOMPARE(image.pixelColor(400, 203), QColor(Qt::black));
    QVERIFY(m_view->AddWaterMarkerFrame());
}

QTEST_MAIN(TestRenderView)
#include "tst_renderview.moc"
