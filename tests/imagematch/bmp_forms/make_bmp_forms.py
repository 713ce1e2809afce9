#!/usr/bin/env python3
"""Writes the template pictures of the BMP form tests into a folder.

Three truth pictures (PPM) with colours every form can hold exactly, and each
as BMP files the way ImageMagick's `convert` writes them: 1, 4 and 8 bits with
a palette, RLE8, 16 bits 5-5-5 and 5-6-5 with bit fields, 24 and 32 bits, with
OS/2 (BITMAPCOREHEADER), v3, and v5 headers. The forms ImageMagick does not
write (RLE4, a v4 header, top-down rows, 16 bits without bit fields, bit
fields after a v3 header) are derived here from its files or encoded here.

forms.txt lists one file a line: "<bmp> <truth ppm> <what>".

Usage: make_bmp_forms.py <output folder>
"""
import os
import random
import struct
import subprocess
import sys


def rep(value, bits):
    """A channel of `bits` bits widened to 8 by repeating its bits."""
    out, have = 0, 0
    while have < 8:
        out = (out << bits) | value
        have += bits
    return out >> (have - 8)


def exact(bits):
    """8-bit channel values that survive a 16-bit file: ImageMagick keeps the
    top of value x (2^bits - 1) / 255, a reader repeats the bits."""
    top = (1 << bits) - 1
    return [rep(k, bits) for k in range(top + 1) if rep(k, bits) * top // 255 == k]


# Red and blue: 5 bits in both 16-bit forms; green: 5 bits in one, 6 in the other.
FIVE = exact(5)
GREEN = sorted(set(exact(5)) & set(exact(6)))


def picture(width, height, colours, seed):
    """Rows of colour indices with runs (for RLE's repeat mode) and noise
    (for its absolute mode)."""
    rng = random.Random(seed)
    rows = []
    for _ in range(height):
        row = []
        while len(row) < width:
            if rng.random() < 0.5:
                row += [rng.randrange(len(colours))] * rng.randrange(2, 9)
            else:
                row += [rng.randrange(len(colours)) for _ in range(rng.randrange(1, 7))]
        rows.append(row[:width])
    return rows


def palette(count, seed):
    rng = random.Random(seed)
    seen = set()
    while len(seen) < count:
        seen.add((rng.choice(FIVE), rng.choice(GREEN), rng.choice(FIVE)))
    return sorted(seen)


def write_ppm(path, rows, colours):
    height, width = len(rows), len(rows[0])
    data = bytearray()
    for row in rows:
        for i in row:
            data += bytes(colours[i])
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(data))


def convert(folder, source, *args):
    subprocess.run(["convert", os.path.join(folder, source)] + list(args), check=True, cwd=folder)


def read(path):
    with open(path, "rb") as f:
        return bytearray(f.read())


def write(path, data):
    with open(path, "wb") as f:
        f.write(bytes(data))


def u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def i32(data, at):
    return struct.unpack_from("<i", data, at)[0]


def top_down(bmp):
    """The same picture with its rows stored top row first (negative height)."""
    offset, width, height, bpp = u32(bmp, 10), i32(bmp, 18), i32(bmp, 22), struct.unpack_from("<H", bmp, 28)[0]
    assert u32(bmp, 30) in (0, 3) and height > 0
    stride = (width * bpp + 31) // 32 * 4
    rows = [bmp[offset + r * stride: offset + (r + 1) * stride] for r in range(height)]
    out = bmp[:offset]
    struct.pack_into("<i", out, 22, -height)
    for row in reversed(rows):
        out += row
    return out


def v5_to_v4(bmp):
    """A v5 file with its header cut to the 108 bytes of a v4 header."""
    assert u32(bmp, 14) == 124
    out = bmp[:14 + 108] + bmp[14 + 124:]
    struct.pack_into("<I", out, 14, 108)
    struct.pack_into("<I", out, 10, u32(bmp, 10) - 16)
    struct.pack_into("<I", out, 2, len(out))
    return out


def v5_to_v3(bmp, bitfields):
    """A 16-bit v5 file rewritten with a v3 header: its masks after the header
    (bitfields) or none at all (plain 5-5-5)."""
    assert u32(bmp, 14) == 124 and u32(bmp, 30) == 3
    masks = bmp[54:66]
    pixels = bmp[u32(bmp, 10):]
    header = bmp[14:54]
    struct.pack_into("<I", header, 0, 40)
    struct.pack_into("<I", header, 16, 3 if bitfields else 0)
    body = header + (masks if bitfields else b"") + pixels
    out = bytearray(b"BM") + struct.pack("<IHHI", 14 + len(body), 0, 0, 14 + len(body) - len(pixels)) + body
    return out


