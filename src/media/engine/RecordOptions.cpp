#include "engine/RecordOptions.h"

#include "engine/RecordOptionKeys.h"
#include "common/headers_ffmpeg.h"

#include <QDebug>
#include <QSet>

#include <mutex>

namespace {

void logMissing(const char* reader, QLatin1String key)
{
    static std::mutex lock;
    static QSet<QString> logged;
    const QString id = QString::fromLatin1(reader) + QLatin1Char('/') + key;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (logged.contains(id))
            return;
        logged.insert(id);
    }
    qWarning().noquote() << reader << "record option missing:" << key;
}

} // namespace

RecordOptions RecordOptions::parse(const QMap<QString, QVariant>& map, const char* reader,
                                   std::initializer_list<QLatin1String> needed)
{
    for (const QLatin1String& key : needed) {
        if (!map.contains(key))
            logMissing(reader, key);
    }
    namespace k = RecordOptionKey;
    RecordOptions o;
    o.is_desktop = map.value(k::is_desktop).toBool();
    o.screen_index = map.value(k::screen_index).toInt();
    o.rec_rect = map.value(k::rec_rect).toRect();
    o.frame_rate = map.value(k::frame_rate).toInt();
    o.v_bit_rate = map.value(k::v_bit_rate).toInt();
    o.qb = map.value(k::qb).toInt();
    o.sample_rate = map.value(k::sample_rate).toInt();
    o.a_bit_rate = map.value(k::a_bit_rate).toInt();
    o.a_filter_input = map.value(k::a_filter_input).toInt();
    o.a_filter_output = map.value(k::a_filter_output).toInt();
    o.output_name = map.value(k::output_name).toString();
    o.output_suffix = map.value(k::output_suffix).toString();
    o.mouse_cursor = map.value(k::mouse_cursor).toBool();
    o.mouse_click = map.value(k::mouse_click).toBool();
    o.mouse_highlight = map.value(k::mouse_highlight).toBool();
    o.color_highlight = map.value(k::color_highlight).toString();
    o.color_left = map.value(k::color_left).toString();
    o.color_right = map.value(k::color_right).toString();
    o.shape_code = map.value(k::shape_code).toInt();
    o.flip_code = map.value(k::flip_code).toInt();
    o.recognize_code = map.value(k::recognize_code).toInt();
    o.background_path = map.value(k::background_path).toString();
    o.input_name = map.value(k::input_name).toString();
    o.window_title = map.value(k::window_title).toString();
    o.location_webcam = map.value(k::location_webcam).toInt();
    return o;
}

RECORD_DESKTOP_RECT RecordOptions::captureRect() const
{
    RECORD_DESKTOP_RECT rect;
    rect.left = rec_rect.x();
    rect.top = rec_rect.y();
    rect.right = rec_rect.x() + rec_rect.width();
    rect.bottom = rec_rect.y() + rec_rect.height();
    return rect;
}

void RecordOptions::fillAudio(am::MUX_SETTING_T& setting) const
{
    setting.a_nb_channel = 2;
    setting.a_sample_rate = sample_rate;
    setting.a_sample_fmt = AV_SAMPLE_FMT_FLTP;
    setting.a_bit_rate = a_bit_rate;
    setting.a_filter_input = a_filter_input;
    setting.a_filter_output = a_filter_output;
}

void RecordOptions::fillVideo(am::MUX_SETTING_T& setting) const
{
    fillAudio(setting);
    setting.v_frame_rate = frame_rate;
    setting.v_bit_rate = v_bit_rate;
    setting.v_qb = qb;
    setting.v_encoder_id = 0;
    setting.v_is_region = false;
    setting.v_shape = 0;
    setting.v_flip = 2;
    setting.v_recognize = 0;
    setting.v_background.clear();
}

QString RecordOptions::recordSuffixFor(const QString& outputSuffix)
{
    if (outputSuffix == QLatin1String("mpeg") || outputSuffix == QLatin1String("avi")
        || outputSuffix == QLatin1String("ts"))
        return QStringLiteral("mp4");
    return outputSuffix;
}
