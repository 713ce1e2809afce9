#!/usr/bin/env python3
"""Draws the main bar's skin pictures (our own, simple flat drawings); the
other windows' pictures are skin_pictures.py's.

    bar_pictures.py OUTPUT_FOLDER

Writes PNG files under OUTPUT_FOLDER with the names the layouts use
("imgs/go.png", ...). Button pictures are horizontal strips of equal cells, one
per state (normal, hot, pushed, disabled), as the framework's state images
expect. Only the standard library is used.
"""
import os
import struct
import sys
import zlib


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [list(colour) for _ in range(width * height)]

    def blend(self, x, y, colour, coverage=1.0):
        if not (0 <= x < self.width and 0 <= y < self.height) or coverage <= 0:
            return
        r, g, b, a = colour
        a = a / 255.0 * min(coverage, 1.0)
        p = self.pixels[y * self.width + x]
        out_a = a + p[3] / 255.0 * (1 - a)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = int(round((c * a + p[i] * (p[3] / 255.0) * (1 - a)) / out_a))
        p[3] = int(round(out_a * 255))

    def shape(self, x0, y0, x1, y1, inside, colour):
        """Paints the pixels of the box whose centre the predicate holds, 4x4 supersampled."""
        for y in range(max(0, int(y0)), min(self.height, int(y1) + 1)):
            for x in range(max(0, int(x0)), min(self.width, int(x1) + 1)):
                hits = sum(inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4))
                self.blend(x, y, colour, hits / 16.0)

    def round_rect(self, x0, y0, x1, y1, radius, colour):
        def inside(px, py):
            if not (x0 <= px <= x1 and y0 <= py <= y1):
                return False
            cx = min(max(px, x0 + radius), x1 - radius)
            cy = min(max(py, y0 + radius), y1 - radius)
            return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2
        self.shape(x0, y0, x1, y1, inside, colour)

    def circle(self, cx, cy, radius, colour, ring=0):
        def inside(px, py):
            d = (px - cx) ** 2 + (py - cy) ** 2
            return d <= radius ** 2 and (ring == 0 or d >= (radius - ring) ** 2)
        self.shape(cx - radius, cy - radius, cx + radius, cy + radius, inside, colour)

    def polygon(self, points, colour):
        def inside(px, py):
            result = False
            for i in range(len(points)):
                (ax, ay), (bx, by) = points[i], points[i - 1]
                if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
                    result = not result
            return result
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.shape(min(xs), min(ys), max(xs), max(ys), inside, colour)

    def line(self, ax, ay, bx, by, width, colour):
        def inside(px, py):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / float(dx * dx + dy * dy or 1)))
            return (px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2 <= (width / 2.0) ** 2
        self.shape(min(ax, bx) - width, min(ay, by) - width, max(ax, bx) + width, max(ay, by) + width,
                   inside, colour)

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.blend(left + x, top + y, other.pixels[y * other.width + x])

    def png(self):
        raw = b"".join(b"\0" + bytes(c for p in self.pixels[y * self.width:(y + 1) * self.width] for c in p)
                       for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


BLUE = (0, 101, 226, 255)
BLUE_HOT = (42, 128, 240, 255)
BLUE_PUSHED = (0, 78, 180, 255)
GREY = (170, 178, 189, 255)
WHITE = (255, 255, 255, 255)
INK = (70, 86, 104, 255)

# Background of a state cell: normal, hot, pushed, disabled.
STATE_BACKGROUNDS = [None, (0, 101, 226, 40), (0, 101, 226, 80), None]


def strip(width, height, states, draw, filled=False):
    """A strip of `states` cells; draw(canvas, state) paints one cell."""
    result = Canvas(width * states, height)
    for state in range(states):
        cell = Canvas(width, height)
        if filled:
            colour = [BLUE, BLUE_HOT, BLUE_PUSHED, GREY][state]
            cell.round_rect(0, 0, width - 1, height - 1, min(width, height) / 2.0 - 1, colour)
        elif STATE_BACKGROUNDS[state]:
            cell.round_rect(0, 0, width - 1, height - 1, 4, STATE_BACKGROUNDS[state])
        draw(cell, state)
        result.paste(cell, state * width, 0)
    return result


def ink(state):
    return GREY if state == 3 else INK


def draw_menu(c, s):
    for y in (12, 18, 24):
        c.line(10, y, 23, y, 2, ink(s))


def draw_go(c, s):
    c.polygon([(18, 7), (18, 20), (30, 13.5)], WHITE)


def draw_pause(c, s):
    c.circle(17, 17, 14, BLUE if s != 2 else BLUE_PUSHED)
    c.line(13.5, 11, 13.5, 23, 3, WHITE)
    c.line(20.5, 11, 20.5, 23, 3, WHITE)


def draw_mode(kind):
    def draw(c, s):
        colour = ink(s)
        if kind == "moji":      # magic wand
            c.line(7, 20, 17, 10, 2.5, colour)
            c.polygon([(19, 4), (20.5, 7.5), (24, 8), (21, 10), (22, 14), (19, 11.5), (16, 14), (17, 10),
                       (14, 8), (17.5, 7.5)], colour)
        elif kind == "shoushi":  # pointing hand
            c.round_rect(11, 4, 15, 16, 2, colour)
            c.round_rect(8, 12, 21, 23, 4, colour)
        elif kind == "yanjing":  # eye
            c.circle(13.5, 13.5, 9, colour, ring=2)
            c.circle(13.5, 13.5, 3.5, colour)
        elif kind == "wen":      # question mark
            c.circle(13.5, 13.5, 11, colour, ring=2)
            c.line(10.5, 10, 13.5, 7.5, 2, colour)
            c.line(13.5, 7.5, 16.5, 10, 2, colour)
            c.line(16.5, 10, 13.5, 14.5, 2, colour)
            c.circle(13.5, 19, 1.5, colour)
        elif kind == "huamai":   # speaker
            c.polygon([(6, 11), (10, 11), (15, 6), (15, 21), (10, 16), (6, 16)], colour)
            c.circle(15, 13.5, 8, colour, ring=2)
        elif kind == "jiahao":   # plus
            c.line(13.5, 7, 13.5, 20, 2.5, colour)
            c.line(7, 13.5, 20, 13.5, 2.5, colour)
    return draw


def draw_logo(c, s):
    colour = BLUE if s == 0 else BLUE_HOT
    c.circle(11, 11.5, 9, colour)
    c.polygon([(7, 7), (11, 17), (15, 7)], WHITE)
    for i, x in enumerate(range(24, 64, 10)):   # four letter-like bars
        c.round_rect(x, 6, x + 6, 17, 2, colour)


def draw_min(c, s):
    c.line(7, 15, 16, 15, 2, ink(s))


def draw_close(c, s):
    colour = (224, 64, 64, 255) if s in (1, 2) else ink(s)
    c.line(7, 7, 16, 16, 2, colour)
    c.line(16, 7, 7, 16, 2, colour)


def progress(width, height, colour):
    c = Canvas(width, height)
    c.round_rect(0, 6, width - 1, height - 7, 4, colour)
    return c


def shadow(size=32, depth=10):
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            edge = min(x, y, size - 1 - x, size - 1 - y)
            if edge < depth:
                c.blend(x, y, (0, 0, 0, int(60 * (edge + 1) / depth)))
    return c


def scrollbar():
    c = Canvas(16, 16)
    c.round_rect(4, 0, 11, 15, 3, GREY)
    return c


def arrow(width, height, up):
    c = Canvas(width, height)
    mid = width / 2.0
    if up:
        c.polygon([(mid, 2), (mid + 22, 40), (mid + 8, 40), (mid + 8, height - 4), (mid - 8, height - 4),
                   (mid - 8, 40), (mid - 22, 40)], (230, 60, 40, 255))
    else:
        c.polygon([(mid - 8, 4), (mid + 8, 4), (mid + 8, height - 42), (mid + 22, height - 42), (mid, height - 2),
                   (mid - 22, height - 42), (mid - 8, height - 42)], (230, 60, 40, 255))
    return c


def veil():
    return Canvas(8, 8, (0, 0, 0, 102))


def caption_plate():
    c = Canvas(265, 35)
    c.round_rect(0, 0, 264, 34, 6, (224, 224, 224, 255))
    return c


PICTURES = {
    "imgs/jiantou.png": lambda: arrow(52, 144, False),
    "imgs/jiantou_up.png": lambda: arrow(124, 133, True),
    "imgs/heise.png": veil,
    "imgs/shijing.png": caption_plate,
    "imgs/caidan.png": lambda: strip(33, 37, 3, draw_menu),
    "imgs/go.png": lambda: strip(48, 27, 4, draw_go, filled=True),
    "imgs/pause.png": lambda: strip(35, 35, 3, draw_pause),
    "imgs/logo.png": lambda: strip(68, 23, 2, draw_logo),
    "imgs/sysbtn/min_small.png": lambda: strip(23, 23, 3, draw_min),
    "imgs/jdt1.png": lambda: progress(797, 37, (214, 228, 245, 255)),
    "imgs/jdt2.png": lambda: progress(797, 37, BLUE),
    "imgs/scrollbar.png": scrollbar,
}
for mode in ("moji", "shoushi", "yanjing", "wen", "huamai", "jiahao"):
    PICTURES["imgs/%s.png" % mode] = (lambda m: lambda: strip(27, 27, 3, draw_mode(m)))(mode)


def main():
    out = sys.argv[1]
    for name, make in sorted(PICTURES.items()):
        path = os.path.join(out, *name.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = make().png()
        # Rewrite only on change, so the build stays quiet.
        if not os.path.exists(path) or open(path, "rb").read() != data:
            with open(path, "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
