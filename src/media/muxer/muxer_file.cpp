#include "muxer/muxer_file.h"

#include "common/headers_ffmpeg.h"

#include <QtGlobal>

#include <cstring>

namespace am {

namespace {
// Fragments start at key frames, so a killed recorder loses at most the
// fragment in progress; the index at the front stays empty and every
// fragment carries its own, which every player reads.
const char kFragmentFlags[] = "frag_keyframe+empty_moov+default_base_moof";
// And at least every half second, in microseconds: key frames come every
// two seconds, and a kill lost up to that much. With the pictures still on
// their way to the file a kill then loses under a second. A fragment's own
// index is some hundred bytes beside megabits of pictures; much shorter ones
// would fill the file with indexes.
const char kFragmentDuration[] = "500000";
}

void muxer_file::registe_cb_error(cb_muxer_error cb)
{
    cb_error.swap(cb);
}

void muxer_file::registe_duration(cb_muxer_duration cb)
{
    cb_duration.swap(cb);
}

AVDictionary* muxer_file::header_options(const AVOutputFormat* format)
{
    AVDictionary* options = nullptr;
    if (!format || !format->name)
        return options;
    // "mov" and "mp4" are the muxers of the two suffixes; the others of the
    // family (3gp, ipod, ismv) are never chosen by a recording's name.
    if (!strcmp(format->name, "mp4") || !strcmp(format->name, "mov")) {
        av_dict_set(&options, "movflags", kFragmentFlags, 0);
        av_dict_set(&options, "frag_duration", kFragmentDuration, 0);
    }
    return options;
}

bool muxer_file::write_packet(AVFormatContext* ctx, AVPacket* packet)
{
    if (write_failed.load())
        return false;
    int written = av_interleaved_write_frame(ctx, packet);
    if (written >= 0 && ctx->pb && ctx->pb->error < 0)
        written = ctx->pb->error;
    if (written >= 0 || written == AVERROR(EINVAL))
        return false;
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(written, text, sizeof(text));
    qWarning("recording file write failed: %s (%s)", text, output_path.c_str());
    return !write_failed.exchange(true);
}

} // namespace am
