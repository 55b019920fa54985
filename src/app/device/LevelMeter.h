#pragma once

// A level meter's value (0 to 100) for a level the engine reports: 1.0 at
// full scale, 0.0 at 60 dB below it, lower for quieter input. Digital
// silence comes as -inf and a broken frame may give NaN; converting either
// to int is undefined and left the meter frozen at its last loud value, so
// both show 0, as does anything below 0, and anything above full scale
// shows 100.
int LevelToMeter(float level);
