#include "encode/encoder_aac.h"
#include "common/error_define.h"

#include <QtTest>

#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Packet
{
    QByteArray data;
    int64_t pts;
    std::thread::id thread;
};

// Collects what an encoder hands out, from its thread.
struct Sink
{
    std::mutex lock;
    std::vector<Packet> packets;
    std::vector<int> errors;

    void attach(am::encoder_aac& enc)
    {
        enc.cb_data = [this](AVPacket* p) {
            std::lock_guard<std::mutex> g(lock);
            packets.push_back({QByteArray(reinterpret_cast<const char*>(p->data), p->size), p->pts,
                               std::this_thread::get_id()});
        };
        enc.cb_error = [this](int e) {
            std::lock_guard<std::mutex> g(lock);
            errors.push_back(e);
        };
    }
};

// One encoder frame of a 440 Hz stereo sine in planar float.
QByteArray sineChunk(int nbSamples, int sampleRate, int64_t first)
{
    QByteArray chunk(nbSamples * 2 * int(sizeof(float)), '\0');
    float* left = reinterpret_cast<float*>(chunk.data());
    float* right = left + nbSamples;
    for (int i = 0; i < nbSamples; ++i) {
        const float v = 0.5f * float(std::sin(2.0 * M_PI * 440.0 * double(first + i) / sampleRate));
        left[i] = v;
        right[i] = v;
    }
    return chunk;
}

int putChunks(am::encoder_aac& enc, int count, int64_t firstPts)
{
    const int n = enc.get_nb_samples();
    for (int i = 0; i < count; ++i) {
        const int64_t pts = firstPts + int64_t(i) * n;
        const QByteArray chunk = sineChunk(n, enc.get_sample_rate(), pts);
        AVFrame* f = av_frame_alloc();
        f->pts = pts;
        const int r = enc.put(reinterpret_cast<const uint8_t*>(chunk.constData()), chunk.size(), f);
        av_frame_free(&f);
        if (r != 0)
            return r;
    }
    return 0;
}

// Decodes the packets with FFmpeg's AAC decoder and returns the RMS of
// the decoded left channel (0 when nothing decodes).
double decodedRms(const am::encoder_aac& enc, const std::vector<Packet>& packets, int* samples)
{
    const AVCodec* dec = avcodec_find_decoder(AV_CODEC_ID_AAC);
    AVCodecContext* ctx = avcodec_alloc_context3(dec);
    ctx->extradata = static_cast<uint8_t*>(av_mallocz(size_t(enc.get_extradata_size()) + AV_INPUT_BUFFER_PADDING_SIZE));
    memcpy(ctx->extradata, enc.get_extradata(), size_t(enc.get_extradata_size()));
    ctx->extradata_size = enc.get_extradata_size();
    if (avcodec_open2(ctx, dec, nullptr) < 0) {
        avcodec_free_context(&ctx);
        return 0;
    }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    double sum = 0;
    long count = 0;
    for (const Packet& p : packets) {
        av_new_packet(pkt, p.data.size());
        memcpy(pkt->data, p.data.constData(), size_t(p.data.size()));
        if (avcodec_send_packet(ctx, pkt) == 0) {
            while (avcodec_receive_frame(ctx, frame) == 0) {
                const float* l = reinterpret_cast<const float*>(frame->data[0]);
                for (int i = 0; i < frame->nb_samples; ++i)
                    sum += double(l[i]) * l[i];
                count += frame->nb_samples;
                av_frame_unref(frame);
            }
        }
        av_packet_unref(pkt);
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    *samples = int(count);
    return count ? std::sqrt(sum / double(count)) : 0;
}

} // namespace

class TestEncoderAac : public QObject
{
    Q_OBJECT

private slots:
    void refuses_before_init();
    void init_failures_leave_it_uninitialised();
    void second_init_keeps_the_first_settings();
    void encodes_real_audio_on_its_own_thread();
    void stop_right_after_start_encodes_what_was_put();
    void refuses_after_stop_and_restarts_with_a_fresh_codec();
};

void TestEncoderAac::refuses_before_init()
{
    am::encoder_aac enc;
    QCOMPARE(int(enc.get_codec_id()), 0);
    QCOMPARE(enc.start(), int(am::AE_NEED_INIT));
    const QByteArray chunk(8192, '\0');
    QCOMPARE(enc.put(reinterpret_cast<const uint8_t*>(chunk.constData()), chunk.size(), nullptr),
             int(am::AE_NEED_INIT));
    enc.stop(); // stopping an idle encoder is harmless
}