def rle4(rows, colours):
    """A bottom-up RLE4 file: repeat runs for runs of one index, absolute runs
    between them, an end of line per row and the end-of-bitmap mark."""
    height, width = len(rows), len(rows[0])
    data = bytearray()
    for row in reversed(rows):
        x = 0
        while x < width:
            run = 1
            while x + run < width and run < 255 and row[x + run] == row[x]:
                run += 1
            if run >= 3:
                data += bytes([run, (row[x] << 4) | row[x]])
                x += run
                continue
            start = x
            while x < width and x - start < 255:
                ahead = 1
                while x + ahead < width and ahead < 3 and row[x + ahead] == row[x]:
                    ahead += 1
                if ahead >= 3:
                    break
                x += 1
            count = x - start
            if count < 3:  # absolute runs hold at least three pixels
                for i in range(start, x):
                    data += bytes([1, row[i] << 4])
                continue
            packed = bytearray()
            for i in range(start, x, 2):
                packed.append((row[i] << 4) | (row[i + 1] if i + 1 < x else 0))
            if len(packed) % 2:
                packed.append(0)
            data += bytes([0, count]) + packed
        data += b"\x00\x00"
    data += b"\x00\x01"
    table = b"".join(bytes([b, g, r, 0]) for (r, g, b) in colours) + b"\x00" * 4 * (16 - len(colours))
    offset = 14 + 40 + len(table)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 2, len(data), 2835, 2835, 16, 0)
    return bytearray(b"BM") + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + header + table + data


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    many_colours = palette(40, 1)
    sixteen_colours = palette(16, 2)
    two_colours = [(0x10, 0x18, 0x21), (0xef, 0xe7, 0xde)]
    many = picture(37, 23, many_colours, 3)
    sixteen = picture(29, 17, sixteen_colours, 4)
    two = picture(35, 13, two_colours, 5)
    write_ppm(os.path.join(folder, "many.ppm"), many, many_colours)
    write_ppm(os.path.join(folder, "sixteen.ppm"), sixteen, sixteen_colours)
    write_ppm(os.path.join(folder, "two.ppm"), two, two_colours)

    forms = [
        ("v3_24.bmp", "many.ppm", "BMP3:v3_24.bmp", "24 bits, v3 header"),
        ("v5_24.bmp", "many.ppm", "BMP:v5_24.bmp", "24 bits, v5 header"),
        ("os2_24.bmp", "many.ppm", "BMP2:os2_24.bmp", "24 bits, OS/2 header"),
        ("v3_32.bmp", "many.ppm", "-alpha set -define bmp3:alpha=true BMP3:v3_32.bmp", "32 bits, v3 header"),
        ("v5_32_bitfields.bmp", "many.ppm", "-alpha set BMP:v5_32_bitfields.bmp", "32 bits, bit fields, v5 header"),
        ("v5_16_565.bmp", "many.ppm", "-define bmp:subtype=RGB565 BMP:v5_16_565.bmp", "16 bits 5-6-5, v5 header"),
        ("v5_16_555.bmp", "many.ppm", "-define bmp:subtype=RGB555 BMP:v5_16_555.bmp", "16 bits 5-5-5, v5 header"),
        ("v3_8.bmp", "many.ppm", "-type Palette -compress None BMP3:v3_8.bmp", "8 bits, palette, v3 header"),
        ("v3_rle8.bmp", "many.ppm", "-type Palette -compress RLE BMP3:v3_rle8.bmp", "8 bits, RLE8, v3 header"),
        ("os2_8.bmp", "many.ppm", "-type Palette BMP2:os2_8.bmp", "8 bits, palette, OS/2 header"),
        ("v3_4.bmp", "sixteen.ppm", "-type Palette -compress None BMP3:v3_4.bmp", "4 bits, palette, v3 header"),
        ("os2_4.bmp", "sixteen.ppm", "-type Palette BMP2:os2_4.bmp", "4 bits, palette, OS/2 header"),
        ("v3_1.bmp", "two.ppm", "-type Palette -compress None BMP3:v3_1.bmp", "1 bit, palette, v3 header"),
        ("os2_1.bmp", "two.ppm", "-type Palette BMP2:os2_1.bmp", "1 bit, palette, OS/2 header"),
    ]
    lines = []
    for name, truth, args, what in forms:
        convert(folder, truth, *args.split())
        lines.append((name, truth, what))

    def derive(name, truth, what, data):
        write(os.path.join(folder, name), data)
        lines.append((name, truth, what))

    derive("v4_24.bmp", "many.ppm", "24 bits, v4 header", v5_to_v4(read(os.path.join(folder, "v5_24.bmp"))))
    derive("v3_24_topdown.bmp", "many.ppm", "24 bits, top-down", top_down(read(os.path.join(folder, "v3_24.bmp"))))
    derive("v3_8_topdown.bmp", "many.ppm", "8 bits, top-down", top_down(read(os.path.join(folder, "v3_8.bmp"))))
    derive("v3_1_topdown.bmp", "two.ppm", "1 bit, top-down", top_down(read(os.path.join(folder, "v3_1.bmp"))))
    derive("v5_32_topdown.bmp", "many.ppm", "32 bits, bit fields, top-down",
           top_down(read(os.path.join(folder, "v5_32_bitfields.bmp"))))
    derive("v3_16_555.bmp", "many.ppm", "16 bits 5-5-5 without bit fields, v3 header",
           v5_to_v3(read(os.path.join(folder, "v5_16_555.bmp")), False))
    derive("v3_16_565_bitfields.bmp", "many.ppm", "16 bits 5-6-5, bit fields after a v3 header",
           v5_to_v3(read(os.path.join(folder, "v5_16_565.bmp")), True))
    derive("v3_rle4.bmp", "sixteen.ppm", "4 bits, RLE4, v3 header", rle4(sixteen, sixteen_colours))

    with open(os.path.join(folder, "forms.txt"), "w") as f:
        for name, truth, what in lines:
            f.write("%s %s %s\n" % (name, truth, what))


if __name__ == "__main__":
    main()
