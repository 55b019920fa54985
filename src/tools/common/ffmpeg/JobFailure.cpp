#include "ffmpeg/JobFailure.h"

#include <QObject>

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

const char* const kPermissionDenied = "Permission denied";

const char* const kIncompleteMarks[] = {
    "Error writing trailer",
    "No space left on device",
    "File too large",
    "Error submitting a packet to the muxer",
};

} // namespace

JobFailure ClassifyFFmpegLine(const QString& line, const QString& output)
{
    for (const Mark& mark : kMarks) {
        if (line.contains(QLatin1String(mark.text)))
            return mark.failure;
    }
    if (line.contains(QLatin1String(kPermissionDenied)))
        return !output.isEmpty() && line.contains(output) ? JobFailure::NotWritable : JobFailure::InputUnreadable;
    return JobFailure::None;
}

bool FFmpegLineMeansIncomplete(const QString& line)
{
    for (const char* mark : kIncompleteMarks) {
        if (line.contains(QLatin1String(mark)))
            return true;
    }
    return false;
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
    case JobFailure::None:
        break;
    }
    return QString();
}
