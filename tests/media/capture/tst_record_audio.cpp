/*
 * Checks how audio sources are made by kind, which state they start in, and how callback_slot
 * behaves when its callback is replaced during use. The factory test makes a source of each
 * supported kind, reads its defaults and destroys it without calling init. The slot tests cover an
 * empty slot, a callback that clears its own slot, and an assignment that meets a call running on
 * another thread.
 */
#include "capture/record_audio.h"
#include "capture/record_audio_coreaudio.h"
#include "capture/record_audio_dshow.h"

#include "common/callback_slot.h"
#include "common/error_define.h"

#include <QTest>

#include <atomic>
#include <thread>

class TestRecordAudio : public QObject
{
    Q_OBJECT

private slots:
    void factoryKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("1") << 1 << int(am::AE_UNSUPPORT);
        QTest::newRow("system sound") << 2 << 0;
        QTest::newRow("microphone") << 3 << 0;
        QTest::newRow("4") << 4 << int(am::AE_UNSUPPORT);
    }

    void factoryKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, result);
        // A marker address that is compared but not dereferenced: an unsupported kind has to leave
        // the caller's pointer as it was, not set it to null.
        am::record_audio* keep = reinterpret_cast<am::record_audio*>(0x1);
        am::record_audio* out = keep;
        QCOMPARE(record_audio_new(RECORD_AUDIO_TYPES(kind), &out), result);
        if (result != 0) {
            QCOMPARE(out, keep);
            return;
        }
        QVERIFY(out != keep && out);
        if (kind == 2)
            QVERIFY(dynamic_cast<am::record_audio_coreaudio*>(out));
        else
            QVERIFY(dynamic_cast<am::record_audio_dshow*>(out));
        // Idle as constructed.
        QVERIFY(!out->inited.load() && !out->running.load() && !out->paused.load());
        QCOMPARE(out->sample_rate, 48000);
        QCOMPARE(out->channel_num, 2);
        QCOMPARE(out->sample_fmt, int(AV_SAMPLE_FMT_FLT));
        QCOMPARE(out->channel_layout, int64_t(AV_CH_LAYOUT_STEREO));
        QCOMPARE(out->bits_per_sample, 0);
        QCOMPARE(out->get_volume(), 1.0f);
        QCOMPARE(out->set_volume(0.5f), 0);
        QCOMPARE(out->get_volume(), 0.5f);
        QCOMPARE(out->set_filter(3), 0);
        QCOMPARE(out->get_filter(), 3);
        QCOMPARE(out->start(), int(am::AE_NEED_INIT));
        record_audio_destroy(&out);
        QCOMPARE(out, static_cast<am::record_audio*>(nullptr));
        // The first call set the pointer to null, so this one checks that destroying null does
        // nothing.
        record_audio_destroy(&out);
        QCOMPARE(out, static_cast<am::record_audio*>(nullptr));
    }

    void slotCalls()
    {
        am::callback_slot<void(int, int)> slot;
        QVERIFY(!slot);
        slot(1, 2); // empty: dropped
        int sum = 0;
        slot = [&](int a, int b) { sum += a + b; };
        QVERIFY(static_cast<bool>(slot));
        slot(1, 2);
        QCOMPARE(sum, 3);
        slot = nullptr;
        QVERIFY(!slot);
        slot(5, 5);
        QCOMPARE(sum, 3);
        // A callback may clear itself.
        slot = [&](int, int) { slot = nullptr; ++sum; };
        // The first call empties the slot and then still adds 1; the second is dropped, so sum
        // goes from 3 to 4. Clearing must not wait for the running call here, since that call is
        // its own and the wait would not end.
        slot(0, 0);
        slot(0, 0);
        QCOMPARE(sum, 4);
    }

    void clearingWaitsForARunningCall()
    {
        am::callback_slot<void(int, int)> slot;
        std::atomic<bool> inside{false};
        std::atomic<bool> done{false};
        slot = [&](int, int) {
            inside = true;
            // Keeps the call running long enough for the assignment below to meet it.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            done = true;
        };
        std::thread caller([&] { slot(0, 0); });
        // The call has to be inside the callback before the slot is cleared. Otherwise the
        // clearing could come first, the call would be dropped and done would stay false.
        while (!inside.load())
            std::this_thread::yield();
        slot = nullptr;
        // The assignment returned only after the call had finished.
        QVERIFY(done.load());
        caller.join();
    }
};

QTEST_GUILESS_MAIN(TestRecordAudio)
#include "tst_record_audio.moc"
