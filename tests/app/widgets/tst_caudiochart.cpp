// The spectrum chart: its band table, how blocks move the bars, and what
// it paints enabled and disabled.
#include <QtTest>

#include <cmath>
#include <vector>

#include "widgets/CAudioChart.h"

namespace {

// Exact pixel values for the paint test: kGreen is a lit segment, kGrey the dot row of a disabled
// chart.
const QColor kGreen("#07BE8B");
const QColor kGrey("#454545");

// Interleaved samples of a tone that makes bin whole cycles in n frames, so with n equal to the
// FFT size its energy falls on that one bin. With opposite set, channel 1 holds the negated
// sample, and each stereo frame sums to zero.
std::vector<float> Sine(int frames, int channels, int n, int bin, bool opposite = false)
{
    std::vector<float> samples(size_t(frames) * size_t(channels));
    for (int i = 0; i < frames; ++i) {
        const float v = float(std::sin(2.0 * M_PI * bin * i / n));
        for (int c = 0; c < channels; ++c)
            samples[size_t(i) * size_t(channels) + size_t(c)] = (opposite && c == 1) ? -v : v;
    }
    return samples;
}

// The chart takes raw bytes and a count of frames, not of floats: 1024 stereo floats go in as 512
// frames.
void Feed(CAudioChart& chart, const std::vector<float>& samples, int channels)
{
    chart.UpdateChartData(reinterpret_cast<const uchar*>(samples.data()), uint(samples.size() / size_t(channels)), channels);
}

// Bands are half open, with BandEnd excluded. Low bands can share a bin, so the lowest match wins;
// -1 means no band holds the bin. The table depends on the current FFT size, so feed a block
// first.
int BandOfBin(const CAudioChart& chart, int bin)
{
    for (int b = 0; b < CAudioChart::kBands; ++b)
        if (chart.BandStart(b) <= bin && bin < chart.BandEnd(b))
            return b;
    return -1;
}

} // namespace

class tst_CAudioChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bands_data();
    void bands();
    void blockSizeGivesTheFftSize_data();
    void blockSizeGivesTheFftSize();
    void nothingOrTooShort();
    void toneReachesTheTopAndFallsOneSegmentPerBlock();
    void oppositeChannelsAreSilent();
    void paintsBarsAndGreyDots();
};

void tst_CAudioChart::bands_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lastOnBin1");
    QTest::addColumn<int>("lastStart");
    QTest::addColumn<int>("lastEnd");
    // lastOnBin1 is the highest band still sitting on bin 1: at 512, bands 0 to 6 all cover [1,
    // 2). The last band ends at n / 2, here 256.
    QTest::newRow("512") << 512 << 6 << 231 << 256;
    QTest::newRow("64") << 64 << 10 << 30 << 32;
}

void tst_CAudioChart::bands()
{
    QFETCH(int, n);
    QFETCH(int, lastOnBin1);
    QFETCH(int, lastStart);
    QFETCH(int, lastEnd);
    CAudioChart chart;
    chart.EnsureFftSize(n);
    QCOMPARE(chart.FftSize(), n);
    for (int b = 0; b <= lastOnBin1; ++b) {
        QCOMPARE(chart.BandStart(b), 1);
        QCOMPARE(chart.BandEnd(b), 2);
    }
    // Makes lastOnBin1 exact: the very next band must have left bin 1.
    QVERIFY(chart.BandStart(lastOnBin1 + 1) > 1);
    QCOMPARE(chart.BandStart(CAudioChart::kBands - 1), lastStart);
    QCOMPARE(chart.BandEnd(CAudioChart::kBands - 1), lastEnd);
    if (n == 512)
        for (int b = 7; b <= 10; ++b)
            QCOMPARE(chart.BandStart(b), 2);
    // Bin 0 and bin n/2 belong to no band; every band has a bin.
    for (int b = 0; b < CAudioChart::kBands; ++b) {
        QVERIFY(chart.BandStart(b) >= 1);
        QVERIFY(chart.BandEnd(b) <= n / 2);
        QVERIFY(chart.BandEnd(b) > chart.BandStart(b));
    }
}

void tst_CAudioChart::blockSizeGivesTheFftSize_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("n");
    // The expected size is the largest power of two that fits in the block: 100 frames give 64,
    // 300 give 256 and 1000 give 512.
    QTest::newRow("64") << 64 << 64;
    QTest::newRow("100") << 100 << 64;
    QTest::newRow("300") << 300 << 256;
    QTest::newRow("512") << 512 << 512;
    QTest::newRow("1000") << 1000 << 512;
}

void tst_CAudioChart::blockSizeGivesTheFftSize()
{
    QFETCH(int, frames);
    QFETCH(int, n);
    CAudioChart chart;
    Feed(chart, Sine(frames, 1, 64, 8), 1);
    QCOMPARE(chart.FftSize(), n);
}

