#pragma once

// One picture of the frame converter and its mask, copied out.
#include "common/error_define.h"
#include "convert/sws_helper.h"

#include <QByteArray>

namespace PxTest {

struct ConvertedPicture
{
    int w = 0, h = 0;
    QByteArray yuv, mask;
    int Y(int x, int y) const { return uint8_t(yuv[y * w + x]); }
    int U(int x, int y) const { return uint8_t(yuv[w * h + y * (w / 2) + x]); }
    int V(int x, int y) const { return uint8_t(yuv[w * h * 5 / 4 + y * (w / 2) + x]); }
    int M(int x, int y) const { return uint8_t(mask[y * w + x]); }
};

// Converts one frame and copies picture and mask; false when the
// converter refuses it or hands out a size other than its output's.
inline bool convertOnce(am::sws_helper& sws, const AVFrame* frame, ConvertedPicture& out)
{
    unsigned char* yuv = nullptr;
    unsigned char* mask = nullptr;
    int size = 0;
    if (sws.convert(frame, &yuv, &mask, &size) != am::AE_NO)
        return false;
    out.w = sws.output_width();
    out.h = sws.output_height();
    out.yuv = QByteArray(reinterpret_cast<const char*>(yuv), size);
    out.mask = QByteArray(reinterpret_cast<const char*>(mask), out.w * out.h);
    return size == out.w * out.h * 3 / 2;
}

} // namespace PxTest
