#include "jobs/FFmpegBase.h"

#include "common/ffmpeg_register.h"
#include "common/headers_ffmpeg.h"

#include <QMutex>
#include <QMutexLocker>

void FFmpegBase::InitFFmpeg()
{
    static QMutex mutex;
    static bool isFirst = true;
    QMutexLocker lock(&mutex);
    if (!isFirst)
        return;
    isFirst = false;
    // Formats and codecs register themselves in this FFmpeg; the network
    // layer and the devices still need a call.
    avformat_network_init();
    am::ffmpeg_register_all();
}
