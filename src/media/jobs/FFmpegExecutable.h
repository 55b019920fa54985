#pragma once

#include <QString>

// Where the ffmpeg program is: the one shipped beside the executable when
// there is an entry named "ffmpeg" there, otherwise the plain name, which
// the search path resolves. The media engine and each tool library compile
// this one source in; none of them exports it, since the tool libraries do
// not link the media engine. Any thread.
#if defined(__GNUC__)
__attribute__((visibility("hidden")))
#endif
QString GetFFmpegExecutable();

// The program to start: GetFFmpegExecutable() made absolute through the
// search path, so that a file named "ffmpeg" in the working folder is never
// what runs. The plain name when the search path has none (starting it
// then fails). Any thread.
#if defined(__GNUC__)
__attribute__((visibility("hidden")))
#endif
QString ResolveFFmpegProgram();
