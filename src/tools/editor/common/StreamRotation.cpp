#include "common/StreamRotation.h"

#include "common/FFmpegHeaders.h"

#include <cmath>

double get_rotation(AVStream* stream)
{
    double theta = 0;
    if (stream) {
        const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
        if (matrix)
            theta = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    }
    theta -= 360 * std::floor(theta / 360 + 0.9 / 360);

    if (std::fabs(theta - 90 * std::round(theta / 90)) > 2)
        av_log(nullptr, AV_LOG_WARNING,
               "Odd rotation angle.\n"
               "If you want to help, upload a sample of this file to https://streams.videolan.org/upload/ "
               "and contact the ffmpeg-devel mailing list. (ffmpeg-devel@ffmpeg.org)\n");
    return theta;
}
