#include "common/ImageSave.h"

#include "common/FFmpegHeaders.h"
#include "common/VideoFrame.h"

#include <QImage>

void saveYuv420pToImage(const unsigned char* yuv, int width, int height, bool fullRange, bool bt709, QString path)
{
    if (!yuv || width <= 0 || height <= 0)
        return;
    const int cw = VideoFrame::chromaWidth(width);
    const int ch = VideoFrame::chromaHeight(height);

    AVFrame* src = av_frame_alloc();
    AVFrame* dst = av_frame_alloc();
    SwsContext* sws = nullptr;
    do {
        if (!src || !dst)
            break;
        src->format = AV_PIX_FMT_YUV420P;
        src->width = width;
        src->height = height;
        dst->format = AV_PIX_FMT_RGBA;
        dst->width = width;
        dst->height = height;
        if (av_frame_get_buffer(src, 1) < 0 || av_frame_get_buffer(dst, 1) < 0)
            break;
        const unsigned char* planes[3] = {yuv, yuv + width * height, yuv + width * height + cw * ch};
        const int widths[3] = {width, cw, cw};
        const int heights[3] = {height, ch, ch};
        for (int p = 0; p < 3; ++p)
            av_image_copy_plane(src->data[p], src->linesize[p], planes[p], widths[p], widths[p], heights[p]);

        sws = sws_getContext(width, height, AV_PIX_FMT_YUV420P, width, height, AV_PIX_FMT_RGBA,
                             SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws)
            break;
        const int* table = sws_getCoefficients(bt709 ? SWS_CS_ITU709 : SWS_CS_ITU601);
        sws_setColorspaceDetails(sws, table, fullRange ? 1 : 0, table, 1, 0, 1 << 16, 1 << 16);
        sws_scale(sws, src->data, src->linesize, 0, height, dst->data, dst->linesize);

        const QImage image(dst->data[0], width, height, dst->linesize[0], QImage::Format_RGBA8888);
        // A QImage saves as a QPixmap would, without needing the GUI.
        image.save(path, nullptr, -1);
    } while (false);

    sws_freeContext(sws);
    av_frame_free(&src);
    av_frame_free(&dst);
}
