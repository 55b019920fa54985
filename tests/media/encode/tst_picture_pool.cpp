/*
 * Puts a bounded pool of YUV 4:2:0 frames to work as the store between whoever makes pictures and
 * the encoder. After reset sets size and limit, a picture gets in by copy through put, or by
 * acquire, filling the planes and queue. Then take hands out the oldest waiting frame and
 * give_back frees it for the next picture. Each test builds its own pool, so no state passes
 * between them.
 */
#include "encode/picture_pool.h"

#include <QtTest>

#include <vector>

using namespace am;

class TestPicturePool : public QObject
{
    Q_OBJECT

private slots:
    void frames_are_made_as_the_queue_grows();
    void a_full_pool_and_a_wrong_length_drop_the_picture();
    void a_frame_the_codec_still_holds_is_not_written();
    void a_frame_filled_in_place_is_queued_without_a_copy();
};

namespace {

const int kWidth = 64;
const int kHeight = 48;

std::vector<uint8_t> picture(uint8_t value)
{
    // One and a half bytes a pixel for 4:2:0: 64 x 48 = 3072 bytes of Y plus 768 each of U and V,
    // 4608 in all.
    return std::vector<uint8_t>(size_t(kWidth * kHeight * 3 / 2), value);
}

} // namespace

void TestPicturePool::frames_are_made_as_the_queue_grows()
{
    picture_pool pool;
    QVERIFY(pool.reset(kWidth, kHeight, 4));
    QCOMPARE(pool.picture_size(), kWidth * kHeight * 3 / 2);
    QCOMPARE(pool.allocated(), 0);

    // An encoder that keeps up reuses one frame.
    for (int i = 0; i < 10; ++i) {
        const std::vector<uint8_t> in = picture(uint8_t(i));
        QVERIFY(pool.put(in.data(), int(in.size()), 1000 + i, 2000 + i));
        AVFrame* out = pool.take();
        QVERIFY(out);
        QCOMPARE(out->pts, int64_t(1000 + i));
        QCOMPARE(out->pkt_dts, int64_t(2000 + i));
        QCOMPARE(out->width, kWidth);
        QCOMPARE(out->format, int(AV_PIX_FMT_YUV420P));
        // The planes lie over the copied picture: Y, then U, then V.
        QCOMPARE(out->data[0][0], uint8_t(i));
        // V has 32 x 24 = 768 bytes, so index 767 is the very last byte of the picture; a wrong
        // plane offset or a short copy would show here.
        QCOMPARE(out->data[2][kWidth / 2 * kHeight / 2 - 1], uint8_t(i));
        pool.give_back(out);
    }
    QCOMPARE(pool.allocated(), 1);

    // One that falls behind makes a frame per waiting picture, oldest first.
    for (int i = 0; i < 3; ++i) {
        const std::vector<uint8_t> in = picture(uint8_t(50 + i));
        QVERIFY(pool.put(in.data(), int(in.size()), i, i));
    }
    // The frame left from the loop above is reused and two more are made, still under the limit of
    // 4.
    QCOMPARE(pool.allocated(), 3);
    QCOMPARE(pool.queued(), 3);
    for (int i = 0; i < 3; ++i) {
        AVFrame* out = pool.take();
        QCOMPARE(out->data[0][0], uint8_t(50 + i));
        pool.give_back(out);
    }
    QVERIFY(!pool.take());
}

void TestPicturePool::a_full_pool_and_a_wrong_length_drop_the_picture()
{
    picture_pool pool;
    QVERIFY(pool.reset(kWidth, kHeight, 2));
    const std::vector<uint8_t> in = picture(7);
    QVERIFY(!pool.put(in.data(), int(in.size()) - 1, 0, 0));
    QVERIFY(!pool.put(nullptr, int(in.size()), 0, 0));
    QVERIFY(pool.put(in.data(), int(in.size()), 1, 1));
    AVFrame* taken = pool.take();
    QVERIFY(pool.put(in.data(), int(in.size()), 2, 2));
    // One frame with the encoder, one waiting: no room for a third.
    QVERIFY(!pool.put(in.data(), int(in.size()), 3, 3));
    QCOMPARE(pool.allocated(), 2);
    pool.give_back(taken);
    QVERIFY(pool.put(in.data(), int(in.size()), 4, 4));
    // Stamp 3 was refused and left no trace, so 4 follows 2.
    QCOMPARE(pool.take()->pts, int64_t(2));
    QCOMPARE(pool.take()->pts, int64_t(4));

    QVERIFY(!pool.reset(0, kHeight, 2));
    QVERIFY(!pool.put(in.data(), int(in.size()), 0, 0));
}

void TestPicturePool::a_frame_the_codec_still_holds_is_not_written()
{
    picture_pool pool;
    QVERIFY(pool.reset(kWidth, kHeight, 1));
    const std::vector<uint8_t> first = picture(1), second = picture(2);
    QVERIFY(pool.put(first.data(), int(first.size()), 0, 0));
    AVFrame* out = pool.take();
    // The clone is a second reference to the same buffer, as an encoder keeps one for later. With
    // a limit of 1, the pool has to give the next picture other memory, or held would change under
    // its holder.
    AVFrame* held = av_frame_clone(out);
    pool.give_back(out);
    QVERIFY(pool.put(second.data(), int(second.size()), 1, 1));
    QCOMPARE(held->data[0][0], uint8_t(1));
    QCOMPARE(pool.take()->data[0][0], uint8_t(2));
    av_frame_free(&held);
}

void TestPicturePool::a_frame_filled_in_place_is_queued_without_a_copy()
{
    picture_pool pool;
    QVERIFY(pool.reset(kWidth, kHeight, 2));
    AVFrame* first = pool.acquire();
    QVERIFY(first);
    // Contiguous planes of the pool's size, as the converter writes them.
    QCOMPARE(first->linesize[0], kWidth);
    QCOMPARE(first->data[1], first->data[0] + kWidth * kHeight);
    QCOMPARE(first->data[2], first->data[1] + kWidth * kHeight / 4);
    first->data[0][0] = 9;
    AVFrame* second = pool.acquire();
    QVERIFY(second && second != first);
    // Both frames are out: there is no third.
    QVERIFY(!pool.acquire());
    QVERIFY(!pool.take());
    // An acquired frame may go back without ever being queued; it then does not show up in queued
    // below.
    pool.give_back(second);
    pool.queue(first, 5, 6);
    QCOMPARE(pool.queued(), 1);
    AVFrame* out = pool.take();
    QCOMPARE(out, first);
    QCOMPARE(out->pts, int64_t(5));
    QCOMPARE(out->pkt_dts, int64_t(6));
    QCOMPARE(out->data[0][0], uint8_t(9));
    pool.give_back(out);
    QCOMPARE(pool.allocated(), 2);
}

QTEST_APPLESS_MAIN(TestPicturePool)
#include "tst_picture_pool.moc"
