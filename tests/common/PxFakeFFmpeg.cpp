#include "PxFakeFFmpeg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace PxTest {

namespace {

const char* const kChildFlag = "PX_BESIDE_FAKE_FFMPEG";
const char* const kAnswerMark = "answer=";

const char* const kFakeScript = R"(#!/bin/sh
log="${FAKE_FFMPEG_LOG:-/dev/null}"
for a in "$@"; do printf '%s\n' "$a" >> "$log"; done
printf '<end>\n' >> "$log"
out=""; in=""; next=""
for a in "$@"; do [ "$next" = 1 ] && in="$a"; next=""; [ "$a" = "-i" ] && next=1; out="$a"; done
# What a job writes: a copy of its input, which is media where the test
# made a clip (the job reads its output back), else a word.
write() { if [ -s "$in" ]; then cat "$in" > "$out"; else printf 'written' > "$out"; fi; }
case "${FAKE_FFMPEG_MODE:-ok}" in
  ok)
    printf 'Input #0, mov,mp4,m4a, from x:\n  Duration: 00:01:40.00, start: 0.000000, bitrate: 1 kb/s\n' >&2
    sleep 0.3
    printf 'frame=  1 fps=0.0 q=0.0 size=0kB time=00:00:50.00 bitrate=N/A speed=1x\r' >&2
    sleep 0.3
    printf 'frame=  2 fps=0.0 q=0.0 size=0kB time=00:01:40.00 bitrate=N/A speed=1x\n' >&2
    write
    exit 0 ;;
  ask)
    printf "File '%s' already exists. Overwrite? [y/N] " "$out" >&2
    read answer
    printf 'answer=%s\n' "$answer" >> "$log"
    if [ "$answer" = y ]; then write; exit 0; fi
    exit 1 ;;
  slow)
    printf '  Duration: 00:01:40.00, start: 0.000000, bitrate: 1 kb/s\n' >&2
    printf 'partial' > "$out"
    trap 'exit 255' TERM
    i=0
    while [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done
    exit 0 ;;
  fail)
    printf 'Error opening input file.\n' >&2
    exit 1 ;;
esac
exit 2
)";

QList<QByteArray> logLines(const QString& log)
{
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().split('\n');
}

} // namespace

bool isBesideFakeFFmpeg()
{
    return qEnvironmentVariableIsSet(kChildFlag);
}

ProgramResult runBesideFakeFFmpeg(int timeoutMs)
{
    ProgramResult result;
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    if (!dir.isValid() || !QDir().mkpath(bin))
        return result;
    const QString copy = bin + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!QFile::copy(QCoreApplication::applicationFilePath(), copy))
        return result;
    QFile fake(bin + QStringLiteral("/ffmpeg"));
    if (!fake.open(QIODevice::WriteOnly))
        return result;
    fake.write(kFakeScript);
    fake.close();
    fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildFlag), QStringLiteral("1"));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), treeDir() + QStringLiteral("/bin"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setStandardInputFile(QProcess::nullDevice());
    child.setWorkingDirectory(dir.path());
    child.start(copy, QStringList());
    if (!child.waitForStarted(30000))
        return result;
    const bool ended = child.waitForFinished(timeoutMs);
    if (!ended) {
        child.kill();
        child.waitForFinished(5000);
    }
    result.out = child.readAll();
    result.finished = ended && child.exitStatus() == QProcess::NormalExit;
    result.exitCode = child.exitCode();
    return result;
}

QByteArray failuresBesideFakeFFmpeg()
{
    const ProgramResult child = runBesideFakeFFmpeg();
    const bool passed = child.finished && child.exitCode == 0 && child.out.contains("Totals:")
        && child.out.contains(" 0 failed");
    return passed ? QByteArray() : child.out + "\n(the relocated copy failed)";
}

QList<QStringList> fakeFFmpegCalls(const QString& log)
{
    QList<QStringList> calls;
    QStringList current;
    for (const QByteArray& line : logLines(log)) {
        if (line == "<end>") {
            calls << current;
            current.clear();
        } else if (!line.isEmpty() && !line.startsWith(kAnswerMark)) {
            current << QString::fromUtf8(line);
        }
    }
    return calls;
}

QString fakeFFmpegAnswer(const QString& log)
{
    for (const QByteArray& line : logLines(log)) {
        if (line.startsWith(kAnswerMark))
            return QString::fromUtf8(line.mid(int(qstrlen(kAnswerMark))));
    }
    return QString();
}

} // namespace PxTest
