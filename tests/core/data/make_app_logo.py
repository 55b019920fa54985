#!/usr/bin/python3
"""Draws the window icon (the title bar's logo: a green rounded square with a
white ring round a red dot) as a 128 x 128 PNG inside an ICO file."""
import struct
import sys
import zlib

N = 128


def inside_round_rect(x, y, lo, hi, r):
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def pixel(x, y):
    s = 24.0 / N
    u, v = (x + 0.5) * s, (y + 0.5) * s
    d2 = (u - 12) ** 2 + (v - 12) ** 2
    if d2 <= 3.0 ** 2:
        return (0xE5, 0x48, 0x4D, 255)
    if (6.2 - 0.9) ** 2 <= d2 <= (6.2 + 0.9) ** 2:
        return (255, 255, 255, 255)
    if inside_round_rect(u, v, 1, 23, 6):
        return (0x0D, 0x9D, 0x75, 255)
    return (0, 0, 0, 0)


def png():
    raw = bytearray()
    for y in range(N):
        raw.append(0)
        for x in range(N):
            raw += bytes(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main(path):
    image = png()
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", N, N, 0, 0, 1, 32, len(image), 6 + 16)
    with open(path, "wb") as out:
        out.write(header + entry + image)


if __name__ == "__main__":
    main(sys.argv[1])
