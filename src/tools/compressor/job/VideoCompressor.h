#pragma once

#include "ffmpeg/CFFmpegJob.h"

// The compression job: one ffmpeg run per start that re-encodes the input
// into the output's container at a constant rate factor. Owned by its window;
// GUI thread only.
class VideoCompressor : public CFFmpegJob
{
    Q_OBJECT

public:
    explicit VideoCompressor(QObject* parent = nullptr);

    // The program's arguments for one job.
    static QStringList CompressArguments(const QString& input, const QString& output, int crf);

    // True when the program started; a failed start is also reported by
    // SignalCompressFinished(false, false) before this returns.
    bool StartCompress(const QString& input, const QString& output, int crf);
    void StopCompress();
    bool IsCompressFinished() const;

Q_SIGNALS:
    // bDelete: the user stopped the job; the receiver removes the output.
    void SignalCompressFinished(bool bSuccess, bool bDelete);
    // Whole percent, not limited to 100.
    void SignalCompressProcess(int nProcess);
};
