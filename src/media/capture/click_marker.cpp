/*
 * Blends a ring straight into the pixels of a packed 32-bit picture. The pixel format gives the
 * byte places of red and blue, the ring's bounding square cut to the picture gives the loop
 * bounds, and a squared-distance test picks the pixels to paint.
 */
#include "capture/click_marker.h"

namespace am {

bool draw_click_marker(AVFrame* frame, int cx, int cy, unsigned int argb)
{
    int ri;
    int bi;
    switch (frame->format) {
    case AV_PIX_FMT_BGR0:
    case AV_PIX_FMT_BGRA:
        bi = 0;
        ri = 2;
        break;
    case AV_PIX_FMT_RGB0:
    case AV_PIX_FMT_RGBA:
        ri = 0;
        bi = 2;
        break;
    default:
        return false;
    }
    const int alpha = int((argb >> 24) & 0xff);
    const int red = int((argb >> 16) & 0xff);
    const int green = int((argb >> 8) & 0xff);
    const int blue = int(argb & 0xff);
    // Squared radii spare a square root: 324 and 196 here, so dx 15, dy 0 (225) is painted and dx
    // 10, dy 0 (100) is not.
    const int outer = kClickMarkerRadius * kClickMarkerRadius;
    const int inner = (kClickMarkerRadius - kClickMarkerThickness) * (kClickMarkerRadius - kClickMarkerThickness);
    // A centre far outside leaves an empty range (cx -30 gives x0 0, x1 -12): nothing is drawn,
    // yet the result is true.
    const int y0 = cy - kClickMarkerRadius < 0 ? 0 : cy - kClickMarkerRadius;
    const int y1 = cy + kClickMarkerRadius >= frame->height ? frame->height - 1 : cy + kClickMarkerRadius;
    const int x0 = cx - kClickMarkerRadius < 0 ? 0 : cx - kClickMarkerRadius;
    const int x1 = cx + kClickMarkerRadius >= frame->width ? frame->width - 1 : cx + kClickMarkerRadius;
    for (int y = y0; y <= y1; ++y) {
        uint8_t* row = frame->data[0] + ptrdiff_t(y) * frame->linesize[0];
        const int dy = y - cy;
        for (int x = x0; x <= x1; ++x) {
            const int dx = x - cx;
            const int d = dx * dx + dy * dy;
            if (d > outer || d < inner)
                continue;
            uint8_t* px = row + 4 * x;
            // Alpha 128 of 255 over 100 gives 177. The fourth byte is never written.
            px[ri] = uint8_t((red * alpha + px[ri] * (255 - alpha)) / 255);
            px[1] = uint8_t((green * alpha + px[1] * (255 - alpha)) / 255);
            px[bi] = uint8_t((blue * alpha + px[bi] * (255 - alpha)) / 255);
        }
    }
    return true;
}

} // namespace am
