#include "jobs/FFmpegTool.h"

#include "jobs/AudioBitRate.h"
#include "jobs/ColourMatrix.h"
#include "jobs/FFmpegExecutable.h"
#include "jobs/FFmpegMessages.h"
#include "jobs/FFmpegWorkFile.h"
#include "jobs/JobOutputCheck.h"
#include "jobs/MediaContent.h"
#include "jobs/MediaProbe.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <algorithm>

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

void logOutput(const QByteArray& out, const QByteArray& err)
{
    if (out.isEmpty() && err.isEmpty())
        return;
    qDebug().noquote() << "FFmpeg output:" << QString::fromLocal8Bit(out);
    qDebug().noquote() << "FFmpeg error:" << QString::fromLocal8Bit(err);
}

// The paths a job's command line names (inputs and output), which the
// program echoes in its messages.
QStringList namedPaths(const QStringList& arguments)
{
    QStringList paths;
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-i"))
            paths << arguments.at(i + 1);
    }
    if (!arguments.isEmpty())
        paths << arguments.last();
    return paths;
}

// Why the finished output does not hold the recording, empty when it does.
QString incompleteReason(const QString& output, const JobOutputExpectation& expected, const QByteArray& errors,
                         const QStringList& paths)
{
    const QString failure = FFmpegWriteFailure(QString::fromLocal8Bit(errors), paths);
    if (!failure.isEmpty())
        return failure;
    return CheckJobOutput(output, expected).Describe();
}

// Runs the located program with "-nostdin", "-y", the log options and the
// job's arguments, whose last is the output, and waits for its end without
// a time-out. The program writes to a work file beside the output, which
// takes the output's place only on success. Success: a normal exit with
// code 0, a non-empty output file, no write failure among the program's
// error lines and an output that holds what expected says. A damaged
// packet of the input does not end the run: the program goes on without
// it, and what it wrote is judged.
bool runJob(const QStringList& jobArguments, const QString& output, const JobOutputExpectation& expected,
            Output mode = Output::Discard)
{
    const QString work = CreateFFmpegWorkFile(output);
    if (work.isEmpty()) {
        qWarning().noquote() << "ffmpeg job: no work file can be made beside" << output;
        return false;
    }
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-y")};
    arguments += FFmpegLogArguments();
    arguments += jobArguments;
    arguments.last() = work;

    QProcess process;
    process.setProgram(ResolveFFmpegProgram());
    process.setArguments(arguments);
    // With no input to read, a question from the program ends it instead of
    // waiting for an answer that never comes.
    process.setStandardInputFile(QProcess::nullDevice());
    if (mode == Output::Discard)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1)) {
        QFile::remove(work);
        return false;
    }

    QByteArray errors;
    if (mode == Output::LogAsItComes) {
        while (!process.waitForFinished(kLogIntervalMs)) {
            if (process.state() == QProcess::NotRunning)
                break;
            const QByteArray out = process.readAllStandardOutput();
            const QByteArray err = process.readAllStandardError();
            errors += err;
            logOutput(out, err);
        }
    } else {
        process.waitForFinished(-1);
    }
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    errors += err;

    const bool ran = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && QFileInfo(work).size() > 0;
    QStringList paths = namedPaths(arguments);
    paths << output;
    const QString reason = ran ? incompleteReason(work, expected, errors, paths) : QString();
    bool ok = ran && reason.isEmpty();
    if (ok && !CommitFFmpegWorkFile(work, output)) {
        qWarning().noquote() << "ffmpeg job: the finished file could not take its name:" << output;
        ok = false;
    }
    if (!ok)
        QFile::remove(work);
    if (mode == Output::LogAsItComes || (mode == Output::LogOnFailure && !ok))
        logOutput(out, err);
    if (ran && !reason.isEmpty())
        qWarning().noquote() << "ffmpeg job incomplete:" << output << "-" << reason;
    return ok;
}

QString number(int value)
{
    return QString::number(value);
}

// "-b:a" and the rate the encoder for format takes for the input's sound;
// nothing where the encoder keeps its own.
QStringList audioRateArguments(const QString& format, const QString& input, int requested)
{
    if (requested <= 0)
        return {};
    MediaProbeInfo info;
    if (MediaProbe::Probe(input, info) != MediaProbe::kOk || !info.hasAudio)
        return {};
    const int rate = ConversionAudioBitRate(format, info.sampleRate, info.channels, requested);
    if (rate <= 0)
        return {};
    return {QStringLiteral("-b:a"), number(rate)};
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
                  output, JobOutputExpectation{input, 0, qint64(seconds) * 1000000});
}

bool FFmpegTool::AudioChangeFormat(const QString& input, const QString& output, int audioBitRate)
{
    return runJob(QStringList{QStringLiteral("-i"), input}
                      + audioRateArguments(QFileInfo(output).suffix(), input, audioBitRate) + QStringList{output},
                  output, JobOutputExpectation{input});
}

bool FFmpegTool::VideoChangeFormat(const QString& input, const QString& output)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-c:v"), QStringLiteral("copy"), QStringLiteral("-c:a"),
                   QStringLiteral("copy"), output},
                  output, JobOutputExpectation{input});
}

