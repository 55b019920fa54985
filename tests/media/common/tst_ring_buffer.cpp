/*
 * Checks a ring of bytes that stores chunks of varying length, each with the time stamps of an
 * AVFrame, and gives them back whole and in order. Each test puts chunks in and takes them out on
 * one thread, through a small helper that owns the reader's buffer. Stores of 10 or 16 bytes let a
 * few short strings reach the wrap, the full store and the refusals.
 */
#include "common/headers_ffmpeg.h"
#include "common/ring_buffer.h"

#include <QtTest>

using Ring = am::ring_buffer<AVFrame>;

namespace {
// A zeroed frame on the stack is enough, as it carries just the stamps and owns no buffers. The
// two stamps differ by one, so that mixing them up is noticed.
AVFrame stamped(int64_t pts)
{
    AVFrame f;
    memset(&f, 0, sizeof(f));
    f.pts = pts;
    f.pkt_dts = pts + 1;
    return f;
}

QByteArray take(Ring& ring, int bufSize, AVFrame* stamps = nullptr, int* result = nullptr)
{
    QByteArray out(bufSize, '\0');
    // Starts from -1, a stamp that no test stores, so that a take which leaves the stamps alone
    // can be told from one that fills them.
    AVFrame f = stamped(-1);
    const int len = ring.take(reinterpret_cast<uint8_t*>(out.data()), bufSize, f);
    if (stamps)
        *stamps = f;
    if (result)
        *result = len;
    // A failed take gives an empty array. Tests that care about the failure itself look at the
    // result.
    return len < 0 ? QByteArray() : out.left(len);
}
} // namespace

class TestRingBuffer : public QObject
{
    Q_OBJECT

private slots:
    void refuses_bad_lengths_data();
    void refuses_bad_lengths();
    void default_store_is_ten_mib();
    void keeps_order_and_stamps();
    void wraps_at_the_end();
    void continues_at_start_after_a_write_ending_exactly_at_the_end();
    void never_overwrites_unread_bytes();
    void drops_a_chunk_longer_than_the_reader_buffer();
    void without_storage_drops_everything();
};

void TestRingBuffer::refuses_bad_lengths_data()
{
    QTest::addColumn<int>("len");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -5;
    QTest::newRow("one past capacity") << 17;
}

void TestRingBuffer::refuses_bad_lengths()
{
    QFETCH(int, len);
    Ring ring(16);
    const QByteArray data(32, 'x');
    // The source holds 32 bytes, so even the length of 17 stays inside it and the refusal comes
    // from the capacity of 16 alone.
    QVERIFY(!ring.put(data.constData(), len, stamped(0)));
    QCOMPARE(ring.frames(), 0);
    QCOMPARE(ring.pending_bytes(), 0);
    int result = 0;
    take(ring, 32, nullptr, &result);
    QCOMPARE(result, -1);
}

void TestRingBuffer::default_store_is_ten_mib()
{
    Ring ring;
    QVERIFY(ring.has_storage());
    QCOMPARE(ring.capacity(), 10485760);
}

void TestRingBuffer::keeps_order_and_stamps()
{
    Ring ring(64);
    QVERIFY(ring.put("one", 3, stamped(100)));
    QVERIFY(ring.put("second", 6, stamped(200)));
    QCOMPARE(ring.frames(), 2);
    AVFrame f;
    QCOMPARE(take(ring, 64, &f), QByteArray("one"));
    QCOMPARE(f.pts, int64_t(100));
    QCOMPARE(f.pkt_dts, int64_t(101));
    QCOMPARE(take(ring, 64, &f), QByteArray("second"));
    QCOMPARE(f.pts, int64_t(200));
    int result = 0;
    take(ring, 64, nullptr, &result);
    QCOMPARE(result, -1);
}

void TestRingBuffer::wraps_at_the_end()
{
    Ring ring(10);
    QVERIFY(ring.put("ABCDEF", 6, stamped(1)));
    QCOMPARE(take(ring, 10), QByteArray("ABCDEF"));
    // 4 bytes fit before the end, 3 continue at the start.
    QVERIFY(ring.put("1234567", 7, stamped(2)));
    QCOMPARE(take(ring, 10), QByteArray("1234567"));
    // The write position is now 3, so a chunk as long as the whole store is split too: 7 bytes up
    // to the end and 3 at the start.
    QVERIFY(ring.put("abcdefghij", 10, stamped(3)));
    QCOMPARE(take(ring, 10), QByteArray("abcdefghij"));
}

void TestRingBuffer::continues_at_start_after_a_write_ending_exactly_at_the_end()
{
    Ring ring(10);
    QVERIFY(ring.put("ABCDEF", 6, stamped(1)));
    QVERIFY(ring.put("GHIJ", 4, stamped(2))); // ends exactly at the end
    QCOMPARE(take(ring, 10), QByteArray("ABCDEF"));
    // The write position has to go back to 0 here. The six bytes freed by the first take hold this
    // chunk, while GHIJ is still unread behind it.
    QVERIFY(ring.put("KLMNO", 5, stamped(3)));
    QCOMPARE(take(ring, 10), QByteArray("GHIJ"));
    QCOMPARE(take(ring, 10), QByteArray("KLMNO"));
    QCOMPARE(ring.pending_bytes(), 0);
}

void TestRingBuffer::never_overwrites_unread_bytes()
{
    Ring ring(10);
    QVERIFY(ring.put("AAAAAA", 6, stamped(1)));
    QVERIFY(!ring.put("BBBBB", 5, stamped(2))); // would overwrite the unread A's
    // The refused put must have changed nothing: 6 + 4 = 10 fits only if none of the B's were
    // counted.
    QVERIFY(ring.put("CCCC", 4, stamped(3)));   // exactly fills the store
    QCOMPARE(ring.pending_bytes(), 10);
    QCOMPARE(take(ring, 10), QByteArray("AAAAAA"));
    // The store was full, and the take freed its first six bytes, so five fit again from the
    // start.
    QVERIFY(ring.put("DDDDD", 5, stamped(4)));
    QCOMPARE(take(ring, 10), QByteArray("CCCC"));
    QCOMPARE(take(ring, 10), QByteArray("DDDDD"));
}

void TestRingBuffer::drops_a_chunk_longer_than_the_reader_buffer()
{
    Ring ring(16);
    QVERIFY(ring.put("too-long", 8, stamped(1)));
    QVERIFY(ring.put("ok", 2, stamped(2)));
    int result = 0;
    // Eight bytes don't fit into four. The chunk is discarded, neither cut nor kept, as a kept one
    // would block the reader at the same place each time.
    take(ring, 4, nullptr, &result);
    QCOMPARE(result, -1);
    QCOMPARE(ring.frames(), 1);
    AVFrame f;
    QCOMPARE(take(ring, 4, &f), QByteArray("ok"));
    QCOMPARE(f.pts, int64_t(2));
}

void TestRingBuffer::without_storage_drops_everything()
{
    Ring ring(0);
    QVERIFY(!ring.has_storage());
    QVERIFY(!ring.put("x", 1, stamped(0)));
    QCOMPARE(ring.frames(), 0);
}

QTEST_APPLESS_MAIN(TestRingBuffer)
#include "tst_ring_buffer.moc"
