#include "common/ffmpeg_register.h"

#include "common/headers_ffmpeg.h"

#include <mutex>

namespace am {

void ffmpeg_register_all()
{
    static std::once_flag once;
    std::call_once(once, [] { avdevice_register_all(); });
}

} // namespace am
