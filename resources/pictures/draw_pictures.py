#!/usr/bin/env python3
"""Draws the pictures of the maintenance programs' skins and their icons.

    draw_pictures.py --set setup|uninstall|update --output DIR
    draw_pictures.py --icon NAME --output FILE.ico

Every picture is drawn here from simple shapes (rounded panels, lines, circles,
soft shadows), so the skins carry pictures of our own and no binary lies in
the repository. Buttons are three-state strips (normal, hot, pushed side by
side); their captions are the layouts' texts, not part of the pictures.
Standard library only: PNG through zlib, icons as 32-bit DIBs.
"""
import argparse
import math
import os
import struct
import zlib

BLUE = (0x11, 0x75, 0xF1)
DARK_BLUE = (0x00, 0x65, 0xE2)
WHITE = (255, 255, 255)
GREY = (0x99, 0x99, 0x99)
GREEN = (0x2B, 0xB6, 0x73)
ORANGE = (0xF5, 0x9A, 0x23)


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [list(fill) for _ in range(width * height)]

    def blend(self, x, y, colour, alpha):
        """Lays colour over the pixel with the coverage alpha (0..1)."""
        if not (0 <= x < self.width and 0 <= y < self.height) or alpha <= 0:
            return
        a = alpha * (colour[3] / 255.0 if len(colour) > 3 else 1.0)
        p = self.pixels[y * self.width + x]
        base_a = p[3] / 255.0
        out_a = a + base_a * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = int(round((colour[i] * a + p[i] * base_a * (1 - a)) / out_a))
        p[3] = int(round(out_a * 255))

    def shape(self, left, top, right, bottom, inside, colour):
        """Fills the pixels of the box by the coverage of inside(x, y), 4x4 samples."""
        for y in range(max(0, int(top)), min(self.height, int(math.ceil(bottom)))):
            for x in range(max(0, int(left)), min(self.width, int(math.ceil(right)))):
                hits = sum(1 for sy in range(4) for sx in range(4)
                           if inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4))
                if hits:
                    self.blend(x, y, colour, hits / 16.0)

    def rounded(self, left, top, right, bottom, radius, colour):
        def inside(px, py):
            cx = min(max(px, left + radius), right - radius)
            cy = min(max(py, top + radius), bottom - radius)
            return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2 and left <= px <= right and top <= py <= bottom
        self.shape(left, top, right, bottom, inside, colour)

    def circle(self, cx, cy, r, colour):
        self.shape(cx - r, cy - r, cx + r, cy + r, lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        def inside(px, py):
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / float(dx * dx + dy * dy or 1)))
            return (px - x0 - t * dx) ** 2 + (py - y0 - t * dy) ** 2 <= (width / 2.0) ** 2
        pad = width
        self.shape(min(x0, x1) - pad, min(y0, y1) - pad, max(x0, x1) + pad, max(y0, y1) + pad, inside, colour)

    def gradient(self, top, bottom, colour_top, colour_bottom):
        for y in range(top, bottom):
            t = (y - top) / float(max(1, bottom - top - 1))
            c = tuple(int(colour_top[i] + (colour_bottom[i] - colour_top[i]) * t) for i in range(3))
            for x in range(self.width):
                self.blend(x, y, c, 1.0)

    def png(self):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for x in range(self.width):
                raw.extend(self.pixels[y * self.width + x])

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def shade(colour, factor):
    """Lighter (factor > 1) or darker (factor < 1)."""
    if factor >= 1:
        return tuple(int(c + (255 - c) * (factor - 1)) for c in colour)
    return tuple(int(c * factor) for c in colour)


def button_strip(width, height, colour, radius=4, outline=None, disabled=False):
    """Normal, hot and pushed faces of a button side by side, and a grey
    disabled face after them when asked."""
    faces = [shade(colour, f) for f in (1.0, 1.15, 0.85)] + ([(0xC4, 0xC9, 0xD1)] if disabled else [])
    canvas = Canvas(width * len(faces), height)
    for i, face in enumerate(faces):
        factor = 1.0
        if outline:
            canvas.rounded(i * width, 0, i * width + width, height, radius, shade(outline, factor))
            canvas.rounded(i * width + 1, 1, i * width + width - 1, height - 1, radius - 1, face)
        else:
            canvas.rounded(i * width, 0, i * width + width, height, radius, face)
    return canvas


def system_button(width, height, glyph, hot_colour):
    """The caption buttons: a white glyph, a tinted face when hot or pushed."""
    canvas = Canvas(width * 3, height)
    for i in range(3):
        left = i * width
        if i:
            canvas.rounded(left, 0, left + width, height, 3, shade(hot_colour, 1.0 if i == 1 else 0.8) + (220,))
        cx, cy = left + width / 2.0, height / 2.0
        if glyph == "close":
            canvas.line(cx - 5, cy - 5, cx + 5, cy + 5, 1.8, WHITE)
            canvas.line(cx - 5, cy + 5, cx + 5, cy - 5, 1.8, WHITE)
        else:
            canvas.line(cx - 6, cy + 1, cx + 6, cy + 1, 1.8, WHITE)
    return canvas


