#include "capture/record_desktop_ffmpeg_dshow.h"

namespace am {

namespace {

const char kScreenPrefix[] = "Capture screen ";
const char kCameraPrefix[] = "video=";
// More digits than this are no screen index but a camera's name.
const size_t kMaxIndexDigits = 9;

} // namespace

record_desktop_ffmpeg_dshow::record_desktop_ffmpeg_dshow()
    : record_desktop_ffmpeg(read_mode{DT_DESKTOP_FFMPEG_DSHOW, true, true})
{
}

capture_request record_desktop_ffmpeg_dshow::request_for(const RECORD_DESKTOP_RECT& r, int frame_rate) const
{
    capture_request request = named_device_request(device_name);
    request.frame_rate = frame_rate;
    if (record_rect_has_extent(r)) {
        request.width = record_rect_width(r);
        request.height = record_rect_height(r);
    }
    request.cursor = draw_cursor;
    request.clicks = draw_cursor && draw_click;
    return request;
}

capture_request named_device_request(const std::string& named)
{
    std::string name = named;
    if (name.compare(0, sizeof kCameraPrefix - 1, kCameraPrefix) == 0)
        name.erase(0, sizeof kCameraPrefix - 1);
    capture_request request;
    const size_t prefix = sizeof kScreenPrefix - 1;
    const std::string digits = name.compare(0, prefix, kScreenPrefix) == 0 ? name.substr(prefix) : std::string();
    if (!digits.empty() && digits.size() <= kMaxIndexDigits
        && digits.find_first_not_of("0123456789") == std::string::npos) {
        request.kind = capture_request::source_kind::screen;
        request.screen = std::stoi(digits);
        return request;
    }
    request.kind = capture_request::source_kind::camera;
    request.name = name;
    return request;
}

} // namespace am
