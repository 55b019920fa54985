#include "view/ViewPicture.h"

#include "view/YuvMatrix.h"

#include <libyuv/scale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Bilinear sampling, as the shader's linear texture filter samples: the
// picture looks the same whichever way it was drawn. A box filter would
// be smoother when shrinking a lot, at four times the cost per picture.
const libyuv::FilterMode kScaleFilter = libyuv::kFilterBilinear;

const uint32_t kOpaqueBlack = 0xff000000u; // R, G, B = 0, A = 255 in memory order

// The matrix in integers of 1/2^kFractionBits steps: exact to well under a
// step over the 0..255 scale, and every sum fits in 32 bits.
const int kFractionBits = 14;

struct FixedMatrix
{
    int ys, rv, gu, gv, bu, yOffset;
};

FixedMatrix fixedMatrix(bool fullRange, bool bt709)
{
    const YuvMatrix m = YuvMatrix::of(fullRange, bt709);
    auto fx = [](double x) { return int(std::lround(x * (1 << kFractionBits))); };
    return FixedMatrix{fx(m.ys), fx(m.rv), fx(m.gu), fx(m.gv), fx(m.bu), int(m.yOffset)};
}

inline uint32_t clampedByte(int v)
{
    return uint32_t(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// The shader's conversion on the CPU (libyuv's own matrices round BT.709's
// blue a few steps off). The chroma terms are worked out once per sample
// and laid out per pixel first, so the pixel loop reads everything in step
// and the compiler can vectorise it.
void convertRow(const unsigned char* y, const unsigned char* u, const unsigned char* v, int width, const FixedMatrix& m,
                uint32_t* out)
{
    thread_local std::vector<int> terms;
    terms.resize(size_t(width + 1) * 3);
    int* rt = terms.data();
    int* gt = rt + width + 1;
    int* bt = gt + width + 1;
    const int half = 1 << (kFractionBits - 1);
    for (int c = 0; c < (width + 1) / 2; ++c) {
        const int cu = int(u[c]) - 128;
        const int cv = int(v[c]) - 128;
        rt[2 * c] = rt[2 * c + 1] = m.rv * cv + half;
        gt[2 * c] = gt[2 * c + 1] = m.gu * cu + m.gv * cv + half;
        bt[2 * c] = bt[2 * c + 1] = m.bu * cu + half;
    }
    const int lumaOffset = m.ys * m.yOffset;
    for (int x = 0; x < width; ++x) {
        const int luma = m.ys * int(y[x]) - lumaOffset;
        out[x] = clampedByte((luma + rt[x]) >> kFractionBits) | (clampedByte((luma + gt[x]) >> kFractionBits) << 8)
            | (clampedByte((luma + bt[x]) >> kFractionBits) << 16) | 0xff000000u;
    }
}

// One edge of the fitted quad: the first pixel whose centre it covers and
// the pixel after the last, for a quad spanning [-half, half] of the view
// in normalised device coordinates, as the rasteriser places it.
void coveredSpan(float half, int viewLength, int& first, int& end)
{
    const float from = (1.0f - half) * 0.5f * float(viewLength);
    const float to = (1.0f + half) * 0.5f * float(viewLength);
    first = std::max(0, int(std::ceil(from - 0.5f)));
    end = std::min(viewLength, int(std::ceil(to - 0.5f)));
}

} // namespace

QRect ViewPicture::fittedRect(const QSize& picture, const QSize& view)
{
    if (picture.isEmpty() || view.isEmpty())
        return QRect();
    const float vw = float(view.width());
    const float vh = float(view.height());
    const float s = std::min(vw / float(picture.width()), vh / float(picture.height()));
    int left = 0, right = 0, top = 0, bottom = 0;
    coveredSpan(s * float(picture.width()) / vw, view.width(), left, right);
    coveredSpan(s * float(picture.height()) / vh, view.height(), top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

std::shared_ptr<const ViewPicture> ViewPicture::make(const VideoFrame& frame, const QSize& deviceSize)
{
    if (deviceSize.isEmpty() || !frame.buffer() || frame.width() <= 0 || frame.height() <= 0)
        return nullptr;
    auto picture = std::make_shared<ViewPicture>();
    picture->m_size = deviceSize;
    const int viewW = deviceSize.width();
    const int viewH = deviceSize.height();
    picture->m_rgba.reset(new unsigned char[size_t(viewW) * size_t(viewH) * 4]);
    uint32_t* pixels = reinterpret_cast<uint32_t*>(picture->m_rgba.get());

    const QRect fitted = fittedRect(QSize(frame.width(), frame.height()), deviceSize);
    // The bars: everything outside the picture, in the top-down rows of the
    // view (the buffer holds them bottom-up).
    for (int y = 0; y < viewH; ++y) {
        uint32_t* row = pixels + size_t(viewH - 1 - y) * size_t(viewW);
        if (y < fitted.top() || y > fitted.bottom() || fitted.isEmpty()) {
            std::fill(row, row + viewW, kOpaqueBlack);
        } else {
            std::fill(row, row + fitted.left(), kOpaqueBlack);
            std::fill(row + fitted.left() + fitted.width(), row + viewW, kOpaqueBlack);
        }
    }
    if (fitted.isEmpty())
        return picture;

    const int srcW = frame.width();
    const int srcH = frame.height();
    const int srcCW = VideoFrame::chromaWidth(srcW);
    const int srcCH = VideoFrame::chromaHeight(srcH);
    const unsigned char* y = frame.buffer();
    const unsigned char* u = y + srcW * srcH;
    const unsigned char* v = u + srcCW * srcCH;
    int yStride = srcW;
    int cStride = srcCW;
    const int w = fitted.width();
    const int h = fitted.height();
    // The scaled planes are scratch of the calling thread (the player's
    // decoding thread): one picture at a time, kept between pictures.
    thread_local std::vector<unsigned char> scaled;
    if (w != srcW || h != srcH) {
        const int cw = VideoFrame::chromaWidth(w);
        const int ch = VideoFrame::chromaHeight(h);
        scaled.resize(size_t(VideoFrame::bufferSize(w, h)));
        unsigned char* sy = scaled.data();
        unsigned char* su = sy + w * h;
        unsigned char* sv = su + cw * ch;
        if (libyuv::I420Scale(y, yStride, u, cStride, v, cStride, srcW, srcH, sy, w, su, cw, sv, cw, w, h, kScaleFilter)
            != 0)
            return nullptr;
        y = sy;
        u = su;
        v = sv;
        yStride = w;
        cStride = cw;
    }
    // The top row of the picture goes to the last row of the buffer.
    const FixedMatrix m = fixedMatrix(frame.isFullRange(), frame.isBt709());
    for (int row = 0; row < h; ++row) {
        uint32_t* out = pixels + size_t(viewH - 1 - fitted.top() - row) * size_t(viewW) + size_t(fitted.left());
        const int c = row >> 1;
        convertRow(y + row * yStride, u + c * cStride, v + c * cStride, w, m, out);
    }
    return picture;
}
