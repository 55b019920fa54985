#pragma once

#include <cstdint>

// Kinds of picture source created by record_desktop_new.
typedef enum {
    DT_DESKTOP_FFMPEG_GDI = 1,   // whole-desktop input with the rectangle as offsets and size
    DT_DESKTOP_FFMPEG_DSHOW = 2, // a named capture device: a screen or a camera
    DT_DESKTOP_WIN_TITLE = 3,    // a window found by its title
} RECORD_DESKTOP_TYPES;

// The capture rectangle in pixels of the captured device; right and bottom
// lie one past the last pixel. A rectangle without extent asks a named
// device for its own size.
typedef struct {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} RECORD_DESKTOP_RECT;

inline int32_t record_rect_width(const RECORD_DESKTOP_RECT& r) { return r.right - r.left; }
inline int32_t record_rect_height(const RECORD_DESKTOP_RECT& r) { return r.bottom - r.top; }
inline bool record_rect_has_extent(const RECORD_DESKTOP_RECT& r) { return r.left < r.right || r.top < r.bottom; }
