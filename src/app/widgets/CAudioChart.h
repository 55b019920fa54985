#pragma once

#include <QVector>
#include <QWidget>

#include <complex>
#include <vector>

// The live spectrum of one sound source: 55 bars of up to 10 segments over
// 48 dB, from a Hann-windowed FFT of the newest power-of-two run of each
// block of samples (64 to 512). A bar jumps up at once and falls by one
// segment per block. Disabled, it shows a row of grey dots. Its background
// comes from the style sheet. GUI thread only.
class CAudioChart : public QWidget
{
    Q_OBJECT

public:
    explicit CAudioChart(QWidget* parent = nullptr);

    // data: interleaved 32-bit float samples, channels per frame, frames
    // per channel, read during the call only.
    void UpdateChartData(const uchar* data, uint frames, int channels);
    void ResetChart();
    void InitView();
    void EnsureFftSize(int n);
    void DrawIndexValue(QPainter& painter, int index, int count);

    const QVector<int>& Bars() const { return m_vecBars; }
    int FftSize() const { return m_nFftSize; }
    int BandStart(int band) const { return m_vecBandStart.value(band); }
    int BandEnd(int band) const { return m_vecBandEnd.value(band); }

    static constexpr int kBands = 55;
    static constexpr int kSegments = 10;
    // Block sizes below give too few bins for the low bands; above, a block
    // costs more than the bars can show.
    static constexpr int kMinFft = 64;
    static constexpr int kMaxFft = 512;
    static constexpr float kRangeDb = 48.0f;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Transform();

    QVector<int> m_vecBars;
    std::vector<std::complex<float> > m_vecFftBuffer;
    std::vector<float> m_vecWindow;
    std::vector<float> m_vecMagnitudes;
    QVector<int> m_vecBandStart;
    QVector<int> m_vecBandEnd;
    int m_nFftSize = 0;
};
