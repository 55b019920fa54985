#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

struct AVFormatContext;

// What opening a file tells of it before anything is decoded.
struct MediaProbeInfo
{
    int videoStream = -1;     // the first video stream, -1 when none
    bool hasAudio = false;
    int width = 0;            // of the video stream
    int height = 0;
    int colorSpace = 2;       // of the video stream, an AVColorSpace (2: unspecified)
    int colorRange = 0;       // an AVColorRange (0: unspecified)
    int sampleRate = 0;       // of the first sound stream
    int channels = 0;
    long long durationUs = 0; // the container's, 0 when it gives none
};

// Opens a media file through libavformat (local regular files only) and reads its
// streams, refusing pictures too large to decode safely before any is
// decoded: the tools probe a file on open with it, and the thumbnail reader
// opens its files through it. Static, no state: any thread.
class MediaProbe
{
public:
    enum Result {
        kOk = 0,
        kNotMedia = -1,        // no container libavformat reads
        kNoStreams = -2,       // neither a video nor a sound stream
        kPictureTooLarge = -3, // a side above kMaxPictureSide
    };

    // A side the encoders record and a decode stays within memory for
    // (a 8192 x 8192 picture is 256 MB as RGBA); crafted headers declare
    // far more.
    static constexpr int kMaxPictureSide = 8192;

    // On kOk *input is the open file, which the caller closes with
    // avformat_close_input; on any other result nothing stays open.
    static int Open(const QString& path, AVFormatContext** input, MediaProbeInfo& info);
    // Open and close again.
    static int Probe(const QString& path, MediaProbeInfo& info);

    // Whether path names a regular file (through links). A pipe, a socket
    // or a device gives no end of file: a read of it waits for a writer
    // that may never come, so every reader of a user's file asks first.
    // Inline: the probe is linked into each library that opens files, and
    // the recorder's windows ask too.
    static bool IsRegularFile(const QString& path)
    {
        struct stat status {};
        return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0
            && S_ISREG(status.st_mode);
    }

    static constexpr bool PictureTooLarge(int width, int height)
    {
        return width > kMaxPictureSide || height > kMaxPictureSide;
    }
    // The decoder option that bounds a picture's pixels the same way.
    static constexpr long long MaxPixels() { return static_cast<long long>(kMaxPictureSide) * kMaxPictureSide; }
};
