/*
 * Builds command lines for small media files and runs them through one helper, which adds the
 * common options and turns the outcome into a bool. The makers write straight to the given path,
 * whose suffix picks the container. They run to the end before returning, so a true result means
 * the file can be used at once.
 */
#include "EditorTestClips.h"

#include "PxTestEnv.h"

#include <QFileInfo>

namespace EditorTest {

bool ffmpeg(const QStringList& args)
{
    QStringList all{"-y", "-nostdin", "-loglevel", "error"};
    all << args;
    // A run that did not finish counts as a failure, like an exit code other than 0.
    const PxTest::ProgramResult r = PxTest::runProgram("ffmpeg", all, 120000);
    return r.finished && r.exitCode == 0;
}

bool makeClip(const QString& path, int width, int height, double seconds, bool withAudio, int fps,
              const QString& codec)
{
    // The pattern comes in even sizes only: an odd size is scaled to.
    QStringList args{"-f", "lavfi", "-i",
                     QString("testsrc2=size=%1x%2:rate=%3,scale=%4:%5")
                         .arg(width + width % 2).arg(height + height % 2).arg(fps).arg(width).arg(height)};
    if (withAudio)
        args << "-f" << "lavfi" << "-i" << "sine=frequency=440:sample_rate=48000";
    // Both generated sources are endless; this limit on the output ends the clip.
    args << "-t" << QString::number(seconds) << "-c:v" << codec << "-pix_fmt" << "yuv420p";
    if (codec == "libx264")
        args << "-preset" << "ultrafast";
    if (withAudio)
        args << "-c:a" << "aac" << "-ac" << "2";
    args << path;
    return ffmpeg(args);
}

bool makeAudioWithCover(const QString& path, double seconds)
{
    // The cover stays beside the clip, and a second call in the same folder overwrites it.
    const QString cover = QFileInfo(path).absolutePath() + "/cover.png";
    if (!ffmpeg({"-f", "lavfi", "-i", "color=c=red:size=64x64", "-frames:v", "1", cover}))
        return false;
    return ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-i", cover, "-map", "0:a",
                   "-map", "1:v", "-t", QString::number(seconds), "-c:a", "aac", "-c:v", "png",
                   "-disposition:v:0", "attached_pic", path});
}

bool makeRotated(const QString& source, const QString& path, int degrees)
{
    return ffmpeg({"-i", source, "-c", "copy", "-metadata:s:v:0", QString("rotate=%1").arg(degrees), path});
}

} // namespace EditorTest
