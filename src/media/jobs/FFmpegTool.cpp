#include "jobs/FFmpegTool.h"

#include "jobs/FFmpegExecutable.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace {

// How a job treats the program's console output.
enum class Output {
    Discard,       // never read: the pipe cannot fill up and stall the program
    LogOnFailure,  // collected and logged when the job fails
    LogAsItComes,  // logged in portions while the program runs, then at the end
};

// How often a long compression's console output is logged. Longer keeps the
// log short; shorter shows progress sooner.
const int kLogIntervalMs = 30000;

void logOutput(QProcess& process)
{
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    if (out.isEmpty() && err.isEmpty())
        return;
    qDebug().noquote() << "FFmpeg output:" << QString::fromLocal8Bit(out);
    qDebug().noquote() << "FFmpeg error:" << QString::fromLocal8Bit(err);
}

// Runs the located program with "-nostdin", "-y" and the job's arguments and
// waits for its end without a time-out. Success: a normal exit with code 0
// and a non-empty output file.
bool runJob(const QStringList& jobArguments, const QString& output, Output mode = Output::Discard)
{
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-y")};
    arguments += jobArguments;

    QProcess process;
    process.setProgram(ResolveFFmpegProgram());
    process.setArguments(arguments);
    // With no input to read, a question from the program ends it instead of
    // waiting for an answer that never comes.
    process.setStandardInputFile(QProcess::nullDevice());
    if (mode == Output::Discard) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
    process.start();
    if (!process.waitForStarted(-1))
        return false;

    if (mode == Output::LogAsItComes) {
        while (!process.waitForFinished(kLogIntervalMs)) {
            if (process.state() == QProcess::NotRunning)
                break;
            logOutput(process);
        }
    } else {
        process.waitForFinished(-1);
    }

    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && QFileInfo(output).size() > 0;
    if (mode == Output::LogAsItComes || (mode == Output::LogOnFailure && !ok))
        logOutput(process);
    return ok;
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

FFmpegTool::FFmpegTool(QObject* parent)
    : QObject(parent)
{
}

bool FFmpegTool::CutMediaFile(const QString& input, const QString& output, int seconds)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-t"),
                   number(seconds), QStringLiteral("-copyts"), output},
                  output);
}

bool FFmpegTool::AudioChangeFormat(const QString& input, const QString& output)
{
    return runJob({QStringLiteral("-i"), input, output}, output);
}

bool FFmpegTool::VideoChangeFormat(const QString& input, const QString& output)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-c:v"), QStringLiteral("copy"), QStringLiteral("-c:a"),
                   QStringLiteral("copy"), output},
                  output);
}

bool FFmpegTool::VideoToASF(const QString& input, const QString& output)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-c:v"), QStringLiteral("h264"), QStringLiteral("-c:a"),
                   QStringLiteral("aac"), output},
                  output);
}

bool FFmpegTool::VideoToAVI(const QString& input, const QString& output)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"),
                   QStringLiteral("0"), QStringLiteral("-c:a"), QStringLiteral("copy"), output},
                  output);
}

bool FFmpegTool::VideoToMPEG(const QString& input, const QString& output)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-c:v"), QStringLiteral("mpeg2video"),
                   QStringLiteral("-q:v"), QStringLiteral("0"), QStringLiteral("-c:a"), QStringLiteral("mp2"), output},
                  output);
}

void FFmpegTool::MergeAudioFiles(const QString&, const QString&, const QString&)
{
}

// The merges run to their end: a merge cut off after a fixed time would
// leave an incomplete file that the caller could take for the whole one.
bool FFmpegTool::MergeVideoFiles(const QString& first, const QString& second, const QString& output)
{
    return runJob({QStringLiteral("-i"), first, QStringLiteral("-i"), second, QStringLiteral("-filter_complex"),
                   QStringLiteral("pad=3840:1080[x0];[x0][0:v]overlay=0[x1];[x1][1:v]overlay=w"), output},
                  output);
}