bool FFmpegTool::VideoToASF(const QString& input, const QString& output, int audioBitRate)
{
    return runJob(QStringList{QStringLiteral("-i"), input, QStringLiteral("-c:v"), QStringLiteral("h264"),
                              QStringLiteral("-c:a"), QStringLiteral("aac")}
                      + audioRateArguments(QStringLiteral("aac"), input, audioBitRate) + QStringList{output},
                  output, JobOutputExpectation{input});
}

bool FFmpegTool::VideoToAVI(const QString& input, const QString& output)
{
    QStringList args{QStringLiteral("-i"), input, QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                     QStringLiteral("-q:v"), QStringLiteral("0"), QStringLiteral("-c:a"), QStringLiteral("copy")};
    // MPEG-4 in AVI carries no colour tags: the pictures get the matrix
    // players read them with. Recordings are BT.601 in limited range from
    // sRGB, tagged or (older ones) not, so an untagged input is taken for
    // BT.601 rather than read by its height.
    MediaProbeInfo info;
    if (MediaProbe::Probe(input, info) == MediaProbe::kOk) {
        const ColourMatrix matrix = MatrixOfTag(info.colorSpace);
        const QString filter = UntaggedOutputFilter(matrix == ColourMatrix::Unknown ? ColourMatrix::Bt601 : matrix,
                                                    info.height, info.colorRange);
        if (!filter.isEmpty())
            args << QStringLiteral("-vf") << filter;
    }
    args << output;
    return runJob(args, output, JobOutputExpectation{input});
}

bool FFmpegTool::VideoToMPEG(const QString& input, const QString& output, int audioBitRate)
{
    return runJob(QStringList{QStringLiteral("-i"), input, QStringLiteral("-c:v"), QStringLiteral("mpeg2video"),
                              QStringLiteral("-q:v"), QStringLiteral("0"), QStringLiteral("-c:a"),
                              QStringLiteral("mp2")}
                      + audioRateArguments(QStringLiteral("mp2"), input, audioBitRate) + QStringList{output},
                  output, JobOutputExpectation{input});
}

int FFmpegTool::RemoveStaleWorkFiles(const QString& folder)
{
    return RemoveStaleFFmpegWorkFiles(folder);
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
                  output, JobOutputExpectation{first});
}

bool FFmpegTool::MergeVideoAudio(const QString& video, const QString& audio, const QString& output)
{
    return runJob({QStringLiteral("-i"), video, QStringLiteral("-i"), audio, QStringLiteral("-c"), QStringLiteral("copy"),
                   output},
                  output, JobOutputExpectation{video});
}

bool FFmpegTool::MergeTwoVideoFiles(const QString& first, const QString& second, const QString& output)
{
    return runJob({QStringLiteral("-i"), first, QStringLiteral("-i"), second, QStringLiteral("-filter_complex"),
                   QStringLiteral("pad=1920:1080[x0];[0:v]scale=w=1920:h=1080[scale0];[x0][scale0]overlay=0[x1];"
                                  "[1:v]scale=w=640:h=360[scale1];[x1][scale1]overlay=1280:0"),
                   output},
                  output, JobOutputExpectation{first});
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
                  output, JobOutputExpectation{first});
}

bool FFmpegTool::AddImageWaterMark(const QString& video, const QString& output, const QString& picture)
{
    return runJob({QStringLiteral("-i"), video, QStringLiteral("-i"), picture, QStringLiteral("-filter_complex"),
                   QStringLiteral("overlay=0:0"), output},
                  output, JobOutputExpectation{video});
}

bool FFmpegTool::RemoveWaterMark(const QString& input, const QString& output)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-vf"),
                   QStringLiteral("delogo=x=10:y=10:w=100:h=50:show=0"), output},
                  output, JobOutputExpectation{input}, Output::LogOnFailure);
}

QString FFmpegTool::CropFilter(const QRect& rect)
{
    if (!rect.isValid())
        return QString();
    return QStringLiteral("crop=%1:%2:%3:%4").arg(rect.width()).arg(rect.height()).arg(rect.left()).arg(rect.top());
}

bool FFmpegTool::CropVideo(const QString& input, const QString& output, const QRect& rect)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-vf"), CropFilter(rect), output}, output,
                  JobOutputExpectation{input});
}

bool FFmpegTool::CompressVideoFile(const QString& input, const QString& output, int crf)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-preset"), QStringLiteral("veryfast"),
                   QStringLiteral("-crf"), number(crf), output},
                  output, JobOutputExpectation{input}, Output::LogAsItComes);
}

bool FFmpegTool::CompressMediaFileBySize(const QString& input, const QString& output, int factor)
{
    const QFileInfo info(input);
    if (!info.exists())
        return false;
    const qint64 bitRate = info.size() * qint64(factor) / 3000;
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-b:v"), QString::number(bitRate), output}, output,
                  JobOutputExpectation{input});
}

bool FFmpegTool::CompressAudioFile(const QString& input, const QString& output, int quality)
{
    return runJob({QStringLiteral("-i"), input, QStringLiteral("-q:a"), number(quality), output}, output,
                  JobOutputExpectation{input}, Output::LogAsItComes);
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
