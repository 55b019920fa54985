#pragma once

#include <QString>
#include <QtGlobal>

// Whether what an ffmpeg job wrote holds what it was to write, judged
// against what its input really holds: the job's program may exit with 0
// after writing a header and nothing else, or leave out a kind of stream
// it could not encode. A damaged input, or one cut off while it was
// written, may hold less than its container says; the output is compared
// with the end of the input's last packet then, so that such an input is
// not failed for what it never held. Shared by the media engine and the
// tools; any thread.

struct JobOutputExpectation
{
    QString input;        // the job's (first) input; empty: nothing to compare
    qint64 startUs = 0;   // where the part written begins in the input
    qint64 lengthUs = -1; // how long that part is; -1: to the input's end
    // The output must hold a picture even where the input has none (a
    // compression of sound alone writes nothing of use).
    bool needPicture = false;
};

enum class JobOutputFault {
    None,
    NothingInRange, // the input holds no picture or sound where the part lies
    NotMedia,       // the output does not open as a media file
    NoPicture,      // the input has a picture there (or one is needed), the output none
    NoSound,        // the input has sound there, the output none
    Short,          // the output is shorter than the part
};

struct JobOutputVerdict
{
    JobOutputFault fault = JobOutputFault::None;
    qint64 gotUs = -1;  // the output's length, where read
    qint64 wantUs = -1; // the part's length as the input holds it
    // A line for the log; empty for None.
    QString Describe() const;
};

// An output that holds every kind of stream the input has in the part,
// with packets, and is at most a second (a fifth of a shorter part) shorter
// than the part passes. An input that is no media file leaves nothing to
// compare: the verdict is None.
JobOutputVerdict CheckJobOutput(const QString& output, const JobOutputExpectation& expected);
