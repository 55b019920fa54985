/*
 * Turns ffmpeg's error lines, and the fault found when an output is read back, into a JobFailure
 * and that into a sentence for the user. ReadFFmpegLine passes over lines that are not errors,
 * takes the paths out of the others and hands them to ClassifyFFmpegLine, which searches them for
 * known texts. JobFailureOfOutput maps faults to the same enum, so JobFailureText serves both
 * sources.
 */
#include "ffmpeg/JobFailure.h"

#include <QObject>

#include "jobs/FFmpegMessages.h"
#include "jobs/JobOutputCheck.h"

namespace {

struct Mark
{
    const char* text;
    JobFailure failure;
};

// strerror's texts as ffmpeg prints them after a path or a step.
const Mark kMarks[] = {
    {"No space left on device", JobFailure::NoSpace},
    {"Disk quota exceeded", JobFailure::NoSpace},
    {"File too large", JobFailure::FileTooLarge},
    {"Read-only file system", JobFailure::NotWritable},
    {"Invalid data found when processing input", JobFailure::InputUnreadable},
    {"moov atom not found", JobFailure::InputUnreadable},
};

// Kept apart from kMarks because its cause depends on whether the line named the output.
const char* const kPermissionDenied = "Permission denied";

} // namespace

JobFailure ClassifyFFmpegLine(const QString& line, bool namesOutput)
{
    // The first entry found anywhere in the line decides, in table order; upper and lower case
    // must match.
    for (const Mark& mark : kMarks) {
        if (line.contains(QLatin1String(mark.text)))
            return mark.failure;
    }
    if (line.contains(QLatin1String(kPermissionDenied)))
        return namesOutput ? JobFailure::NotWritable : JobFailure::InputUnreadable;
    return JobFailure::None;
}

FFmpegLineVerdict ReadFFmpegLine(const QString& line, const QStringList& inputs, const QStringList& outputs)
{
    FFmpegLineVerdict verdict;
    if (!IsFFmpegErrorLine(line))
        return verdict;
    bool namesOutput = false;
    // Asked of the line as printed, since the paths are gone from the stripped one. Empty paths
    // are skipped because contains finds an empty string in every line.
    for (const QString& output : outputs)
        namesOutput = namesOutput || (!output.isEmpty() && line.contains(output));
    const QString stripped = FFmpegLineWithoutPaths(line, inputs + outputs);
    verdict.failure = ClassifyFFmpegLine(stripped, namesOutput);
    // Judged apart from the cause: a line may mark the output incomplete while failure stays None.
    verdict.incomplete = FFmpegLineMeansIncomplete(stripped);
    return verdict;
}

JobFailure JobFailureOfOutput(JobOutputFault fault)
{
    switch (fault) {
    case JobOutputFault::None:
        return JobFailure::None;
    case JobOutputFault::NothingInRange:
        return JobFailure::NothingInRange;
    case JobOutputFault::NoPicture:
        return JobFailure::NoPictureWritten;
    case JobOutputFault::NoSound:
        return JobFailure::NoSoundWritten;
    // Both faults leave the switch for the general cause below, OutputIncomplete.
    case JobOutputFault::NotMedia:
    case JobOutputFault::Short:
        break;
    }
    return JobFailure::OutputIncomplete;
}

QString JobFailureText(JobFailure failure)
{
    switch (failure) {
    case JobFailure::NoSpace:
        return QObject::tr("There is no space left on the disk.");
    case JobFailure::NotWritable:
        return QObject::tr("The folder cannot be written to.");
    case JobFailure::FileTooLarge:
        return QObject::tr("The disk cannot hold a file this large.");
    case JobFailure::InputUnreadable:
        return QObject::tr("The file could not be read as video or audio.");
    case JobFailure::NothingInRange:
        return QObject::tr("The chosen part of the file holds no pictures or sound.");
    case JobFailure::NoPictureWritten:
        return QObject::tr("The new file holds no video.");
    case JobFailure::NoSoundWritten:
        return QObject::tr("The new file holds no sound.");
    case JobFailure::OutputIncomplete:
        return QObject::tr("The new file came out incomplete.");
    case JobFailure::None:
        break;
    }
    return QString();
}
