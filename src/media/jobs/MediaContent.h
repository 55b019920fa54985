#pragma once

#include <QString>
#include <QtGlobal>

// What a media file holds: its kinds of stream (a cover picture is none),
// the length its container gives and, read from its packets where asked,
// where each kind's last packet ends. A damaged file, or one cut off while
// it was written, may hold less than its container says. Linked into the
// media engine and the tools with the probe; any thread.
struct MediaContent
{
    enum Depth {
        Header,       // the streams and the container's length
        FirstPackets, // and whether each kind has a packet: reads until it knows
        AllPackets,   // and where each kind's packets end: reads the whole file
    };

    bool video = false; // a picture stream that is no cover picture
    bool audio = false;
    // The container's length; -1 when it gives none or guesses it from the
    // bit rate (a raw stream), which quiet passages throw off.
    qint64 claimedUs = -1;
    bool videoPackets = false;
    bool audioPackets = false;
    // Where the last packet of the kind ends, from the file's start; -1
    // until one with a time was read (AllPackets reads them all).
    qint64 videoEndUs = -1;
    qint64 audioEndUs = -1;

    qint64 EndUs() const { return qMax(videoEndUs, audioEndUs); }
    // The container's length where it gives one, else where the packets
    // read end.
    qint64 LengthUs() const { return claimedUs >= 0 ? claimedUs : EndUs(); }

    // Reads the file as deep as asked; false when it does not open as a
    // media file with a picture or sound stream (content is then empty).
    static bool Read(const QString& path, Depth depth, MediaContent& content);
};
