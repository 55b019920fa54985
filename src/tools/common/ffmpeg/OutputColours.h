#pragma once

#include <QString>

// The video filter a tool's job adds where the ffmpeg program's encoder for
// the output's suffix writes no colour tags (FLV, WMV, ASF, AVI, MPEG):
// players read such a picture by its height, so one whose matrix is not the
// one they take is converted to it. The input's matrix is its tag, or the
// one its own height is read with where it has none. Empty where nothing
// changes or the input has no picture. Probes the input; any thread.
QString OutputColourFilter(const QString& input, const QString& output);
