#!/usr/bin/env python3
"""Draws the pictures of the slide player (cyplay.xml) and the voice-prompt
editor (addvoicewnd.xml) into a skin folder.

The pictures are plain shapes, drawn here so that the skin needs no picture
files of anyone else's: button strips (normal, hot, pushed, disabled side by
side), the tab pictures, the close box strip, the window shadow and the two
mode badges. Usage: make_skin_pictures.py <skin folder>
"""
import math
import os
import struct
import sys
import zlib

SAMPLES = 4  # per axis: shapes are drawn with 16 samples per pixel


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def fill(self, inside, colour, x0=0, y0=0, x1=None, y1=None):
        """Blends colour (r, g, b, a) over the pixels by the shape's coverage."""
        x1 = self.width if x1 is None else x1
        y1 = self.height if y1 is None else y1
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = sum(inside(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES)
                           for i in range(SAMPLES) for j in range(SAMPLES))
                if hits:
                    self.blend(x, y, colour, hits / (SAMPLES * SAMPLES))

    def blend(self, x, y, colour, coverage):
        r, g, b, a = colour
        a = a / 255.0 * coverage
        dr, dg, db, da = self.pixels[y][x]
        da = da / 255.0
        out = a + da * (1 - a)
        if out == 0:
            return
        mix = lambda s, d: round((s * a + d * da * (1 - a)) / out)
        self.pixels[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), round(out * 255))

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        rows = b"".join(b"\0" + bytes(c for p in row for c in p) for row in self.pixels)
        chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
            f.write(chunk(b"IEND", b""))


# --- shapes: functions of a point ---------------------------------------------------------

