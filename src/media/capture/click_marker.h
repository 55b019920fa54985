#pragma once

#include "common/headers_ffmpeg.h"

namespace am {

// The ring drawn around the pointer while a mouse button is held: big
// enough to see in a scaled-down recording, thin enough not to hide what
// was clicked.
const int kClickMarkerRadius = 18;
const int kClickMarkerThickness = 4;

// Blends a ring of colour argb (alpha 0 invisible, 255 opaque) centred at
// (cx, cy) into a packed 32-bit picture (BGR0, BGRA, RGB0 or RGBA), clipped
// to the picture. The frame must be writable. False for other formats.
bool draw_click_marker(AVFrame* frame, int cx, int cy, unsigned int argb);

} // namespace am