def grey_system_button(width, height):
    canvas = Canvas(width * 3, height)
    for i in range(3):
        cx, cy = i * width + width / 2.0, height / 2.0
        canvas.line(cx - 6, cy + 1, cx + 6, cy + 1, 1.8, GREY)
    return canvas


def check_box(selected):
    canvas = Canvas(15, 15)
    canvas.rounded(0, 0, 15, 15, 3, BLUE if selected else (0xB8, 0xC4, 0xD6))
    if selected:
        canvas.line(3.5, 7.5, 6.5, 10.5, 1.8, WHITE)
        canvas.line(6.5, 10.5, 11.5, 4.5, 1.8, WHITE)
    else:
        canvas.rounded(1, 1, 14, 14, 2, WHITE)
    return canvas


def radio(selected):
    canvas = Canvas(15, 15)
    canvas.circle(7.5, 7.5, 7.5, BLUE if selected else (0xB8, 0xC4, 0xD6))
    canvas.circle(7.5, 7.5, 6.3, WHITE)
    if selected:
        canvas.circle(7.5, 7.5, 3.5, BLUE)
    return canvas


def arrow(up):
    canvas = Canvas(10, 6)
    if up:
        canvas.line(1, 5, 5, 1, 1.5, GREY)
        canvas.line(5, 1, 9, 5, 1.5, GREY)
    else:
        canvas.line(1, 1, 5, 5, 1.5, GREY)
        canvas.line(5, 5, 9, 1, 1.5, GREY)
    return canvas


def warning_sign():
    canvas = Canvas(36, 36)
    canvas.circle(18, 18, 17, ORANGE)
    canvas.line(18, 9, 18, 21, 3.5, WHITE)
    canvas.circle(18, 27, 2.2, WHITE)
    return canvas


def rail(colour):
    canvas = Canvas(20, 6)
    canvas.rounded(0, 0, 20, 6, 3, colour)
    return canvas


def shadow():
    """The window shadow: 32 by 32, soft towards the edges, the middle empty."""
    canvas = Canvas(32, 32)
    for y in range(32):
        for x in range(32):
            edge = min(x, y, 31 - x, 31 - y)
            if edge < 11:
                canvas.pixels[y * 32 + x] = [0, 0, 0, int(60 * (edge / 11.0) ** 2)]
    return canvas


def logo(width=50, height=17):
    canvas = Canvas(width, height)
    canvas.rounded(0, 0, height, height, 4, WHITE)
    canvas.line(4, 4, 8.5, 13, 2, BLUE)
    canvas.line(8.5, 13, 13, 4, 2, BLUE)
    for i in range(3):  # three bars: a small sign of lessons in steps
        canvas.rounded(height + 4 + i * 10, 12 - 3 * i, height + 11 + i * 10, 15, 1.5, WHITE)
    return canvas


def backdrop(width, height, band, colour, ring_colour):
    """A window background: a coloured band on top with rings, white below."""
    canvas = Canvas(width, height, WHITE + (255,))
    canvas.gradient(0, band, colour, shade(colour, 1.2))
    for cx, cy, r in ((width * 0.82, band * 0.25, band * 0.55), (width * 0.12, band * 0.95, band * 0.35)):
        canvas.shape(cx - r, max(0, cy - r), cx + r, min(band, cy + r),
                     lambda px, py, cx=cx, cy=cy, r=r: (r - 14) ** 2 <= (px - cx) ** 2 + (py - cy) ** 2 <= r * r,
                     ring_colour)
    return canvas


def success_badge():
    canvas = Canvas(217, 54)
    canvas.circle(27, 27, 24, WHITE)
    canvas.circle(27, 27, 20, GREEN)
    canvas.line(17, 27, 24, 34, 4, WHITE)
    canvas.line(24, 34, 37, 19, 4, WHITE)
    for i, length in enumerate((150, 120, 90)):  # lines standing for the words of success
        canvas.rounded(62, 10 + i * 14, 62 + length, 18 + i * 14, 4, WHITE + (230 - 50 * i,))
    return canvas


def dot():
    canvas = Canvas(9, 9)
    canvas.circle(4.5, 4.5, 3, (0x33, 0x33, 0x33))
    return canvas