void TestEncoderAac::init_failures_leave_it_uninitialised()
{
    am::encoder_aac enc;
    // The AAC encoder takes planar float only.
    QCOMPARE(enc.init(2, 44100, AV_SAMPLE_FMT_S16, 128000), int(am::AE_FFMPEG_OPEN_CODEC_FAILED));
    QCOMPARE(int(enc.get_codec_id()), 0);
    QCOMPARE(enc.start(), int(am::AE_NEED_INIT));
    // A failed init can be followed by a good one.
    QCOMPARE(enc.init(2, 44100, AV_SAMPLE_FMT_FLTP, 128000), 0);
    QCOMPARE(int(enc.get_codec_id()), int(AV_CODEC_ID_AAC));
}

void TestEncoderAac::second_init_keeps_the_first_settings()
{
    am::encoder_aac enc;
    QCOMPARE(enc.init(2, 44100, AV_SAMPLE_FMT_FLTP, 128000), 0);
    QCOMPARE(enc.init(1, 48000, AV_SAMPLE_FMT_FLTP, 64000), 0);
    QCOMPARE(enc.get_sample_rate(), 44100);
    QCOMPARE(enc.get_nb_samples(), 1024);
    QCOMPARE(enc.get_time_base().num, 1);
    QCOMPARE(enc.get_time_base().den, 44100);
    QVERIFY(enc.get_extradata_size() >= 2); // AudioSpecificConfig
    QVERIFY(enc.get_extradata() != nullptr);
}

void TestEncoderAac::encodes_real_audio_on_its_own_thread()
{
    am::encoder_aac enc;
    Sink sink;
    QCOMPARE(enc.init(2, 48000, AV_SAMPLE_FMT_FLTP, 128000), 0);
    sink.attach(enc);
    QCOMPARE(enc.start(), 0);
    QCOMPARE(enc.start(), 0); // already running
    const int chunks = 40;
    QCOMPARE(putChunks(enc, chunks, 0), 0);
    enc.stop();

    // Every chunk and the flushed tail arrived before stop returned.
    std::lock_guard<std::mutex> g(sink.lock);
    QVERIFY(sink.errors.empty());
    QVERIFY2(int(sink.packets.size()) >= chunks, qPrintable(QString::number(sink.packets.size())));
    for (size_t i = 0; i < sink.packets.size(); ++i) {
        QVERIFY(sink.packets[i].thread != std::this_thread::get_id());
        if (i > 0)
            QVERIFY(sink.packets[i].pts > sink.packets[i - 1].pts);
    }
    int samples = 0;
    const double rms = decodedRms(enc, sink.packets, &samples);
    QVERIFY(samples >= chunks * 1024);
    // A 0.5 sine has an RMS of about 0.35; silence or garbage would not.
    QVERIFY2(rms > 0.25 && rms < 0.45, qPrintable(QString::number(rms)));
}

void TestEncoderAac::stop_right_after_start_encodes_what_was_put()
{
    am::encoder_aac enc;
    Sink sink;
    QCOMPARE(enc.init(2, 44100, AV_SAMPLE_FMT_FLTP, 128000), 0);
    sink.attach(enc);
    QCOMPARE(putChunks(enc, 2, 0), 0); // queued before the thread runs
    QCOMPARE(enc.start(), 0);
    enc.stop();
    std::lock_guard<std::mutex> g(sink.lock);
    // Two frames plus the encoder's priming tail: the flush delivers it.
    QCOMPARE(int(sink.packets.size()), 3);
    QVERIFY(sink.packets[0].pts < sink.packets[1].pts && sink.packets[1].pts < sink.packets[2].pts);
}

void TestEncoderAac::refuses_after_stop_and_restarts_with_a_fresh_codec()
{
    am::encoder_aac enc;
    Sink sink;
    QCOMPARE(enc.init(2, 44100, AV_SAMPLE_FMT_FLTP, 128000), 0);
    sink.attach(enc);
    QCOMPARE(enc.start(), 0);
    QCOMPARE(putChunks(enc, 5, 0), 0);
    enc.stop();
    const QByteArray chunk = sineChunk(1024, 44100, 0);
    QCOMPARE(enc.put(reinterpret_cast<const uint8_t*>(chunk.constData()), chunk.size(), nullptr),
             int(am::AE_FFMPEG_ENCODE_FRAME_FAILED));
    size_t first;
    {
        std::lock_guard<std::mutex> g(sink.lock);
        first = sink.packets.size();
    }
    QVERIFY(first >= 5);

    QCOMPARE(enc.start(), 0);
    QCOMPARE(putChunks(enc, 5, 100000), 0);
    enc.stop();
    std::lock_guard<std::mutex> g(sink.lock);
    QVERIFY(sink.errors.empty());
    QVERIFY(sink.packets.size() >= first + 5);
    QCOMPARE(sink.packets[first].pts, int64_t(100000 - 1024)); // fresh priming
}

QTEST_APPLESS_MAIN(TestEncoderAac)
#include "tst_encoder_aac.moc"
