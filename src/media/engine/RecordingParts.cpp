#include "engine/RecordingParts.h"

#include "common/error_define.h"
#include "muxer/muxer_ffmpeg.h"
#include "capture/record_desktop.h"
#include "capture/record_desktop_factory.h"

#include <QByteArray>

#include <string>

int openCaptureSource(RECORD_DESKTOP_TYPES kind, const QString& device, const RECORD_DESKTOP_RECT& rect, int fps,
                      am::record_desktop** out)
{
    am::record_desktop* source = nullptr;
    int ret = record_desktop_new(kind, &source);
    if (ret != am::AE_NO)
        return ret;
    // A name longer than the field is refused rather than cut into another
    // device's name: the source then does not open.
    const QByteArray name = device.toLocal8Bit();
    source->set_device_name(std::string(name.constData(), size_t(name.size())));
    ret = source->init(rect, fps);
    if (ret != am::AE_NO) {
        record_desktop_destroy(&source);
        return ret;
    }
    *out = source;
    return am::AE_NO;
}

int openVideoWriter(const QString& path, am::record_desktop** source, am::record_audio** sources, int count,
                    const am::MUX_SETTING_T& setting, am::muxer_file** out)
{
    const QByteArray utf8 = path.toUtf8();
    am::muxer_ffmpeg* muxer = new am::muxer_ffmpeg;
    const int ret = muxer->init(utf8.constData(), *source, count ? sources : nullptr, count, setting);
    if (ret != am::AE_NO) {
        delete muxer;
        record_desktop_destroy(source);
        return ret;
    }
    muxer->own_sources = false;
    *out = muxer;
    return am::AE_NO;
}