PICTURES = {
    "imgs/main/yinying.png": shadow,
    "imgs/logo.png": logo,
    "imgs/sysbtn/close.png": lambda: system_button(25, 27, "close", (0xE8, 0x48, 0x48)),
    "imgs/sysbtn/min.png": lambda: system_button(25, 27, "min", shade(BLUE, 1.25)),
    "imgs/sysbtn/min_gray.png": lambda: grey_system_button(25, 27),
    "imgs/queding.png": lambda: button_strip(70, 25, DARK_BLUE),
    "imgs/queding2.png": lambda: button_strip(90, 40, DARK_BLUE, 6),
    "imgs/quxiao.png": lambda: button_strip(70, 25, (0xF2, 0xF4, 0xF7), outline=(0xC8, 0xCE, 0xD8)),
    "imgs/quxiao2.png": lambda: button_strip(90, 40, (0xF2, 0xF4, 0xF7), 6, outline=(0xC8, 0xCE, 0xD8)),
    "imgs/ljaz_btn.png": lambda: button_strip(70, 25, GREEN),
    "imgs/xczs_btn.png": lambda: button_strip(70, 25, (0xF2, 0xF4, 0xF7), outline=(0xC8, 0xCE, 0xD8)),
    "imgs/az_btn.png": lambda: button_strip(200, 50, ORANGE, 25, disabled=True),
    "imgs/liulan.png": lambda: button_strip(90, 40, (0xF2, 0xF4, 0xF7), 4, outline=(0xC8, 0xCE, 0xD8)),
    "imgs/ty_btn.png": lambda: button_strip(140, 45, ORANGE, 22),
    "imgs/wcaz_btn.png": lambda: button_strip(140, 45, WHITE, 22, outline=BLUE),
    "imgs/duoxuan_n.png": lambda: check_box(False),
    "imgs/duoxuan_s.png": lambda: check_box(True),
    "imgs/danxuan_n.png": lambda: radio(False),
    "imgs/danxuan_s.png": lambda: radio(True),
    "imgs/upArr.png": lambda: arrow(True),
    "imgs/downArr.png": lambda: arrow(False),
    "imgs/gth.png": warning_sign,
    "imgs/jdt1.png": lambda: rail((0xE3, 0xEA, 0xF4)),
    "imgs/jdt2.png": lambda: rail(DARK_BLUE),
    "imgs/main/bg1.png": lambda: backdrop(580, 400, 270, BLUE, WHITE + (40,)),
    "imgs/main/bg2.png": lambda: backdrop(580, 400, 270, (0x13, 0x9C, 0xE8), WHITE + (40,)),
    "imgs/successful.png": success_badge,
    "imgs/faxian.png": lambda: backdrop(580, 400, 150, BLUE, WHITE + (40,)),
    "imgs/heidian.png": dot,
}

SETS = {
    "setup": ["imgs/main/yinying.png", "imgs/logo.png", "imgs/sysbtn/close.png", "imgs/sysbtn/min.png",
              "imgs/queding.png", "imgs/queding2.png", "imgs/quxiao.png", "imgs/ljaz_btn.png", "imgs/xczs_btn.png",
              "imgs/az_btn.png", "imgs/liulan.png", "imgs/ty_btn.png", "imgs/wcaz_btn.png", "imgs/duoxuan_n.png",
              "imgs/duoxuan_s.png", "imgs/danxuan_n.png", "imgs/danxuan_s.png", "imgs/upArr.png", "imgs/downArr.png",
              "imgs/gth.png", "imgs/jdt1.png", "imgs/jdt2.png", "imgs/main/bg1.png", "imgs/main/bg2.png",
              "imgs/successful.png"],
    "uninstall": ["imgs/sysbtn/close.png", "imgs/sysbtn/min.png", "imgs/sysbtn/min_gray.png", "imgs/queding.png",
                  "imgs/queding2.png", "imgs/quxiao.png", "imgs/quxiao2.png", "imgs/gth.png", "imgs/jdt1.png",
                  "imgs/jdt2.png", "imgs/duoxuan_n.png", "imgs/duoxuan_s.png", "imgs/logo.png",
                  "imgs/main/yinying.png"],
    "update": ["imgs/main/yinying.png", "imgs/sysbtn/close.png", "imgs/sysbtn/min.png", "imgs/faxian.png",
               "imgs/heidian.png", "imgs/jdt1.png", "imgs/jdt2.png"],
}

ICON_COLOURS = {"setup": ORANGE, "uninstall": (0xE8, 0x48, 0x48), "update": GREEN}


def icon_image(size, accent):
    canvas = Canvas(size, size)
    canvas.rounded(0, 0, size, size, size / 5.0, BLUE)
    s = size / 32.0
    canvas.line(8 * s, 9 * s, 16 * s, 24 * s, 3.2 * s, WHITE)
    canvas.line(16 * s, 24 * s, 24 * s, 9 * s, 3.2 * s, WHITE)
    canvas.circle(25 * s, 25 * s, 5.5 * s, accent)
    return canvas


def ico(images):
    """An icon file of 32-bit DIB images (with their AND masks)."""
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for canvas in images:
        n = canvas.width
        header = struct.pack("<IiiHHIIiiII", 40, n, n * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        xor = bytearray()
        for y in range(n - 1, -1, -1):
            for x in range(n):
                r, g, b, a = canvas.pixels[y * n + x]
                xor.extend((b, g, r, a))
        mask_row = ((n + 31) // 32) * 4
        blob = header + bytes(xor) + bytes(mask_row * n)
        entries += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + entries + blobs


def write(path, data):
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--set", choices=sorted(SETS))
    parser.add_argument("--icon", choices=sorted(ICON_COLOURS))
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    if args.icon:
        write(args.output, ico([icon_image(n, ICON_COLOURS[args.icon]) for n in (16, 32, 48)]))
    elif args.set:
        for name in SETS[args.set]:
            write(os.path.join(args.output, name), PICTURES[name]().png())
    else:
        parser.error("--set or --icon is needed")


if __name__ == "__main__":
    main()
