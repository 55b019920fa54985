#include "job/VideoCompressor.h"

#include "ffmpeg/OutputColours.h"

VideoCompressor::VideoCompressor(QObject* parent)
    : CFFmpegJob(parent)
{
    connect(this, &CFFmpegJob::SignalJobFinished, this, &VideoCompressor::SignalCompressFinished);
    connect(this, &CFFmpegJob::SignalJobProgress, this, &VideoCompressor::SignalCompressProcess);
    // Sound alone comes out as it went in, or larger.
    RequirePicture();
}

QStringList VideoCompressor::CompressArguments(const QString& input, const QString& output, int crf)
{
    QStringList options{QStringLiteral("-preset"), QStringLiteral("veryfast"), QStringLiteral("-crf"),
                        QString::number(crf)};
    const QString colours = OutputColourFilter(input, output);
    if (!colours.isEmpty())
        options << QStringLiteral("-vf") << colours;
    return BuildArguments(input, options, output);
}

bool VideoCompressor::StartCompress(const QString& input, const QString& output, int crf)
{
    return StartJob(CompressArguments(input, output, crf), "StartCompress failed:");
}

void VideoCompressor::StopCompress()
{
    StopJob();
}

bool VideoCompressor::IsCompressFinished() const
{
    return IsJobFinished();
}
