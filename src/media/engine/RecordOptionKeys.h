#pragma once

#include <QLatin1String>

// The keys of the record-option map (a QMap<QString, QVariant> that
// configures one recording or webcam preview). The settings store writes
// them, the panels complete the map and the handlers read it: spelling a key
// through these names makes a typo fail to compile instead of reading as 0.
namespace RecordOptionKey {

// Written by the settings store from the video settings.
inline constexpr QLatin1String frame_rate{"frame_rate"};
inline constexpr QLatin1String v_bit_rate{"v_bit_rate"};
inline constexpr QLatin1String qb{"qb"};
inline constexpr QLatin1String encoder_id{"encoder_id"};
inline constexpr QLatin1String output_suffix{"output_suffix"};
// Written by the settings store from the audio settings.
inline constexpr QLatin1String sample_rate{"sample_rate"};
inline constexpr QLatin1String a_bit_rate{"a_bit_rate"};
inline constexpr QLatin1String a_filter_input{"a_filter_input"};
inline constexpr QLatin1String a_filter_output{"a_filter_output"};
// Written by the settings store from the mouse settings.
inline constexpr QLatin1String mouse_cursor{"mouse_cursor"};
inline constexpr QLatin1String mouse_highlight{"mouse_highlight"};
inline constexpr QLatin1String mouse_click{"mouse_click"};
inline constexpr QLatin1String color_highlight{"color_highlight"};
inline constexpr QLatin1String color_left{"color_left"};
inline constexpr QLatin1String color_right{"color_right"};
// Written by the settings store from the webcam settings, replaced by the
// webcam settings window.
inline constexpr QLatin1String shape_code{"shape_code"};
inline constexpr QLatin1String flip_code{"flip_code"};
inline constexpr QLatin1String recognize_code{"recognize_code"};
inline constexpr QLatin1String background_path{"background_path"};
// Added by the panels that start a recording or a preview.
inline constexpr QLatin1String screen_index{"screen_index"};
inline constexpr QLatin1String is_desktop{"is_desktop"};
inline constexpr QLatin1String rec_rect{"rec_rect"};
inline constexpr QLatin1String output_name{"output_name"};
inline constexpr QLatin1String input_name{"input_name"};
// Read by the window handler; nothing sets them yet.
inline constexpr QLatin1String window_title{"window_title"};
inline constexpr QLatin1String location_webcam{"location_webcam"};

} // namespace RecordOptionKey
