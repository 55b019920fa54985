#pragma once

#include "ffmpeg/CFFmpegJob.h"

// The denoise job: one ffmpeg run per start that passes the sound of a video
// or audio file through a fixed chain of filters (voice band, then an FFT
// denoiser) into an output of the input's type. Owned by its window; GUI
// thread only.
class VideoDenoiser : public CFFmpegJob
{
    Q_OBJECT

public:
    explicit VideoDenoiser(QObject* parent = nullptr);

    // The filter chain, one argument: keep 200 Hz to 3 kHz, then remove
    // white noise by 60 dB above a -60 dB floor.
    static const char* const FilterChain;

    static QStringList DenoiseArguments(const QString& input, const QString& output);

    // True when the program started; a failed start is also reported by
    // SignalDenoiseFinished(false, false) before this returns.
    bool StartDenoise(const QString& input, const QString& output);
    void StopDenoise();
    bool IsDenoiseFinished() const;

Q_SIGNALS:
    // bDelete: the user stopped the job; the receiver removes the output.
    void SignalDenoiseFinished(bool bSuccess, bool bDelete);
    // Whole percent, not limited to 100.
    void SignalDenoiseProcess(int nProcess);
};
