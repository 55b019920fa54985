#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QThread>

#include "PxTestEnv.h"

// Media files for the recordings tests, made with the ffmpeg program.
namespace RecordingFixtures {

inline bool ffmpeg(const QStringList& args)
{
    const PxTest::ProgramResult result = PxTest::runProgram(QStringLiteral("ffmpeg"),
        QStringList { "-nostdin", "-y", "-loglevel", "error" } + args);
    return result.finished && result.exitCode == 0;
}

inline bool ensureFolder(const QString& file)
{
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

// A clip of the test pattern: either so many frames, or so many seconds.
inline bool makeVideo(const QString& path, int frames, double seconds = 0, const QString& size = "320x180")
{
    ensureFolder(path);
    QStringList args { "-f", "lavfi", "-i", QStringLiteral("testsrc=size=%1:rate=25").arg(size) };
    if (frames > 0)
        args << "-frames:v" << QString::number(frames);
    else
        args << "-t" << QString::number(seconds);
    args << "-c:v" << "mpeg4" << "-pix_fmt" << "yuv420p" << path;
    return ffmpeg(args);
}

inline bool makeAudio(const QString& path, double seconds)
{
    ensureFolder(path);
    return ffmpeg({ "-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), path });
}

inline bool makePicture(const QString& path, const QSize& size, const QColor& color = QColor(40, 120, 200))
{
    ensureFolder(path);
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path);
}

// A PNG signature followed by nothing a decoder can read.
inline bool makeDamagedPicture(const QString& path)
{
    ensureFolder(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::fromHex("89504E470D0A1A0A") + QByteArray(64, '\x17'));
    return true;
}

// Files made one after the other get creation (or, without birth times,
// modification) times apart by more than the clock's grain.
inline void nextStamp()
{
    QThread::msleep(30);
}

} // namespace RecordingFixtures
