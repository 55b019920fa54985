// The write every recording file writer shares: a file that refuses one
// write takes nothing more.
#include "muxer/muxer_file.h"

#include "common/headers_ffmpeg.h"

#include <QtTest>

#include <memory>

using namespace am;

namespace {

// The shared write alone, without a pipeline around it.
class BareWriter : public muxer_file
{
public:
    int init(const char*, record_desktop*, record_audio**, int, const MUX_SETTING_T&) override { return 0; }
    int start() override { return 0; }
    int stop() override { return 0; }
    int pause() override { return 0; }
    int resume() override { return 0; }
    long long get_record_duration() override { return 0; }
    int get_out_width() override { return 0; }
    int get_out_height() override { return 0; }
    void set_flip(int) override {}
    void set_shape(int) override {}
    void set_recognize(int) override {}
    void set_background(std::string) override {}

    bool write(AVFormatContext* ctx, AVPacket* packet) { return write_packet(ctx, packet); }
    bool failed() const { return write_failed.load(); }
};

// A disk that takes the first bytes and refuses the rest.
struct Disk
{
    int room = 0;
    int taken = 0;
    int refusals = 0;

    static int write(void* opaque, uint8_t*, int size)
    {
        auto* disk = static_cast<Disk*>(opaque);
        if (disk->taken + size > disk->room) {
            ++disk->refusals;
            return AVERROR(ENOSPC);
        }
        disk->taken += size;
        return size;
    }
};

struct ContextDeleter
{
    void operator()(AVFormatContext* ctx) const
    {
        if (ctx->pb) {
            av_freep(&ctx->pb->buffer);
            avio_context_free(&ctx->pb);
        }
        avformat_free_context(ctx);
    }
};

struct PacketDeleter
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

// Raw sound on an unbuffered output: every packet reaches the disk at once.
std::unique_ptr<AVFormatContext, ContextDeleter> rawOutput(Disk& disk)
{
    AVFormatContext* ctx = nullptr;
    if (avformat_alloc_output_context2(&ctx, nullptr, "s16le", nullptr) < 0)
        return nullptr;
    std::unique_ptr<AVFormatContext, ContextDeleter> owned(ctx);
    AVStream* stream = avformat_new_stream(ctx, nullptr);
    stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
    stream->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
    stream->codecpar->sample_rate = 8000;
    stream->codecpar->channels = 1;
    stream->codecpar->channel_layout = AV_CH_LAYOUT_MONO;
    stream->time_base = AVRational{1, 8000};
    const int bufferSize = 4096;
    auto* buffer = static_cast<unsigned char*>(av_malloc(bufferSize));
    ctx->pb = avio_alloc_context(buffer, bufferSize, 1, &disk, nullptr, &Disk::write, nullptr);
    ctx->pb->direct = 1;
    ctx->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_FLUSH_PACKETS;
    if (avformat_write_header(ctx, nullptr) < 0)
        return nullptr;
    return owned;
}

std::unique_ptr<AVPacket, PacketDeleter> soundPacket(int64_t pts)
{
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    av_new_packet(packet.get(), 800);
    memset(packet->data, 0, 800);
    packet->pts = packet->dts = pts;
    packet->duration = 400;
    packet->stream_index = 0;
    return packet;
}

} // namespace

class TestMuxerFile : public QObject
{
    Q_OBJECT

private slots:
    void nothingTakenAfterARefusedWrite();
};

void TestMuxerFile::nothingTakenAfterARefusedWrite()
{
    Disk disk;
    disk.room = 2 * 800;
    auto ctx = rawOutput(disk);
    QVERIFY(ctx);
    BareWriter writer;
    int64_t pts = 0;
    for (int i = 0; i < 2; ++i, pts += 400)
        QVERIFY(!writer.write(ctx.get(), soundPacket(pts).get()));
    QCOMPARE(disk.taken, 2 * 800);
    QCOMPARE(disk.refusals, 0);

    // The first refusal is reported once.
    QVERIFY(writer.write(ctx.get(), soundPacket(pts).get()));
    pts += 400;
    QCOMPARE(disk.refusals, 1);
    QVERIFY(writer.failed());

    // Room again (a file deleted meanwhile): a later packet is left with the
    // caller, untouched, and the container does not go on behind the hole
    // the refused packet left.
    disk.room = 100 * 800;
    const int64_t position = avio_tell(ctx->pb);
    auto later = soundPacket(pts);
    QVERIFY(!writer.write(ctx.get(), later.get()));
    QVERIFY(later->data);
    QCOMPARE(avio_tell(ctx->pb), position);
    QCOMPARE(disk.taken, 2 * 800);
    QCOMPARE(disk.refusals, 1);
}

QTEST_GUILESS_MAIN(TestMuxerFile)
#include "tst_muxer_file.moc"
