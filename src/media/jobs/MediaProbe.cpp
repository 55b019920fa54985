/*
 * Opens local media files under limits and summarises their streams. Open checks the path, opens
 * the container, bounds the picture size, lets libavformat search the streams and then checks the
 * size again, closing the input on each failure after it was opened. Probe is the same path for
 * callers that want only the summary.
 */
#include "jobs/MediaProbe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <QByteArray>
#include <QDebug>

#include <vector>

namespace {

// Starts from a blank summary, since Open runs it before and after the stream search. The first
// stream of each kind wins, and a cover picture counts as video here.
void describe(const AVFormatContext* input, MediaProbeInfo& info)
{
    info = MediaProbeInfo();
    // AV_NOPTS_VALUE is negative, so an unknown length becomes 0 as well.
    info.durationUs = input->duration > 0 ? input->duration : 0;
    for (unsigned int i = 0; i < input->nb_streams; ++i) {
        const AVCodecParameters* par = input->streams[i]->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_VIDEO && info.videoStream < 0) {
            info.videoStream = int(i);
            info.width = par->width;
            info.height = par->height;
            info.colorSpace = par->color_space;
            info.colorRange = par->color_range;
        } else if (par->codec_type == AVMEDIA_TYPE_AUDIO && !info.hasAudio) {
            info.hasAudio = true;
            info.sampleRate = par->sample_rate;
            info.channels = par->ch_layout.nb_channels;
        }
    }
}

// Reads what the input tells so far and closes it when its picture is
// over the bound.
bool refusedAsTooLarge(AVFormatContext** input, MediaProbeInfo& info, const QString& path)
{
    describe(*input, info);
    if (!MediaProbe::PictureTooLarge(info.width, info.height))
        return false;
    qWarning() << "Refused a picture of" << info.width << "x" << info.height << "in" << path;
    avformat_close_input(input);
    return true;
}

} // namespace

int MediaProbe::Open(const QString& path, AVFormatContext** input, MediaProbeInfo& info)
{
    *input = nullptr;
    if (!IsRegularFile(path)) {
        qDebug() << "Not a regular file:" << path;
        return kNotMedia;
    }
    AVDictionary* options = nullptr;
    // A playlist behind a media name reaches no other file and no network.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const QByteArray name = path.toUtf8();
    // On failure libavformat frees the context and leaves the pointer null, so there is nothing to
    // close. It also puts the options it did not use back into the dictionary, which is why that
    // is freed either way.
    const int opened = avformat_open_input(input, name.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        qDebug() << "Not a media file:" << path;
        return kNotMedia;
    }
    // The header's size, before the stream search decodes a picture.
    if (refusedAsTooLarge(input, info, path))
        return kPictureTooLarge;
    // The search expects one dictionary for each stream present when it is called. It may add
    // streams itself, so the cleanup goes over this vector and not over nb_streams.
    std::vector<AVDictionary*> streamOptions((*input)->nb_streams, nullptr);
    // The search may decode pictures to learn their format; this holds its decoders to 8192 x
    // 8192, or 67108864 pixels.
    for (AVDictionary*& o : streamOptions)
        av_dict_set_int(&o, "max_pixels", MaxPixels(), 0);
    const int found = avformat_find_stream_info(*input, streamOptions.empty() ? nullptr : streamOptions.data());
    for (AVDictionary*& o : streamOptions)
        av_dict_free(&o);
    if (found < 0) {
        qDebug() << "No stream information in" << path;
        avformat_close_input(input);
        return kNotMedia;
    }
    // A header may leave the size at 0, which passes the first check, and the search fills it in.
    // The pixel limit alone would also let 16384 x 4096 through, which the side limit refuses.
    if (refusedAsTooLarge(input, info, path))
        return kPictureTooLarge;
    if (info.videoStream < 0 && !info.hasAudio) {
        qDebug() << "Neither picture nor sound in" << path;
        avformat_close_input(input);
        return kNoStreams;
    }
    return kOk;
}

int MediaProbe::Probe(const QString& path, MediaProbeInfo& info)
{
    AVFormatContext* input = nullptr;
    const int result = Open(path, &input, info);
    if (result == kOk)
        avformat_close_input(&input);
    return result;
}
