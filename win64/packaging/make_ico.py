#!/usr/bin/env python3
"""Writes MAINICON's .ico from the two XPM images: 4-bit (16-colour) bitmaps,
32x32 and 16x16, fully opaque. Usage: make_ico.py OUT.ico IN.xpm..."""

import re
import struct
import sys


def read_xpm(path):
    strings = re.findall(r'"([^"]*)"', open(path, encoding="ascii").read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1 : 1 + colours]:
        key, value = line[:per_pixel], line[per_pixel:].split()
        palette[key] = value[value.index("c") + 1]
    rows = strings[1 + colours : 1 + colours + height]
    pixels = [[row[x : x + per_pixel] for x in range(0, width * per_pixel, per_pixel)] for row in rows]
    return width, height, palette, pixels


def bitmap(width, height, palette, pixels):
    keys = sorted(palette)
    if len(keys) > 16:
        raise SystemExit("an icon image has more than 16 colours")
    index = {key: i for i, key in enumerate(keys)}
    quads = b"".join(
        bytes((int(palette[k][5:7], 16), int(palette[k][3:5], 16), int(palette[k][1:3], 16), 0)) for k in keys
    )
    quads += b"\0" * (64 - len(quads))
    xor_stride = ((width * 4 + 31) // 32) * 4
    and_stride = ((width + 31) // 32) * 4
    xor = b""
    for row in reversed(pixels):  # bottom-up
        nibbles = [index[p] for p in row]
        packed = bytes((nibbles[i] << 4) | (nibbles[i + 1] if i + 1 < width else 0) for i in range(0, width, 2))
        xor += packed + b"\0" * (xor_stride - len(packed))
    mask = b"\0" * (and_stride * height)  # opaque everywhere
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    return header + quads + xor + mask


def main():
    out, sources = sys.argv[1], sys.argv[2:]
    images = [read_xpm(path) for path in sources]
    images.sort(key=lambda image: -image[0])
    blobs = [bitmap(*image) for image in images]
    data = struct.pack("<HHH", 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for (width, height, _, _), blob in zip(images, blobs):
        data += struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    with open(out, "wb") as file:
        file.write(data + b"".join(blobs))


if __name__ == "__main__":
    main()
