#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace am {

// Device options as name/value pairs, in the order they are set.
typedef std::vector<std::pair<std::string, std::string>> capture_options;

// What a picture source opens: a libavdevice input format ("" lets the
// library probe), the URL given to it and the options it understands.
struct capture_target
{
    std::string format;
    std::string url;
    capture_options options;
    // Clicks the input cannot draw itself: when not empty, the source marks
    // them from this display's pointer, whose root position minus the
    // origin is the picture position.
    std::string click_display;
    int origin_x = 0;
    int origin_y = 0;
    // The input runs a filter graph (the generated test picture), which
    // the library gives a worker thread per core it may run on: the input
    // is opened from a thread bound to one core (single_core_scope), so
    // that it gets none.
    bool open_on_one_core = false;
};

// What a picture source asks for, in its own terms.
struct capture_request
{
    enum class source_kind { desktop, screen, camera, window };

    source_kind kind = source_kind::desktop;
    // screen: the index in the GUI's screen list.
    int screen = 0;
    // camera: its name as the device list gives it (kTestCameraName for the
    // generated test picture); window: its exact title.
    std::string name;
    // desktop: the rectangle in device pixels of the X screen (no extent: the
    // whole screen); camera: the asked picture size (0: the device's own).
    // A screen or window is always captured whole.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Frames per second; not set: the input's own.
    std::optional<int> frame_rate;
    // screen: draw the cursor, and mark clicks (only with the cursor).
    bool cursor = false;
    bool clicks = false;
};

// Maps a capture request onto an input this machine has.
// Implementations are stateless; resolve may be called from any thread.
class capture_input
{
public:
    // Reserved camera name: a generated test picture, so that machines
    // without a camera (CI, headless sessions) still have one to record.
    static const char* const kTestCameraName;

    virtual ~capture_input() = default;

    // Fills out and returns true, or returns false when no such device
    // exists here (the source then fails to open its input).
    virtual bool resolve(const capture_request& request, capture_target& out) const = 0;

    // The back-end in use: the X11/V4L2 one where libavdevice has x11grab,
    // else the null one.
    static const capture_input& instance();

    // Replaces the back-end (tests); nullptr restores the default. Call it
    // before any source is initialised, never while one opens its input.
    static void setForTests(const capture_input* input);
};

} // namespace am
