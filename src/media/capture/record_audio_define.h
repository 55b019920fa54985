#pragma once

// Kinds of audio source created by record_audio_new.
typedef enum {
    AT_AUDIO_COREAUDIO = 2, // the system sound (what the user hears)
    AT_AUDIO_DSHOW = 3,     // a microphone, read through the device input
} RECORD_AUDIO_TYPES;
