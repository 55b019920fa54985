#include "job/VideoDenoiser.h"

const char* const VideoDenoiser::FilterChain = "highpass=f=200, lowpass=f=3000, afftdn=nr=60:nf=-60:nt=w";

VideoDenoiser::VideoDenoiser(QObject* parent)
    : CFFmpegJob(parent)
{
    connect(this, &CFFmpegJob::SignalJobFinished, this, &VideoDenoiser::SignalDenoiseFinished);
    connect(this, &CFFmpegJob::SignalJobProgress, this, &VideoDenoiser::SignalDenoiseProcess);
}

QStringList VideoDenoiser::DenoiseArguments(const QString& input, const QString& output)
{
    return BuildArguments(input, {QStringLiteral("-af"), QLatin1String(FilterChain)}, output);
}

bool VideoDenoiser::StartDenoise(const QString& input, const QString& output)
{
    return StartJob(DenoiseArguments(input, output), "StartDenoise failed:");
}

void VideoDenoiser::StopDenoise()
{
    StopJob();
}

bool VideoDenoiser::IsDenoiseFinished() const
{
    return IsJobFinished();
}
