#!/usr/bin/python3
"""Draws the message center's loading animation: 64 x 64, 18 frames 60 ms
apart, looping; twelve dots on a ring whose sizes run round it. Writes the
GIF to the path given (res/skin/resoures/messagecenter/loading.gif)."""
import math
import struct
import sys

SIZE, FRAMES, DELAY_CS = 64, 18, 6
PALETTE = [(0, 0, 0), (7, 190, 139), (255, 255, 255), (0, 0, 0)]  # 0 transparent


def frame(f):
    px = bytearray(SIZE * SIZE)
    for i in range(12):
        a = 2 * math.pi * i / 12 - math.pi / 2
        age = (f * 12.0 / FRAMES - i) % 12
        r = 1.5 + 3.5 * (1.0 - age / 12.0)
        cx, cy = 32 + 22 * math.cos(a), 32 + 22 * math.sin(a)
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if 0 <= x < SIZE and 0 <= y < SIZE and (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    px[y * SIZE + x] = 1
    return bytes(px)


def lzw(data, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    size, nxt = min_size + 1, end + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    cur = b""
    for b in data:
        nb = cur + bytes([b])
        if nb in table:
            cur = nb
            continue
        emit(table[cur])
        if nxt < 4096:
            table[nb] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            size, nxt = min_size + 1, end + 1
        cur = bytes([b])
    if cur:
        emit(table[cur])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes(out) + b"\x00"


def main(path):
    gif = bytearray(b"GIF89a")
    gif += struct.pack("<HHBBB", SIZE, SIZE, 0xF1, 0, 0)  # global table of 4 colours
    for c in PALETTE:
        gif += bytes(c)
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for f in range(FRAMES):
        gif += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x09, DELAY_CS, 0, 0)  # restore to background, transparent 0
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        gif += bytes([2]) + blocks(lzw(frame(f), 2))
    gif += b"\x3B"
    with open(path, "wb") as out:
        out.write(gif)


if __name__ == "__main__":
    main(sys.argv[1])
