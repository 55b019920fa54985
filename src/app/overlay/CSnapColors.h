#pragma once

#include <QColor>

// The colours of selection frames, guide lines, hover rectangles and
// cross-hairs, and of the dimming outside a selection.
namespace SnapColors {

inline QColor accent() { return QColor(0x0E, 0xED, 0xAF); }
inline QColor dimming() { return QColor(0, 0, 0, 100); }
// Nearly clear: no pixel of an overlay stays fully transparent, so the
// overlay takes the clicks where nothing else is drawn.
inline QColor catchAll() { return QColor(0, 0, 0, 1); }

} // namespace SnapColors
