#include "capture/record_audio.h"
#include "capture/record_audio_coreaudio.h"
#include "capture/record_audio_dshow.h"

#include "common/error_define.h"
#include "common/factory_release.h"

int record_audio_new(RECORD_AUDIO_TYPES type, am::record_audio** out)
{
    switch (type) {
    case AT_AUDIO_COREAUDIO:
        *out = new am::record_audio_coreaudio();
        return am::AE_NO;
    case AT_AUDIO_DSHOW:
        *out = new am::record_audio_dshow();
        return am::AE_NO;
    }
    return am::AE_UNSUPPORT;
}

void record_audio_destroy(am::record_audio** p)
{
    am::stop_and_delete(p);
}
