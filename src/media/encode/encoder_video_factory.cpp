#include "encode/encoder_video_factory.h"

#include "encode/encoder_video_nvenc.h"
#include "encode/encoder_video_x264.h"
#include "common/error_define.h"
#include "common/factory_release.h"

namespace am {

int encoder_video_new(ENCODER_VIDEO_ID kind, encoder_video** out)
{
    if (!out)
        return AE_UNSUPPORT;
    switch (int(kind)) {
    case EID_VIDEO_X264:
        *out = new encoder_video_x264();
        return AE_NO;
    case EID_VIDEO_NVENC:
        *out = new encoder_video_nvenc();
        return AE_NO;
    default:
        return AE_UNSUPPORT;
    }
}

void encoder_video_destroy(encoder_video** p)
{
    stop_and_delete(p);
}

} // namespace am
