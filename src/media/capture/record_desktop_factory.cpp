#include "capture/record_desktop_factory.h"

#include "common/error_define.h"
#include "common/factory_release.h"
#include "capture/record_desktop_ffmpeg_dshow.h"
#include "capture/record_desktop_ffmpeg_gdi.h"
#include "capture/record_desktop_ffmpeg_title.h"

namespace am {

int record_desktop_new(RECORD_DESKTOP_TYPES kind, record_desktop** out)
{
    if (!out)
        return AE_UNSUPPORT;
    switch (int(kind)) {
    case DT_DESKTOP_FFMPEG_GDI:
        *out = new record_desktop_ffmpeg_gdi();
        return AE_NO;
    case DT_DESKTOP_FFMPEG_DSHOW:
        *out = new record_desktop_ffmpeg_dshow();
        return AE_NO;
    case DT_DESKTOP_WIN_TITLE:
        *out = new record_desktop_ffmpeg_title();
        return AE_NO;
    default:
        return AE_UNSUPPORT;
    }
}

void record_desktop_destroy(record_desktop** p)
{
    stop_and_delete(p);
}

} // namespace am
