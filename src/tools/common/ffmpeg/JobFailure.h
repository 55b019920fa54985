#pragma once

#include <QString>
#include <QStringList>

enum class JobOutputFault;

// Why a tool's ffmpeg run failed, as far as its own error lines or the
// read-back of what it wrote tell: the export panels name it under their
// "try again" text.
enum class JobFailure {
    None = 0,         // no cause found in the program's lines
    NoSpace,          // the disk filled while writing
    NotWritable,      // the output's folder may not be written to
    FileTooLarge,     // the file system holds no file this large
    InputUnreadable,  // the input is no media the program reads
    NothingInRange,   // the input holds no picture or sound in the part
    NoPictureWritten, // the output lacks the input's picture
    NoSoundWritten,   // the output lacks the input's sound
    OutputIncomplete, // the output is no media file, or shorter than the part
};

// The cause one of the program's error lines names, None when it names
// none; the line comes without the job's paths, which may hold any text. A
// refused permission names the output's folder when the line named the
// output (namesOutput), the input otherwise.
JobFailure ClassifyFFmpegLine(const QString& line, bool namesOutput);

// What one line of the program's error output says of a run.
struct FFmpegLineVerdict
{
    JobFailure failure = JobFailure::None;
    // The output was not completely written, although the program may
    // still exit with 0 (ffmpeg 5 does after a failed trailer).
    bool incomplete = false;
};

// Reads a line of the program's messages: only its own error lines count
// (paths and titles it echoes may hold any text), and the job's input and
// output paths are taken out of them before they are read; a refused
// permission names the output's folder when the line named an output.
FFmpegLineVerdict ReadFFmpegLine(const QString& line, const QStringList& inputs, const QStringList& outputs);

// The cause a read-back of the output found; None for none.
JobFailure JobFailureOfOutput(JobOutputFault fault);

// The user's text for a cause (translated); empty for None.
QString JobFailureText(JobFailure failure);
