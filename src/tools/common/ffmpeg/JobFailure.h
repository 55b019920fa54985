#pragma once

#include <QString>

// Why a tool's ffmpeg run failed, as far as its own error lines tell: the
// export panels name it under their "try again" text.
enum class JobFailure {
    None = 0,        // no cause found in the program's lines
    NoSpace,         // the disk filled while writing
    NotWritable,     // the output's folder may not be written to
    FileTooLarge,    // the file system holds no file this large
    InputUnreadable, // the input is no media the program reads
};

// The cause one line of the program's error output names, None when it
// names none. output is the job's output path: a refused permission names
// the output's folder only when the line names the output.
JobFailure ClassifyFFmpegLine(const QString& line, const QString& output);

// Whether the line says the output was not completely written although the
// program may still exit with 0 (ffmpeg 5 does after a failed trailer).
bool FFmpegLineMeansIncomplete(const QString& line);

// The user's text for a cause (translated); empty for None.
QString JobFailureText(JobFailure failure);
