#include "job/VideoDenoiser.h"

#include "ffmpeg/OutputColours.h"

const char* const VideoDenoiser::FilterChain = "highpass=f=200, lowpass=f=3000, afftdn=nr=60:nf=-60:nt=w";

VideoDenoiser::VideoDenoiser(QObject* parent)
    : CFFmpegJob(parent)
{
    connect(this, &CFFmpegJob::SignalJobFinished, this, &VideoDenoiser::SignalDenoiseFinished);
    connect(this, &CFFmpegJob::SignalJobProgress, this, &VideoDenoiser::SignalDenoiseProcess);
}

QStringList VideoDenoiser::DenoiseArguments(const QString& input, const QString& output)
{
    QStringList options{QStringLiteral("-af"), QLatin1String(FilterChain)};
    // The picture is encoded again, into the output's container.
    const QString colours = OutputColourFilter(input, output);
    if (!colours.isEmpty())
        options << QStringLiteral("-vf") << colours;
    return BuildArguments(input, options, output);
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
