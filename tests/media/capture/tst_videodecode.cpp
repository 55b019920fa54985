// The frame-by-frame decoder on the test camera, on a file it did not
// make, and its option dictionaries.
#include "capture/VideoDecode.h"

#include "PxTestEnv.h"

#include "capture_input/capture_input.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A missing key and an empty value both come back as a string equal to QString(), so callers that
// must tell them apart count the entries as well. With flags 0 the whole key has to match.
QString option(const AVDictionary* options, const char* key)
{
    const AVDictionaryEntry* e = av_dict_get(options, key, nullptr, 0);
    return e ? QString::fromUtf8(e->value) : QString();
}

} // namespace

class TestVideoDecode : public QObject
{
    Q_OBJECT

private slots:
    void screen_dictionary_data();
    void screen_dictionary();
    void webcam_dictionary();
    void empty_url_opens_nothing();
    void unknown_device_fails_with_a_code();
    void decodes_the_test_camera_to_rgb();
    void end_flag_only_after_reading_failed();
};

void TestVideoDecode::screen_dictionary_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("size");
    // A QRect made from two points includes both of them: 0 to 99 is 100 wide and 0 to 49 is 50
    // high.
    QTest::newRow("valid") << QRect(QPoint(0, 0), QPoint(99, 49)) << "100x50";
    QTest::newRow("one pixel") << QRect(QPoint(5, 5), QPoint(5, 5)) << "1x1";
    // The width is 5 - 10 + 1 = -4, which no grabber could use, so video_size is expected to be
    // absent and the other two options to stay.
    QTest::newRow("inverted") << QRect(QPoint(10, 10), QPoint(5, 5)) << QString();
}

void TestVideoDecode::screen_dictionary()
{
    QFETCH(QRect, rect);
    QFETCH(QString, size);
    VideoDecode decode;
    decode.SetScreenDictionary(rect);
    QCOMPARE(option(decode.Options(), "framerate"), QStringLiteral("20"));
    QCOMPARE(option(decode.Options(), "draw_mouse"), QStringLiteral("1"));
    QCOMPARE(option(decode.Options(), "video_size"), size);
    // The count catches an entry stored with an empty value, which option() reports just like a
    // missing one.
    QCOMPARE(av_dict_count(decode.Options()), size.isEmpty() ? 2 : 3);
}

void TestVideoDecode::webcam_dictionary()
{
    VideoDecode decode;
    decode.SetWebcamDictionary(15, QSize(1280, 720));
    QCOMPARE(option(decode.Options(), "framerate"), QStringLiteral("15"));
    QCOMPARE(option(decode.Options(), "video_size"), QStringLiteral("1280x720"));
}

// Without a URL the start reports success though nothing is open. Reads then give null without
// raising the end flag, and the stop still succeeds.
void TestVideoDecode::empty_url_opens_nothing()
{
    VideoDecode decode;
    decode.InitWebcamFormat();
    QCOMPARE(decode.StartDecode(), 0);
    QVERIFY(decode.ReadVideoFrame() == nullptr);
    QVERIFY(!decode.IsEnd());
    QVERIFY(decode.StopDecode());
}

void TestVideoDecode::unknown_device_fails_with_a_code()
{
    VideoDecode decode;
    decode.SetUrl(QStringLiteral("/nonexistent/camera-%1").arg(QCoreApplication::applicationPid()));
    // This has to stand before the call that logs. Qt Test also fails the test if the message does
    // not come.
    QTest::ignoreMessage(QtWarningMsg, "avformat_open_input failed!");
    QVERIFY(decode.StartDecode() < 0);
    QVERIFY(decode.ReadVideoFrame() == nullptr);
}

void TestVideoDecode::decodes_the_test_camera_to_rgb()
{
    VideoDecode decode;
    decode.InitWebcamFormat();
    decode.SetWebcamDictionary(30, QSize(320, 240));
    decode.SetUrl(QString::fromLatin1(am::capture_input::kTestCameraName));
    QCOMPARE(decode.StartDecode(), 0);
    QCOMPARE(decode.Width(), 320);
    QCOMPARE(decode.Height(), 240);
    // The tolerance allows for rounding but still rejects 29.97, which is 0.03 away.
    QVERIFY(qAbs(decode.FrameRate() - 30.0) < 0.01);

    AVFrame* frame = nullptr;
    // A null result does not mean failure here, as a camera may have no picture ready yet. The
    // bound of 200 reads ends the wait if none comes.
    for (int i = 0; i < 200 && !frame; ++i)
        frame = decode.ReadVideoFrame();
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->width, 320);

    AVFrame* rgb = av_frame_alloc();
    // The result is the number of rows written, here the full height. The row checks below show
    // that the RGB rows are packed without padding, 960 bytes each.
    QCOMPARE(decode.SwsFormat(frame, rgb), 240);
    QCOMPARE(rgb->format, int(AV_PIX_FMT_RGB24));
    QCOMPARE(rgb->linesize[0], 320 * 3);
    // The test picture is not one flat colour.
    int distinct = 0;
    // Walks the middle row and compares the first byte of each pixel with that of its left
    // neighbour, hence the start at 1.
    for (int x = 1; x < 320; ++x)
        if (rgb->data[0][120 * rgb->linesize[0] + x * 3] != rgb->data[0][120 * rgb->linesize[0] + (x - 1) * 3])
            ++distinct;
    QVERIFY(distinct > 4);
    // av_frame_free releases reference-counted buffers but not a plain data pointer, so the pixels
    // have to be freed first, while the pointer to them still exists.
    av_freep(&rgb->data[0]);
    av_frame_free(&rgb);
    QVERIFY(decode.SwsFormat(nullptr, nullptr) == -1);
    QVERIFY(!decode.IsEnd());
    QVERIFY(decode.StopDecode());
    QVERIFY(decode.ReadVideoFrame() == nullptr);
}

void TestVideoDecode::end_flag_only_after_reading_failed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("clip.mp4");
    // B-frames make the decoder hold pictures back for reordering. The last ones come out after
    // the file has no more packets, which is the case this clip is made for.
    const PxTest::ProgramResult made = PxTest::runProgram(
        "ffmpeg", {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=128x96:rate=25", "-frames:v",
                   "30", "-c:v", "libx264", "-bf", "2", "-threads", "2", "-pix_fmt", "yuv420p", path});
    QVERIFY(made.finished && made.exitCode == 0);

    VideoDecode decode;
    decode.SetUrl(path);
    QCOMPARE(decode.StartDecode(), 0);
    int frames = 0;
    int nulls = 0;
    // The bound turns a decoder that does not reach its end into a failed check below instead of a
    // hang.
    for (int i = 0; i < 500 && !decode.IsEnd(); ++i) {
        if (decode.ReadVideoFrame()) {
            // A frame and the end flag must not come together, or a caller looping on IsEnd()
            // would lose pictures still held in the decoder.
            QVERIFY(!decode.IsEnd());
            ++frames;
        } else {
            ++nulls;
        }
    }
    QVERIFY(decode.IsEnd());
    QCOMPARE(frames, 30);
    // The decoder waited for packets at times, and the end came with one.
    QVERIFY(nulls >= 1);
    // Reading past the end is allowed and leaves the state as it is.
    QVERIFY(decode.ReadVideoFrame() == nullptr);
    QVERIFY(decode.IsEnd());
}

QTEST_GUILESS_MAIN(TestVideoDecode)
#include "tst_videodecode.moc"