bool FFmpegTool::MergeVideoAudio(const QString& video, const QString& audio, const QString& output)
{
    return runJob({QStringLiteral("-i"), video, QStringLiteral("-i"), audio, QStringLiteral("-c"), QStringLiteral("copy"),
                   output},
                  output);
}

bool FFmpegTool::MergeTwoVideoFiles(const QString& first, const QString& second, const QString& output)
{
    return runJob({QStringLiteral("-i"), first, QStringLiteral("-i"), second, QStringLiteral("-filter_complex"),
                   QStringLiteral("pad=1920:1080[x0];[0:v]scale=w=1920:h=1080[scale0];[x0][scale0]overlay=0[x1];"
                                  "[1:v]scale=w=640:h=360[scale1];[x1][scale1]overlay=1280:0"),
                   output},
                  output);
}

QString FFmpegTool::MergeGraph(const QSize& firstSize, const QSize& secondSize, int corner)
{
    int x = 0;
    int y = 0;
    switch (corner) {
    case 1:
        x = firstSize.width() - secondSize.width();
        break;
    case 2:
        y = firstSize.height() - secondSize.height();
        break;
    case 3:
        x = firstSize.width() - secondSize.width();
        y = firstSize.height() - secondSize.height();
        break;
    default:
        break;
    }
    return QStringLiteral("pad=%1:%2[x0];").arg(firstSize.width()).arg(firstSize.height())
        + QStringLiteral("[0:v]scale=w=%1:h=%2[scale0];[x0][scale0]overlay=0[x1];")
              .arg(firstSize.width())
              .arg(firstSize.height())
        + QStringLiteral("[1:v]scale=w=%1:h=%2[scale1];[x1][scale1]overlay=%3:%4")
              .arg(secondSize.width())
              .arg(secondSize.height())
              .arg(x)
              .arg(y);
}

bool FFmpegTool::MergeTwoVideoFiles(const QString& first, const QSize& firstSize, const QString& second,
                                    const QSize& secondSize, const QString& output, int corner)
{
    return runJob({QStringLiteral("-i"), first, QStringLiteral("-i"), second, QStringLiteral("-filter_complex"),
                   MergeGraph(firstSize, secondSize, corner), output},
                  output);
}

bool FFmpegTool::AddImageWaterMark(const QString& video, const QString& output, const QString& picture)
{
    return runJob({QStringLiteral("-i"), video, QStringLiteral("-i"), picture, QStringLiteral("-filter_complex"),
                   QStringLiteral("overlay=0:0"), output},
                  output);
}

bool FFmpegTool::RemoveWaterMark(const QString& input, const QString& output)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-vf"),
                   QStringLiteral("delogo=x=10:y=10:w=100:h=50:show=0"), output},
                  output, Output::LogOnFailure);
}

QString FFmpegTool::CropFilter(const QRect& rect)
{
    if (!rect.isValid())
        return QString();
    return QStringLiteral("crop=%1:%2:%3:%4").arg(rect.width()).arg(rect.height()).arg(rect.left()).arg(rect.top());
}

bool FFmpegTool::CropVideo(const QString& input, const QString& output, const QRect& rect)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-vf"), CropFilter(rect), output}, output);
}

bool FFmpegTool::CompressVideoFile(const QString& input, const QString& output, int crf)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-preset"), QStringLiteral("veryfast"),
                   QStringLiteral("-crf"), number(crf), output},
                  output, Output::LogAsItComes);
}

bool FFmpegTool::CompressMediaFileBySize(const QString& input, const QString& output, int factor)
{
    const QFileInfo info(input);
    if (!info.exists())
        return false;
    const qint64 bitRate = info.size() * qint64(factor) / 3000;
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-b:v"), QString::number(bitRate), output}, output);
}

bool FFmpegTool::CompressAudioFile(const QString& input, const QString& output, int quality)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-q:a"), number(quality), output}, output,
                  Output::LogAsItComes);
}

void FFmpegTool::CaptureWindowImage(const QString&)
{
}

void FFmpegTool::get_valid_out_resolution(int width, int height, int* outWidth, int* outHeight)
{
    if (outWidth)
        *outWidth = width + (width & 1);
    if (outHeight)
        *outHeight = height + (height & 1);
}
