#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include "PxTestEnv.h"

// A stand-in for the ffmpeg program, for tests of the jobs that run it. The
// locator takes the program beside the executable first, so a test runs a
// copy of itself in a folder of its own with the stand-in beside it; other
// tests in the tree never meet it.
//
// The stand-in appends its arguments to $FAKE_FFMPEG_LOG (one a line, then
// "<end>") and acts as $FAKE_FFMPEG_MODE says, its last argument taken as
// the output:
//   ok    prints a duration of 100 s, then (in later chunks) the positions
//         50 s and 100 s, writes the output (a copy of the input after
//         "-i" where that is not empty) and exits with 0;
//   ask   asks whether to overwrite the output, logs "answer=<line read>"
//         and exits with 0 when the answer was "y";
//   slow  prints the duration, writes a partial output and runs for up to a
//         minute, ending with 255 when asked to terminate;
//   fail  prints an error and exits with 1.
namespace PxTest {

// Whether this process is the relocated copy.
bool isBesideFakeFFmpeg();

// Copies the running test program into a fresh folder with the stand-in
// beside it, runs the copy there and waits for it (the libraries stay where
// the tree keeps them). finished and exitCode tell how the copy's tests went;
// out holds what it printed.
ProgramResult runBesideFakeFFmpeg(int timeoutMs = 240000);

// Runs the copy as runBesideFakeFFmpeg does; empty when all its tests
// passed, else what it printed.
QByteArray failuresBesideFakeFFmpeg();

// The argument lists the stand-in logged, one list per run; lines the
// stand-in adds of its own ("answer=...") are left out.
QList<QStringList> fakeFFmpegCalls(const QString& log);

// What the log says the stand-in read as its answer, empty when it asked
// nothing.
QString fakeFFmpegAnswer(const QString& log);

// Runs the tests of Beside in the relocated copy and those of InTree
// elsewhere; InTree usually calls failuresBesideFakeFFmpeg().
template <typename Beside, typename InTree>
int execBesideOrInTree(int argc, char** argv)
{
    if (isBesideFakeFFmpeg()) {
        Beside tests;
        return QTest::qExec(&tests, argc, argv);
    }
    InTree tests;
    return QTest::qExec(&tests, argc, argv);
}

} // namespace PxTest
