#pragma once

#include "capture/record_desktop_define.h"
#include "muxer/muxer_file.h"

#include <QString>

// Opening the parts of a video recording for a handler: the picture source
// and the writer that records it with the sampling's sound sources. GUI
// thread.

// A picture source of kind on the named device (in the local 8-bit
// encoding), initialised for rect at fps: 0 and the source in out, or the
// factory's or init's code with nothing left.
int openCaptureSource(RECORD_DESKTOP_TYPES kind, const QString& device, const RECORD_DESKTOP_RECT& rect, int fps,
                      am::record_desktop** out);

// The audio/video writer of source and count sound sources (none for 0)
// into path: 0 and the initialised writer in out, leaving the sources to
// their owner (it neither starts nor stops them); or init's code, the
// writer gone and source released.
int openVideoWriter(const QString& path, am::record_desktop** source, am::record_audio** sources, int count,
                    const am::MUX_SETTING_T& setting, am::muxer_file** out);
