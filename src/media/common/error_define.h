#pragma once

// The engine's error numbers. Every pipeline operation that can fail returns
// one of these (0 is success), and running components report the same
// numbers through their error callbacks. The values are the interface: the
// recording handlers and the file writers compare against them, so never
// renumber an entry.
namespace am {

enum AM_ERROR : int {
    AE_NO = 0,                    // success
    AE_INVALID_CONTEXT = -1,      // a writer got a source count but no source array
    AE_UNSUPPORT = 2,             // the kind number names no kind
    AE_NEED_INIT = 4,             // operation before a successful init
    AE_NO_ENCODER_BUFFER = 6,     // the video encoder's ring has no storage
    AE_FFMPEG_OPEN_INPUT_FAILED = 26,
    AE_FFMPEG_FIND_INFO_FAILED = 27, // no stream information, or no stream of the wanted type
    AE_FFMPEG_FIND_DECODER_FAILED = 28,
    AE_FFMPEG_OPEN_CODEC_FAILED = 29, // also: the system-sound capture could not be set up
    AE_FFMPEG_READ_FRAME_FAILED = 30, // reading failed, or too many consecutive empty reads
    AE_FFMPEG_READ_PACKET_FAILED = 31, // an encoder failed to hand out a packet
    AE_FFMPEG_DECODE_FRAME_FAILED = 32,
    AE_FFMPEG_NEW_SWSCALE_FAILED = 33,
    AE_FFMPEG_FIND_ENCODER_FAILED = 34,
    AE_FFMPEG_ALLOC_CONTEXT_FAILED = 35,
    AE_FFMPEG_ENCODE_FRAME_FAILED = 36,
    AE_FFMPEG_ALLOC_FRAME_FAILED = 37,
    AE_FFMPEG_OPEN_IO_FAILED = 38,
    AE_FFMPEG_CREATE_STREAM_FAILED = 39, // audio-only and AAC file writers
    AE_FFMPEG_COPY_PARAMS_FAILED = 40,
    AE_RESAMPLE_INIT_FAILED = 41,
    AE_FFMPEG_NEW_STREAM_FAILED = 42,    // audio/video writer, remuxer output
    AE_FFMPEG_FIND_INPUT_FMT_FAILED = 43,
    AE_FFMPEG_WRITE_HEADER_FAILED = 44,
    AE_FFMPEG_WRITE_TRAILER_FAILED = 45,
    AE_FFMPEG_WRITE_FRAME_FAILED = 46,
    AE_FILTER_ALLOC_GRAPH_FAILED = 47,
    AE_FILTER_CREATE_FILTER_FAILED = 48,
    AE_FILTER_PARSE_PTR_FAILED = 49,
    AE_FILTER_CONFIG_FAILED = 50,
    AE_FILTER_INVALID_CTX_INDEX = 51,
    AE_FILTER_ADD_FRAME_FAILED = 52,
    AE_REMUX_RUNNING = 83,
    AE_REMUX_NOT_EXIST = 84,
    AE_REMUX_INVALID_INOUT = 85,
};

// The enumerator's name of code ("AE_FFMPEG_OPEN_INPUT_FAILED"), "AE_NO" for
// 0, "AE_UNKNOWN" for a number that names none: what the log shows beside
// the number.
const char* error_name(int code);

} // namespace am
