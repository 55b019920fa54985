#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

// The jobs the media engine hands to the ffmpeg program once a recording has
// stopped (cutting, converting, merging, overlays, cropping, compressing),
// and two in-process readers of finished files (thumbnails, durations).
//
// Every job is static and keeps no state: any thread, several at once. A job
// blocks its caller until the program has ended, so none is ever called on
// the GUI thread. Each job runs the located program (GetFFmpegExecutable)
// with an argument list, never a shell, with "-nostdin" and "-y" so that an
// existing output is overwritten instead of waiting on a prompt, and
// succeeds only when the output holds the recording: the program exits
// normally with code 0, names no failed write in its error lines, and
// leaves a non-empty output as long as its (first) input, or as the cut
// asks, give or take a second (a fifth of a shorter one). The program
// writes to a work file beside the output, which takes the output's name
// only on success: a failed job leaves its inputs and any older output
// untouched.
class FFmpegTool : public QObject
{
    Q_OBJECT

public:
    explicit FFmpegTool(QObject* parent = nullptr);

    // The first seconds of input, streams copied, into output.
    static bool CutMediaFile(const QString& input, const QString& output, int seconds);
    // Into the container and audio codec output's suffix names; a lossy
    // codec at audioBitRate (bits a second, brought within what its encoder
    // takes) where that is positive, else at the encoder's own.
    static bool AudioChangeFormat(const QString& input, const QString& output, int audioBitRate = 0);
    // Streams copied into the container output's suffix names.
    static bool VideoChangeFormat(const QString& input, const QString& output);
    // H.264 and AAC, for "asf" and "wmv" targets; the sound at audioBitRate
    // as AudioChangeFormat takes it.
    static bool VideoToASF(const QString& input, const QString& output, int audioBitRate = 0);
    // MPEG-4 part 2 at best quality, sound copied.
    static bool VideoToAVI(const QString& input, const QString& output);
    // MPEG-2 video at best quality with MP2 sound at audioBitRate as
    // AudioChangeFormat takes it.
    static bool VideoToMPEG(const QString& input, const QString& output, int audioBitRate = 0);

    // Removes the work files of jobs that no longer run from a folder: an
    // earlier run that crashed or was killed during a job left them. Those
    // of jobs still running, in this process or another, stay. Gives the
    // number removed. Any thread.
    static int RemoveStaleWorkFiles(const QString& folder);

    // Does nothing and starts no program.
    static void MergeAudioFiles(const QString& first, const QString& second, const QString& output);
    // The two videos side by side on a 3840 x 1080 canvas.
    static bool MergeVideoFiles(const QString& first, const QString& second, const QString& output);
    // The video's and the audio file's streams copied into one file.
    static bool MergeVideoAudio(const QString& video, const QString& audio, const QString& output);
    // The first video scaled onto 1920 x 1080 with the second at 640 x 360
    // in its top right corner.
    static bool MergeTwoVideoFiles(const QString& first, const QString& second, const QString& output);
    // The first video at its size with the second, at its size, in the
    // corner named by a webcam position code (0 top left, 1 top right,
    // 2 bottom left, 3 bottom right; others as 0).
    static bool MergeTwoVideoFiles(const QString& first, const QSize& firstSize, const QString& second,
                                   const QSize& secondSize, const QString& output, int corner);
    static bool AddImageWaterMark(const QString& video, const QString& output, const QString& picture);
    static bool RemoveWaterMark(const QString& input, const QString& output);
    // rect's corners are inclusive; an invalid rectangle passes an empty
    // filter.
    static bool CropVideo(const QString& input, const QString& output, const QRect& rect);
    static bool CompressVideoFile(const QString& input, const QString& output, int crf);
    // The video bit rate is the input's size in bytes times factor / 3000;
    // false at once when the input does not exist.
    static bool CompressMediaFileBySize(const QString& input, const QString& output, int factor);
    static bool CompressAudioFile(const QString& input, const QString& output, int quality);
    // Does nothing.
    static void CaptureWindowImage(const QString& output);

    // Each value rounded up to an even number, as the encoders need.
    static void get_valid_out_resolution(int width, int height, int* outWidth, int* outHeight);

    // The filter graph of the sized MergeTwoVideoFiles.
    static QString MergeGraph(const QSize& firstSize, const QSize& secondSize, int corner);
    // The filter of CropVideo ("" for an invalid rectangle).
    static QString CropFilter(const QRect& rect);

    // A video's duration in whole seconds, its own picture size and a
    // thumbnail of its eleventh decoded frame fitted into 64 x 40. True when
    // a thumbnail was made. The duration is written once the stream
    // information is read, even when a later step fails; thumbnail and size
    // only on success; nothing when the file does not open. Any thread.
    static bool getVideoThumbnail(const QString& path, QImage& thumbnail, long long& duration, QSize& size);
    // The same with a pixmap: GUI thread only, as pixmaps are.
    static bool getVideoThumbnail(const QString& path, QPixmap& thumbnail, long long& duration, QSize& size);
    // The duration in whole seconds of a file that has a sound stream
    // (a video with sound too); written only when true. Any thread.
    static bool getAudioDuration(const QString& path, long long& duration);

    // The length of a media file in microseconds, counted from its packets
    // where the container only guesses it; -1 when the file does not open as
    // a media file. Any thread.
    static qint64 MediaDurationUs(const QString& path);

    // Whole seconds of a container duration in microseconds: below one
    // second rounds up (a short clip still shows 1), from one second on
    // rounds down. A container that reports no duration gives 0.
    static long long DurationSeconds(long long microseconds);

    // The size a thumbnail of a picture of the given size takes.
    static QSize ThumbnailSize(const QSize& pictureSize);
    static constexpr int kThumbnailWidth = 64;
    static constexpr int kThumbnailHeight = 40;
};