// Two cases are told apart. A null pointer or zero frames leaves the bars as they were, while a
// real block that is too short clears them at once and keeps the FFT size.
void tst_CAudioChart::nothingOrTooShort()
{
    CAudioChart chart;
    Feed(chart, Sine(512, 1, 512, 40), 1);
    const QVector<int> raised = chart.Bars();
    // Without a raised bar, the comparisons below would also hold on a chart that never moved.
    QVERIFY(*std::max_element(raised.begin(), raised.end()) > 0);
    chart.UpdateChartData(nullptr, 512, 1);
    QCOMPARE(chart.Bars(), raised);
    const std::vector<float> some(512, 0.5f);
    chart.UpdateChartData(reinterpret_cast<const uchar*>(some.data()), 0, 1);
    QCOMPARE(chart.Bars(), raised);

    // One frame less than 64, the smallest block the size test feeds.
    Feed(chart, Sine(63, 1, 64, 4), 1);
    QCOMPARE(chart.Bars(), QVector<int>(CAudioChart::kBands, 0));
    QCOMPARE(chart.FftSize(), 512);
}

void tst_CAudioChart::toneReachesTheTopAndFallsOneSegmentPerBlock()
{
    CAudioChart chart;
    const int bin = 40;
    Feed(chart, Sine(512, 1, 512, bin), 1);
    const int band = BandOfBin(chart, bin);
    QVERIFY(band >= 0);
    // A single block lifts the bar all the way; only the fall is limited to one segment per block.
    QCOMPARE(chart.Bars()[band], CAudioChart::kSegments);
    // Bands far from the tone stay low.
    QVERIFY(chart.Bars()[CAudioChart::kBands - 1] < CAudioChart::kSegments);

    const std::vector<float> silence(512, 0.0f);
    // Each band loses one segment per silent block and stops at zero. The tone's band starts at
    // the top, so it needs exactly kSegments blocks to empty.
    for (int block = 1; block <= CAudioChart::kSegments; ++block) {
        const QVector<int> before = chart.Bars();
        Feed(chart, silence, 1);
        for (int b = 0; b < CAudioChart::kBands; ++b)
            QCOMPARE(chart.Bars()[b], qMax(0, before[b] - 1));
        QCOMPARE(chart.Bars()[band], CAudioChart::kSegments - block);
    }
    QCOMPARE(chart.Bars(), QVector<int>(CAudioChart::kBands, 0));

    // Raise the bars again so that ResetChart has something to clear, in one step instead of a
    // slow fall.
    Feed(chart, Sine(512, 1, 512, bin), 1);
    chart.ResetChart();
    QCOMPARE(chart.Bars(), QVector<int>(CAudioChart::kBands, 0));
}

// Samples v and -v cancel when the channels are combined, so the pair counts as silence even
// though each channel alone carries a full tone.
void tst_CAudioChart::oppositeChannelsAreSilent()
{
    CAudioChart chart;
    Feed(chart, Sine(512, 2, 512, 40, true), 2);
    QCOMPARE(chart.Bars(), QVector<int>(CAudioChart::kBands, 0));
    // Interleaved stereo of the same tone shows it like mono does.
    Feed(chart, Sine(512, 2, 512, 40), 2);
    const int band = BandOfBin(chart, 40);
    QCOMPARE(chart.Bars()[band], CAudioChart::kSegments);
    // For a raised bar the cancelled block acts like silence too: it falls by one segment and is
    // not cleared.
    Feed(chart, Sine(512, 2, 512, 40, true), 2);
    QCOMPARE(chart.Bars()[band], CAudioChart::kSegments - 1);
}

void tst_CAudioChart::paintsBarsAndGreyDots()
{
    CAudioChart chart;
    chart.resize(328, 44);
    // Top row of the lowest segment: it fills rows 42 and 43 of the 44, and segment j starts at
    // row 42 - 4 * j.
    const int y0 = 44 - 2;
    Feed(chart, Sine(512, 1, 512, 40), 1);
    const int band = BandOfBin(chart, 40);
    QImage image = chart.grab().toImage();
    // Each segment is a 4 x 2 block, one every 4 pixels up.
    for (int j = 0; j < CAudioChart::kSegments; ++j) {
        // The green checks hit the top-left and bottom-right pixels of the block. The other two
        // hit the gap to its right, as bands are 6 pixels apart, and the gap above it, just below
        // the next segment.
        QCOMPARE(image.pixelColor(6 * band, y0 - 4 * j), kGreen);
        QCOMPARE(image.pixelColor(6 * band + 3, y0 - 4 * j + 1), kGreen);
        QVERIFY(image.pixelColor(6 * band + 4, y0 - 4 * j) != kGreen);
        QVERIFY(image.pixelColor(6 * band, y0 - 4 * j - 2) != kGreen);
    }

    chart.setEnabled(false);
    // A disabled chart still takes blocks: the bar falls by one as usual, and only the painting
    // differs.
    Feed(chart, std::vector<float>(512, 0.0f), 1);
    QCOMPARE(chart.Bars()[band], CAudioChart::kSegments - 1);
    image = chart.grab().toImage();
    // Only the lowest segment of each band is grey. The pixel one segment higher must not be, even
    // in the tone's band, whose bar is still raised.
    for (int k = 0; k < CAudioChart::kBands; ++k) {
        QCOMPARE(image.pixelColor(6 * k + 1, y0), kGrey);
        QVERIFY(image.pixelColor(6 * k + 1, y0 - 4) != kGrey);
    }

    chart.setEnabled(true);
    chart.ResetChart();
    image = chart.grab().toImage();
    // After a reset an enabled chart paints no green at all, not even a bottom row.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(image.pixelColor(x, y) != kGreen);
}

QTEST_MAIN(tst_CAudioChart)

#include "tst_caudiochart.moc"
