#include "widgets/CAudioChart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const float kTwoPi = 6.2831855f;
// Weights of a band's peak and mean: the peak keeps a lone tone visible,
// the mean steadies wide noise.
const float kPeakWeight = 0.65f;
const float kMeanWeight = 0.35f;
const float kBandGain = 6.0f;
// Lifts the quiet part of the range so soft sound still shows.
const float kGamma = 0.55f;
const int kBarPitch = 6;
const int kSegmentPitch = 4;

int FloorPowerOfTwo(int value)
{
    int n = 1;
    while (n * 2 <= value)
        n *= 2;
    return n;
}

} // namespace

CAudioChart::CAudioChart(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    m_vecBars.resize(kBands);
    m_vecBandStart.resize(kBands);
    m_vecBandEnd.resize(kBands);
    m_vecBars.fill(0);
    update();
}

void CAudioChart::InitView()
{
}

void CAudioChart::ResetChart()
{
    m_vecBars.fill(0);
    update();
}

void CAudioChart::EnsureFftSize(int n)
{
    if (n == m_nFftSize)
        return;
    m_nFftSize = n;
    m_vecFftBuffer.assign(size_t(n), std::complex<float>(0.0f, 0.0f));
    m_vecWindow.resize(size_t(n));
    m_vecMagnitudes.assign(size_t(n / 2 + 1), 0.0f);
    const float k = n >= 2 ? 1.0f / float(n - 1) : 0.0f;
    for (int i = 0; i < n; ++i)
        m_vecWindow[size_t(i)] = 0.5f * (1.0f - std::cos(kTwoPi * float(i) * k));

    const int half = n / 2;
    for (int b = 0; b < kBands; ++b) {
        const int lo = int(std::floor(std::pow(float(half), float(b) / float(kBands))));
        const int hi = int(std::floor(std::pow(float(half), float(b + 1) / float(kBands))));
        const int start = lo <= 0 ? 1 : std::min(lo, half);
        const int candidate = std::max(lo + 1, hi);
        const int end = candidate > start ? std::min(candidate, half + 1) : start + 1;
        m_vecBandStart[b] = start;
        m_vecBandEnd[b] = end;
    }
}

void CAudioChart::Transform()
{
    std::vector<std::complex<float> >& x = m_vecFftBuffer;
    const int n = m_nFftSize;
    for (int i = 1, j = 0; i < n; ++i) {
        int bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[size_t(i)], x[size_t(j)]);
    }
    for (int len = 2; len <= n; len <<= 1) {
        const float angle = -kTwoPi / float(len);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (int i = 0; i < n; i += len) {
            std::complex<float> w(1.0f, 0.0f);
            for (int k = 0; k < len / 2; ++k) {
                const std::complex<float> u = x[size_t(i + k)];
                const std::complex<float> v = x[size_t(i + k + len / 2)] * w;
                x[size_t(i + k)] = u + v;
                x[size_t(i + k + len / 2)] = u - v;
                w *= step;
            }
        }
    }
}

void CAudioChart::UpdateChartData(const uchar* data, uint frames, int channels)
{
    if (!data || frames == 0)
        return;
    const int n = FloorPowerOfTwo(int(std::min<uint>(frames, uint(kMaxFft))));
    if (n < kMinFft) {
        m_vecBars.fill(0);
        update();
        return;
    }
    EnsureFftSize(n);

    const int stride = std::max(channels, 1);
    for (int i = 0; i < n; ++i) {
        float value = 0.0f;
        if (channels > 1) {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c) {
                float sample;
                std::memcpy(&sample, data + (size_t(i) * size_t(stride) + size_t(c)) * sizeof(float), sizeof(float));
                sum += sample;
            }
            value = sum / float(channels);
        } else {
            std::memcpy(&value, data + size_t(i) * sizeof(float), sizeof(float));
        }
        m_vecFftBuffer[size_t(i)] = std::complex<float>(value * m_vecWindow[size_t(i)], 0.0f);
    }
    Transform();

    const int half = n / 2;
    m_vecMagnitudes[0] = 0.0f;
    for (int i = 1; i < half; ++i) {
        const float tilt = float(i) / float(half) * 1.45f + 0.55f;
        m_vecMagnitudes[size_t(i)] = std::abs(m_vecFftBuffer[size_t(i)]) * (4.0f / float(n)) * tilt;
    }

    for (int b = 0; b < kBands; ++b) {
        const int start = m_vecBandStart[b];
        const int end = m_vecBandEnd[b];
        float peak = 0.0f;
        float sum = 0.0f;
        for (int i = start; i < end; ++i) {
            peak = std::max(peak, m_vecMagnitudes[size_t(i)]);
            sum += m_vecMagnitudes[size_t(i)];
        }
        const float mean = sum / float(end - start);
        const float v = (peak * kPeakWeight + mean * kMeanWeight) * kBandGain;
        const float db = v <= 1e-8f ? -kRangeDb : 20.0f * std::log10(v);
        const float level = db < -kRangeDb ? 0.0f : (std::min(db, 0.0f) + kRangeDb) * (1.0f / kRangeDb);
        int height = int(std::lround(std::pow(std::min(level, 1.0f), kGamma) * float(kSegments)));
        height = std::max(0, std::min(height, kSegments));
        int& bar = m_vecBars[b];
        if (height >= bar)
            bar = height;
        else if (bar > 0)
            --bar;
    }
    update();
}

void CAudioChart::DrawIndexValue(QPainter& painter, int index, int count)
{
    const int y0 = height() - 2;
    const int segments = std::min(count, kSegments);
    for (int j = 0; j < segments; ++j) {
        const QRect segment(QPoint(kBarPitch * index, y0 - kSegmentPitch * j),
                            QPoint(kBarPitch * index + 2, y0 - kSegmentPitch * j));
        painter.drawRects(&segment, 1);
    }
}

void CAudioChart::paintEvent(QPaintEvent* event)
{
    static const QColor s_color(QStringLiteral("#07BE8B"));
    static const QColor s_colorgray(QStringLiteral("#454545"));
    QPainter painter(this);
    painter.save();
    const QColor& color = isEnabled() ? s_color : s_colorgray;
    painter.setPen(color);
    painter.setBrush(color);
    for (int k = 0; k < kBands; ++k)
        DrawIndexValue(painter, k, isEnabled() ? m_vecBars[k] : 1);
    painter.restore();
    painter.end();
    QWidget::paintEvent(event);
}
