#include "capture_input_null.h"

#include "test_camera_input.h"

#include "capture/record_desktop_define.h"

namespace am {

bool capture_input_null::resolve(int kind, const std::string& device, const capture_options& options,
                                 capture_target& out) const
{
    if (kind == DT_DESKTOP_FFMPEG_DSHOW && capture_device_name(kind, device) == kTestCameraName)
        return test_camera_target(options, out);
    return false;
}

} // namespace am
