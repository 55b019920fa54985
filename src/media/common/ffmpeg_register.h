#pragma once

namespace am {

// Registers FFmpeg's device inputs once per process and routes FFmpeg's log
// at warning level and above into the Qt log. Every component that opens an
// input or a codec calls it from its constructor; later calls cost nothing.
// Safe from any thread.
void ffmpeg_register_all();

} // namespace am
