/*
 * Checks draw_click_marker on pictures made in memory, with no screen or capture involved. The
 * tests fill a Picture with one byte value, draw a marker into its frame and, where the result can
 * be seen, read pixels back at distances taken from kClickMarkerRadius. They cover channel order,
 * blending, clipping and the refusal of planar formats.
 */
#include "capture/click_marker.h"

#include <QtTest>

using namespace am;

namespace {

struct Picture
{
    AVFrame* frame = av_frame_alloc();
    Picture(int format, int w, int h, uint8_t fill)
    {
        frame->format = format;
        frame->width = w;
        frame->height = h;
        // Format, width and height have to be set before this call, which works out the row size
        // and allocates from them.
        av_frame_get_buffer(frame, 0);
        // Fills the first plane, row padding included. The other planes of a planar format keep
        // whatever they held.
        for (int y = 0; y < h; ++y)
            memset(frame->data[0] + y * frame->linesize[0], fill, size_t(frame->linesize[0]));
    }
    ~Picture() { av_frame_free(&frame); }
    QColor at(int x, int y, bool bgr) const
    {
        // Assumes four bytes a pixel, so it suits the packed formats and not YUV420P. Rows are
        // linesize apart, which may be more than 4 * width.
        const uint8_t* p = frame->data[0] + y * frame->linesize[0] + 4 * x;
        return bgr ? QColor(p[2], p[1], p[0]) : QColor(p[0], p[1], p[2]);
    }
};

} // namespace

class TestClickMarker : public QObject
{
    Q_OBJECT

private slots:
    void draws_a_ring_data();
    void draws_a_ring();
    void blends_by_alpha();
    void clips_at_every_edge_data();
    void clips_at_every_edge();
    void refuses_planar_pictures();
};

void TestClickMarker::draws_a_ring_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("bgr");
    QTest::newRow("bgr0") << int(AV_PIX_FMT_BGR0) << true;
    QTest::newRow("bgra") << int(AV_PIX_FMT_BGRA) << true;
    QTest::newRow("rgb0") << int(AV_PIX_FMT_RGB0) << false;
    QTest::newRow("rgba") << int(AV_PIX_FMT_RGBA) << false;
}

void TestClickMarker::draws_a_ring()
{
    QFETCH(int, format);
    QFETCH(bool, bgr);
    Picture pic(format, 100, 80, 0);
    // The colour reads as alpha, red, green, blue: 0xffff8000 is opaque with 255, 128 and 0,
    // whatever the picture's own byte order.
    QVERIFY(draw_click_marker(pic.frame, 50, 40, 0xffff8000));
    const QColor orange(255, 128, 0);
    QCOMPARE(pic.at(50 + kClickMarkerRadius - 1, 40, bgr), orange);
    QCOMPARE(pic.at(50, 40 - kClickMarkerRadius + 1, bgr), orange);
    QCOMPARE(pic.at(50, 40, bgr), QColor(0, 0, 0));                          // the clicked spot stays visible
    QCOMPARE(pic.at(50 + kClickMarkerRadius + 2, 40, bgr), QColor(0, 0, 0)); // outside the ring
}

void TestClickMarker::blends_by_alpha()
{
    Picture pic(AV_PIX_FMT_BGR0, 60, 60, 200);
    QVERIFY(draw_click_marker(pic.frame, 30, 30, 0x80000000)); // half-transparent black
    const QColor c = pic.at(30 + kClickMarkerRadius - 1, 30, true);
    // Alpha 0x80 is 128 of 255, so 200 * 127 / 255 leaves about 99; the margin of 2 allows for
    // rounding.
    QVERIFY2(qAbs(c.red() - 99) <= 2, qPrintable(c.name()));
    Picture clear(AV_PIX_FMT_BGR0, 60, 60, 200);
    QVERIFY(draw_click_marker(clear.frame, 30, 30, 0x00ff0000)); // alpha 0 draws nothing
    QCOMPARE(clear.at(30 + kClickMarkerRadius - 1, 30, true), QColor(200, 200, 200));
}

void TestClickMarker::clips_at_every_edge_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("top left corner") << 0 << 0;
    QTest::newRow("bottom right corner") << 39 << 29;
    QTest::newRow("far outside left") << -500 << 10;
    QTest::newRow("far outside below") << 10 << 5000;
    // The last column is 39, so this centre lies one pixel more than the radius away from it.
    QTest::newRow("just outside right") << 40 + kClickMarkerRadius << 15;
}

void TestClickMarker::clips_at_every_edge()
{
    QFETCH(int, x);
    QFETCH(int, y);
    // A picture smaller than the ring: nothing may be written outside it
    // (the sanitizer build checks the memory).
    Picture pic(AV_PIX_FMT_BGR0, 40, 30, 7);
    // A marker that falls wholly outside still counts as drawn; false is for a format that cannot
    // be drawn on.
    QVERIFY(draw_click_marker(pic.frame, x, y, 0xff00ff00));
}

void TestClickMarker::refuses_planar_pictures()
{
    Picture pic(AV_PIX_FMT_YUV420P, 64, 48, 16);
    QVERIFY(!draw_click_marker(pic.frame, 10, 10, 0xff00ff00));
}

QTEST_APPLESS_MAIN(TestClickMarker)
#include "tst_click_marker.moc"
