#include "convert/rgb32_to_i420.h"

namespace am {

namespace {

// Fixed-point BT.601 limited-range weights, scaled by 256.
constexpr int kYr = 66, kYg = 129, kYb = 25;
constexpr int kUr = -38, kUg = -74, kUb = 112;
constexpr int kVr = 112, kVg = -94, kVb = -18;

// One pair of rows. Written over 32-bit pixels with shifts and masks rather
// than byte pointers, so the compiler vectorises both loops; compiled once
// for AVX2 and once for the baseline, chosen at load time.
template <int RI, int GI, int BI>
__attribute__((target_clones("avx2", "default"), optimize("O3")))
void convert_rows(const uint32_t* __restrict s0, const uint32_t* __restrict s1,
                  uint8_t* __restrict y0, uint8_t* __restrict y1,
                  uint8_t* __restrict u, uint8_t* __restrict v, int width)
{
    for (int x = 0; x < width; ++x) {
        const uint32_t p = s0[x];
        const uint32_t q = s1[x];
        const int r0 = (p >> (8 * RI)) & 255, g0 = (p >> (8 * GI)) & 255, b0 = (p >> (8 * BI)) & 255;
        const int r1 = (q >> (8 * RI)) & 255, g1 = (q >> (8 * GI)) & 255, b1 = (q >> (8 * BI)) & 255;
        y0[x] = static_cast<uint8_t>((kYr * r0 + kYg * g0 + kYb * b0 + 128 + (16 << 8)) >> 8);
        y1[x] = static_cast<uint8_t>((kYr * r1 + kYg * g1 + kYb * b1 + 128 + (16 << 8)) >> 8);
    }
    // The four pixels of a block are summed two bytes at a time in 16-bit
    // lanes (at most 4 x 255 each, so no lane overflows).
    constexpr uint32_t kEven = 0x00ff00ffu;
    for (int x = 0; x < width / 2; ++x) {
        const uint32_t a = s0[2 * x], b = s0[2 * x + 1], c = s1[2 * x], d = s1[2 * x + 1];
        const uint32_t even = (a & kEven) + (b & kEven) + (c & kEven) + (d & kEven);
        const uint32_t odd = ((a >> 8) & kEven) + ((b >> 8) & kEven) + ((c >> 8) & kEven) + ((d >> 8) & kEven);
        auto sum = [&](int index) -> int {
            const uint32_t lanes = (index & 1) ? odd : even;
            return static_cast<int>((index & 2) ? (lanes >> 16) : (lanes & 0xffffu));
        };
        const int r = sum(RI), g = sum(GI), bl = sum(BI);
        // Sums of four: the weights' scale grows from 256 to 1024.
        u[x] = static_cast<uint8_t>((kUr * r + kUg * g + kUb * bl + 512 + (128 << 10)) >> 10);
        v[x] = static_cast<uint8_t>((kVr * r + kVg * g + kVb * bl + 512 + (128 << 10)) >> 10);
    }
}

typedef void (*rows_fn)(const uint32_t*, const uint32_t*, uint8_t*, uint8_t*, uint8_t*, uint8_t*, int);

// Byte positions of red, green and blue in memory; read as a little-endian
// 32-bit word, byte i sits at bit 8 * i.
rows_fn rows_for(AVPixelFormat format)
{
    switch (format) {
    case AV_PIX_FMT_BGRA:
    case AV_PIX_FMT_BGR0:
        return convert_rows<2, 1, 0>;
    case AV_PIX_FMT_RGBA:
    case AV_PIX_FMT_RGB0:
        return convert_rows<0, 1, 2>;
    case AV_PIX_FMT_ARGB:
    case AV_PIX_FMT_0RGB:
        return convert_rows<1, 2, 3>;
    case AV_PIX_FMT_ABGR:
    case AV_PIX_FMT_0BGR:
        return convert_rows<3, 2, 1>;
    default:
        return nullptr;
    }
}

} // namespace

bool rgb32_to_i420_supported(AVPixelFormat format)
{
    return rows_for(format) != nullptr;
}

bool rgb32_to_i420(AVPixelFormat format, const uint8_t* src, int src_stride, int width, int height,
                   uint8_t* y, uint8_t* u, uint8_t* v)
{
    const rows_fn rows = rows_for(format);
    if (!rows || !src || width <= 0 || height <= 0 || (width & 1) || (height & 1))
        return false;
    const int half = width / 2;
    for (int row = 0; row < height; row += 2) {
        const uint8_t* s0 = src + static_cast<std::ptrdiff_t>(row) * src_stride;
        const uint8_t* s1 = s0 + src_stride;
        rows(reinterpret_cast<const uint32_t*>(s0), reinterpret_cast<const uint32_t*>(s1),
             y + static_cast<std::ptrdiff_t>(row) * width, y + static_cast<std::ptrdiff_t>(row + 1) * width,
             u + static_cast<std::ptrdiff_t>(row / 2) * half, v + static_cast<std::ptrdiff_t>(row / 2) * half, width);
    }
    return true;
}

} // namespace am