def rounded_rect(left, top, right, bottom, radius):
    def inside(x, y):
        if not (left <= x <= right and top <= y <= bottom):
            return False
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def segment(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (width / 2) ** 2
    return inside


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def shifted(shape, dx):
    return lambda x, y: shape(x - dx, y)


WHITE = (255, 255, 255, 255)
BLUE = (0, 101, 226, 255)


def strip(cell_width, height, cells, draw):
    """A picture of cells side by side; draw(picture, left, state) paints one."""
    picture = Picture(cell_width * len(cells), height)
    for index, state in enumerate(cells):
        draw(picture, index * cell_width, state)
    return picture


# --- the player's pictures ---------------------------------------------------------------

def window_button(glyph):
    backgrounds = {"normal": None, "hot": (255, 255, 255, 50), "pushed": (0, 0, 0, 40), "disabled": None}

    def draw(p, left, state):
        if backgrounds[state]:
            p.fill(shifted(rounded_rect(1, 1, 29, 25, 3), left), backgrounds[state], left, 0, left + 30, 26)
        colour = (255, 255, 255, 120 if state == "disabled" else 255)
        for shape in glyph:
            p.fill(shifted(shape, left), colour, left, 0, left + 30, 26)
    return strip(30, 26, ["normal", "hot", "pushed", "disabled"], draw)


def pager_button(pointing_left):
    fills = {"normal": (0, 101, 226, 255), "hot": (42, 128, 240, 255), "pushed": (0, 80, 180, 255),
             "disabled": (200, 200, 200, 255)}

    def draw(p, left, state):
        p.fill(shifted(circle(33, 21.5, 16), left), fills[state], left, 0, left + 66, 43)
        tip, back = (26, 40) if pointing_left else (40, 26)
        for y0, y1 in ((21.5, 13.5), (21.5, 29.5)):
            p.fill(shifted(segment(tip, y0, back, y1, 3.2), left), WHITE, left, 0, left + 66, 43)
    return strip(66, 43, ["normal", "hot", "pushed", "disabled"], draw)


def panel_button(pointing_left):
    fills = {"normal": (197, 197, 197, 255), "hot": (0, 101, 226, 255), "pushed": (0, 80, 180, 255),
             "disabled": (220, 220, 220, 255)}

    def draw(p, left, state):
        p.fill(shifted(rounded_rect(0, 0, 14, 60, 3), left), fills[state], left, 0, left + 14, 60)
        tip, back = (4.5, 9.5) if pointing_left else (9.5, 4.5)
        for y0, y1 in ((30, 24), (30, 36)):
            p.fill(shifted(segment(tip, y0, back, y1, 2), left), WHITE, left, 0, left + 14, 60)
    return strip(14, 60, ["normal", "hot", "pushed", "disabled"], draw)


def wide_button(colour, hot_colour):
    def draw(p, left, state):
        p.fill(shifted(rounded_rect(0, 0, 181, 50, 25), left), hot_colour if state == "hot" else colour,
               left, 0, left + 181, 50)
    return strip(181, 50, ["normal", "hot", "pushed", "disabled"], draw)


def tab_picture(fill, border):
    p = Picture(40, 28)
    p.fill(rounded_rect(0, 0, 40, 32, 4), border)
    p.fill(rounded_rect(1, 1, 39, 32, 3.5), fill)
    return p


def close_strip():
    def draw(p, left, state):
        if state == "hot":
            p.fill(shifted(circle(9, 9, 8), left), (232, 17, 35, 255), left, 0, left + 18, 18)
        elif state == "pushed":
            p.fill(shifted(circle(9, 9, 8), left), (160, 10, 25, 255), left, 0, left + 18, 18)
        colour = (90, 90, 90, 255) if state == "normal" else WHITE
        for shape in (segment(5.5, 5.5, 12.5, 12.5, 1.6), segment(12.5, 5.5, 5.5, 12.5, 1.6)):
            p.fill(shifted(shape, left), colour, left, 0, left + 18, 18)
    return strip(18, 18, ["normal", "hot", "pushed"], draw)


def new_tab():
    p = Picture(30, 26)
    for shape in (segment(15, 7, 15, 19, 2), segment(9, 13, 21, 13, 2)):
        p.fill(shape, WHITE)
    return p


def shadow():
    """Dark at the window's edge, fading outwards over the 10-pixel border."""
    size, border = 32, 10
    p = Picture(size, size)
    for y in range(size):
        for x in range(size):
            distance = max(border - min(x, y, size - 1 - x, size - 1 - y), 0)
            p.pixels[y][x] = (0, 0, 0, round(60 * (1 - distance / border) ** 2))
    return p


def progress_fore():
    p = Picture(12, 12)
    p.fill(rounded_rect(0, 0, 12, 12, 3), BLUE)
    return p


def badge(fill, glyph):
    p = Picture(20, 19)
    p.fill(rounded_rect(0, 0, 20, 19, 4), fill)
    for shape in glyph:
        p.fill(shape, WHITE)
    return p


def main(skin):
    pictures = {
        "imgs/main/yinying.png": shadow(),
        "imgs/tabbar/btn_close.png": close_strip(),
        "imgs/tabbar/tabbtn_normal.png": tab_picture((226, 236, 250, 255), (160, 190, 230, 255)),
        "imgs/tabbar/tabbtn_hover.png": tab_picture((240, 246, 255, 255), (160, 190, 230, 255)),
        "imgs/tabbar/tabbtn_pushed.png": tab_picture((255, 255, 255, 255), (255, 255, 255, 255)),
        "imgs/tabbar/newtab.png": new_tab(),
        "imgs/player/btn_min.png": window_button([segment(10, 13, 20, 13, 1.6)]),
        "imgs/player/btn_max.png": window_button([
            segment(10, 8, 20, 8, 1.6), segment(10, 18, 20, 18, 1.6),
            segment(10, 8, 10, 18, 1.6), segment(20, 8, 20, 18, 1.6)]),
        "imgs/player/btn_restore.png": window_button([
            segment(10, 10, 18, 10, 1.4), segment(10, 18, 18, 18, 1.4),
            segment(10, 10, 10, 18, 1.4), segment(18, 10, 18, 18, 1.4),
            segment(12, 7, 21, 7, 1.4), segment(21, 7, 21, 15, 1.4)]),
        "imgs/player/btn_close.png": window_button([segment(10, 8, 20, 18, 1.8), segment(20, 8, 10, 18, 1.8)]),
        "imgs/player/btn_pre.png": pager_button(True),
        "imgs/player/btn_next.png": pager_button(False),
        "imgs/player/btn_yincang.png": panel_button(True),
        "imgs/player/btn_xianshi.png": panel_button(False),
        "imgs/player/btn_yindao.png": wide_button((231, 134, 8, 255), (240, 154, 48, 255)),
        "imgs/player/btn_again.png": wide_button((0, 101, 226, 255), (42, 128, 240, 255)),
        "imgs/voice/progress_fore.png": progress_fore(),
        "Player/imgs/qian.png": badge((231, 134, 8, 255), [polygon([(7, 5), (7, 14), (15, 9.5)])]),
        "Player/imgs/hou.png": badge((46, 170, 90, 255), [segment(5, 10, 8.5, 13.5, 2.2),
                                                          segment(8.5, 13.5, 15, 6, 2.2)]),
    }
    for name, picture in pictures.items():
        picture.save(os.path.join(skin, *name.split("/")))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_skin_pictures.py <skin folder>")
    main(sys.argv[1])
