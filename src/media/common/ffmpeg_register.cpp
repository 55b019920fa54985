#include "common/ffmpeg_register.h"

#include "common/headers_ffmpeg.h"

#include <QDebug>

#include <cstdarg>
#include <cstring>
#include <mutex>

namespace am {

namespace {

// Room for one formatted line of FFmpeg's log; a longer one is cut.
constexpr int kLogLineBytes = 1024;

// FFmpeg's log at warning level and above, into the Qt log the recorder's
// logger takes over; the chatter below (format dumps, codec options) is
// dropped. Any thread: FFmpeg calls it from the pipeline's threads.
void forwardLog(void* object, int level, const char* format, va_list args)
{
    if (level > AV_LOG_WARNING)
        return;
    char line[kLogLineBytes];
    // Only whether the previous line of this thread ended: the prefix names
    // the component once per line.
    thread_local int printPrefix = 1;
    av_log_format_line2(object, level, format, args, line, sizeof line, &printPrefix);
    size_t length = std::strlen(line);
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
        line[--length] = '\0';
    if (length == 0)
        return;
    if (level <= AV_LOG_ERROR)
        qCritical().noquote() << "ffmpeg:" << line;
    else
        qWarning().noquote() << "ffmpeg:" << line;
}

} // namespace

void ffmpeg_register_all()
{
    static std::once_flag once;
    std::call_once(once, [] {
        avdevice_register_all();
        av_log_set_callback(forwardLog);
    });
}

} // namespace am
