/*
 * Opens a file through MediaProbe and records which kinds of stream it declares and the length its
 * container gives. Unless only the header was asked for, it then walks the packets to learn which
 * kinds really carry data and where each ends. The input is opened and closed within one Read
 * call, so the results in MediaContent are all that outlives it.
 */
#include "jobs/MediaContent.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>

#include "jobs/MediaProbe.h"

namespace {

enum class Kind { Other, Video, Audio };

Kind kindOf(const AVStream* stream)
{
    if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
        return Kind::Audio;
    // A cover picture is one still packet, which a job need not keep.
    if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
        return Kind::Video;
    return Kind::Other;
}

// A kind the file does not declare counts as known, so a sound-only file stops at its first audio
// packet. A declared stream without packets keeps this false, and the read then goes on to the end
// of the file.
bool knowsEnough(const MediaContent& c)
{
    return (!c.video || c.videoPackets) && (!c.audio || c.audioPackets);
}

void readPackets(AVFormatContext* input, MediaContent::Depth depth, MediaContent& c)
{
    // Times are made relative to this, as some containers do not start at zero: with a start of
    // 1.4 s, a packet ending at 11.4 s ends at 10 s.
    const int64_t startUs = input->start_time == AV_NOPTS_VALUE ? 0 : input->start_time;
    AVPacket* packet = av_packet_alloc();
    while (packet && !(depth == MediaContent::FirstPackets && knowsEnough(c)) && av_read_frame(input, packet) >= 0) {
        const AVStream* stream = input->streams[packet->stream_index];
        const Kind kind = kindOf(stream);
        const int64_t at = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (kind != Kind::Other) {
            (kind == Kind::Video ? c.videoPackets : c.audioPackets) = true;
            // A packet without a time still proves that its kind has data; only the end stays as
            // it was.
            if (at != AV_NOPTS_VALUE) {
                // In a 1/90000 time base, a packet at 90000 lasting 3000 ends at 1033333
                // microseconds, before the start is taken off.
                const int64_t end = av_rescale_q(at + std::max<int64_t>(packet->duration, 0), stream->time_base,
                                                 AVRational{1, AV_TIME_BASE})
                    - startUs;
                qint64& last = kind == Kind::Video ? c.videoEndUs : c.audioEndUs;
                // Packets come in decoding order, so the last one read need not end last.
                last = std::max<qint64>(last, end);
            }
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
}

} // namespace

bool MediaContent::Read(const QString& path, Depth depth, MediaContent& content)
{
    content = MediaContent();
    AVFormatContext* input = nullptr;
    MediaProbeInfo info;
    if (MediaProbe::Open(path, &input, info) != MediaProbe::kOk)
        return false;
    for (unsigned int i = 0; i < input->nb_streams; ++i) {
        const Kind kind = kindOf(input->streams[i]);
        content.video = content.video || kind == Kind::Video;
        content.audio = content.audio || kind == Kind::Audio;
    }
    if (input->duration != AV_NOPTS_VALUE && input->duration >= 0
        && input->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE)
        content.claimedUs = input->duration;
    if (depth != Header)
        readPackets(input, depth, content);
    avformat_close_input(&input);
    return true;
}
