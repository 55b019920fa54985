#pragma once

#include "capture/record_desktop_define.h"
#include "muxer/mux_define.h"

#include <QLatin1String>
#include <QMap>
#include <QRect>
#include <QString>
#include <QVariant>

#include <initializer_list>

// One record-option map read once into typed fields. A key the map lacks
// reads as 0, false, empty text or a null rectangle, as the map has always
// read; a key the reader needs and the map lacks is logged by name, once per
// reader and key in the process, so a misspelt or forgotten key shows in
// the log instead of recording silently with 0.
struct RecordOptions
{
    bool is_desktop = false;
    int screen_index = 0;
    QRect rec_rect;
    int frame_rate = 0;
    int v_bit_rate = 0;
    int qb = 0;
    int sample_rate = 0;
    int a_bit_rate = 0;
    int a_filter_input = 0;
    int a_filter_output = 0;
    QString output_name;
    QString output_suffix;
    bool mouse_cursor = false;
    bool mouse_click = false;
    bool mouse_highlight = false;
    QString color_highlight;
    QString color_left;
    QString color_right;
    int shape_code = 0;
    int flip_code = 0;
    int recognize_code = 0;
    QString background_path;
    QString input_name;
    QString window_title;
    int location_webcam = 0;

    // reader names the handler in the log; needed lists the keys it uses.
    static RecordOptions parse(const QMap<QString, QVariant>& map, const char* reader,
                               std::initializer_list<QLatin1String> needed);

    // The capture rectangle with right and bottom one past the last pixel,
    // as the sources take it.
    RECORD_DESKTOP_RECT captureRect() const;

    // The writer's sound fields: two channels of planar float.
    void fillAudio(am::MUX_SETTING_T& setting) const;
    // The sound fields and the video fields a handler takes from the map:
    // frame rate, bit rate, quality, the software encoder and no webcam
    // effect (shape rectangle, flip none, no recognition).
    void fillVideo(am::MUX_SETTING_T& setting) const;

    // The suffix the writer records: "mpeg", "avi" and "ts" are recorded as
    // MP4 and converted after the stop.
    static QString recordSuffixFor(const QString& outputSuffix);
};
