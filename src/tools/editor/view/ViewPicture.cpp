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

inline int clampedByte(int v)
{
    return std::min(255, std::max(0, v));
}

// The two loops of a row's conversion stand alone with every pointer apart
// from the others, so the compiler vectorises both; each is built for AVX2
// as well, picked at load time where the CPU has it (8 lanes and a real
// 32-bit multiply, against SSE2's 4 lanes and emulated one).
__attribute__((target_clones("avx2", "default"))) void convertPixels(
    const unsigned char* __restrict y, const int* __restrict rt, const int* __restrict gt, const int* __restrict bt,
    int width, int ys, int lumaOffset, uint32_t* __restrict out)
{
    for (int x = 0; x < width; ++x) {
        const int luma = ys * int(y[x]) - lumaOffset;
        const int r = clampedByte((luma + rt[x]) >> kFractionBits);
        const int g = clampedByte((luma + gt[x]) >> kFractionBits);
        const int b = clampedByte((luma + bt[x]) >> kFractionBits);
        out[x] = uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | 0xff000000u;
    }
}

// The chroma terms of each sample, twice over: once for each pixel it spans.
__attribute__((target_clones("avx2", "default"))) void chromaTerms(
    const unsigned char* __restrict u, const unsigned char* __restrict v, int count, const FixedMatrix m,
    int* __restrict rt, int* __restrict gt, int* __restrict bt)
{
    const int half = 1 << (kFractionBits - 1);
    for (int c = 0; c < count; ++c) {
        const int cu = int(u[c]) - 128;
        const int cv = int(v[c]) - 128;
        const int r = m.rv * cv + half;
        const int g = m.gu * cu + m.gv * cv + half;
        const int b = m.bu * cu + half;
        rt[2 * c] = r;
        rt[2 * c + 1] = r;
        gt[2 * c] = g;
        gt[2 * c + 1] = g;
        bt[2 * c] = b;
        bt[2 * c + 1] = b;
    }
}

// The shader's conversion on the CPU (libyuv's own matrices round BT.709's
// blue a few steps off). The chroma terms are worked out once per sample
// and laid out per pixel first, so the pixel loop reads everything in step.
void convertRow(const unsigned char* y, const unsigned char* u, const unsigned char* v, int width, const FixedMatrix& m,
                uint32_t* out)
{
    thread_local std::vector<int> terms;
    terms.resize(size_t(width + 1) * 3);
    int* rt = terms.data();
    int* gt = rt + width + 1;
    int* bt = gt + width + 1;
    chromaTerms(u, v, (width + 1) / 2, m, rt, gt, bt);
    convertPixels(y, rt, gt, bt, width, m.ys, m.ys * m.yOffset, out);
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
    if (deviceSize.isEmpty() || !frame.hasPicture() || frame.width() <= 0 || frame.height() <= 0)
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
    const unsigned char* y = frame.plane(0);
    const unsigned char* u = frame.plane(1);
    const unsigned char* v = frame.plane(2);
    int yStride = frame.stride(0);
    int uStride = frame.stride(1);
    int vStride = frame.stride(2);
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
        if (libyuv::I420Scale(y, yStride, u, uStride, v, vStride, srcW, srcH, sy, w, su, cw, sv, cw, w, h, kScaleFilter)
            != 0)
            return nullptr;
        y = sy;
        u = su;
        v = sv;
        yStride = w;
        uStride = vStride = cw;
    }
    // The top row of the picture goes to the last row of the buffer.
    const FixedMatrix m = fixedMatrix(frame.isFullRange(), frame.isBt709());
    for (int row = 0; row < h; ++row) {
        uint32_t* out = pixels + size_t(viewH - 1 - fitted.top() - row) * size_t(viewW) + size_t(fitted.left());
        const int c = row >> 1;
        convertRow(y + size_t(row) * size_t(yStride), u + size_t(c) * size_t(uStride), v + size_t(c) * size_t(vStride), w,
                   m, out);
    }
    return picture;
}
