/*
 * Converts raw sample buffers from one format to another without frames or a filter graph. init()
 * takes both formats and reports the size of the output buffer in bytes; convert() then works on
 * plain byte pointers and returns the samples per channel, or a negative value after a failed
 * init.
 */
#include "filter/resample_pcm.h"

#include "common/error_define.h"

#include <QTest>

#include <cmath>
#include <vector>

class TestResamplePcm : public QObject
{
    Q_OBJECT

private slots:
    void convertsPackedToTwoPlanes()
    {
        am::resample_pcm pcm;
        const am::SAMPLE_SETTING in{1024, int64_t(AV_CH_LAYOUT_STEREO), 2, AV_SAMPLE_FMT_S16, 44100};
        const am::SAMPLE_SETTING out{1024, int64_t(AV_CH_LAYOUT_STEREO), 2, AV_SAMPLE_FMT_FLTP, 44100};
        int size = 0;
        QCOMPARE(pcm.init(&in, &out, &size), 0);
        // 1024 samples, 2 channels and 4 bytes for each float: 8192 bytes.
        QCOMPARE(size, 1024 * 2 * 4);

        std::vector<int16_t> packed(2048);
        for (int i = 0; i < 1024; ++i) {
            packed[size_t(2 * i)] = 16384;      // left: 0.5
            packed[size_t(2 * i + 1)] = -8192;  // right: -0.25
        }
        std::vector<uint8_t> planes(static_cast<size_t>(size));
        const int n = pcm.convert(reinterpret_cast<const uint8_t*>(packed.data()), int(packed.size() * 2),
                                  planes.data(), size);
        // Fewer than 1024 samples may come out, so the last one delivered is checked and not a
        // fixed position.
        QVERIFY(n > 0 && n <= 1024);
        const float* left = reinterpret_cast<const float*>(planes.data());
        // The planes lie one behind the other, so the right channel begins halfway, at byte 4096.
        const float* right = reinterpret_cast<const float*>(planes.data() + size / 2);
        QCOMPARE(left[n - 1], 0.5f);
        QCOMPARE(right[n - 1], -0.25f);
    }

    void invalidOutputIs41()
    {
        am::resample_pcm pcm;
        const am::SAMPLE_SETTING in{1024, int64_t(AV_CH_LAYOUT_STEREO), 2, AV_SAMPLE_FMT_FLT, 48000};
        const am::SAMPLE_SETTING bad{1024, int64_t(AV_CH_LAYOUT_STEREO), 2, AV_SAMPLE_FMT_NONE, 44100};
        int size = -7;
        QCOMPARE(pcm.init(&in, &bad, &size), int(am::AE_RESAMPLE_INIT_FAILED));
        // A failed init must leave the caller's size as it was.
        QCOMPARE(size, -7);
        // Nothing is left to convert with.
        uint8_t buf[64] = {0};
        QVERIFY(pcm.convert(buf, 64, buf, 64) < 0);
        QCOMPARE(pcm.init(nullptr, &bad, &size), int(am::AE_RESAMPLE_INIT_FAILED));
    }
};

QTEST_GUILESS_MAIN(TestResamplePcm)
#include "tst_resample_pcm.moc"
