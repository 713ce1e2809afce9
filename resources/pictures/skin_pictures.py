#!/usr/bin/env python3
"""Draws the pictures that the overlay skins load (the step bubble, the history
hint, the tip bubble, the step panel and the teacher bar) into a skin folder.

Usage: skin_pictures.py SKIN_DIR

Every picture is drawn here from a few shapes (rounded boxes, soft shadows,
lines, polygons), anti-aliased by supersampling, and written as an RGBA PNG
with the standard library only. State strips lay their states side by side
(normal, hot, pushed, disabled), as the framework cuts them.
"""
import math
import os
import struct
import sys
import zlib

BLUE = (0x00, 0x65, 0xE2)
BODY = (0xEC, 0xF4, 0xFF)
LIGHT = (0xBA, 0xD5, 0xFA)
PALE = (0xF2, 0xF7, 0xFE)
WHITE = (0xFF, 0xFF, 0xFF)
GREEN = (0x2E, 0xA0, 0x4A)
GREY = (0xA8, 0xB0, 0xBA)
DARK = (0x33, 0x3D, 0x4A)

SUB = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))


def write_png(path, w, h, pixels):
    """pixels: list of rows, each a list of (r, g, b, a)."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(w)] for _ in range(h)]

    def blend(self, x, y, rgb, alpha):
        if alpha <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        r, g, b, a = self.px[y][x]
        out = alpha + a * (1 - alpha)
        if out <= 0:
            return
        mix = [(c * alpha + d * a * (1 - alpha)) / out for c, d in zip(rgb, (r, g, b))]
        self.px[y][x] = (mix[0], mix[1], mix[2], out)

    def shape(self, inside, bbox, rgb, alpha=1.0):
        x0, y0, x1, y1 = (int(math.floor(v)) for v in bbox)
        for y in range(max(0, y0), min(self.h, y1 + 1)):
            for x in range(max(0, x0), min(self.w, x1 + 1)):
                cover = sum(1 for sx, sy in SUB if inside(x + sx, y + sy)) / 4.0
                self.blend(x, y, rgb, cover * alpha)

    def box(self, l, t, r, b, rgb, radius=0, alpha=1.0):
        self.shape(lambda x, y: in_round_box(x, y, l, t, r, b, radius), (l, t, r, b), rgb, alpha)

    def shadow(self, l, t, r, b, radius, spread, strength=0.35):
        for y in range(max(0, t - spread), min(self.h, b + spread)):
            for x in range(max(0, l - spread), min(self.w, r + spread)):
                d = box_distance(x + 0.5, y + 0.5, l, t, r, b, radius)
                if 0 < d < spread:
                    fade = 1 - d / spread
                    self.blend(x, y, DARK, strength * fade * fade)

    def line(self, x0, y0, x1, y1, width, rgb):
        half = width / 2.0
        bbox = (min(x0, x1) - width, min(y0, y1) - width, max(x0, x1) + width, max(y0, y1) + width)
        self.shape(lambda x, y: segment_distance(x, y, x0, y0, x1, y1) <= half, bbox, rgb)

    def polygon(self, points, rgb, alpha=1.0):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape(lambda x, y: in_polygon(x, y, points), (min(xs), min(ys), max(xs), max(ys)), rgb, alpha)

    def circle(self, cx, cy, radius, rgb, thickness=None, keep=lambda x, y: True):
        """A disc, or a ring of the thickness; keep(x, y) limits it to an arc."""
        if thickness is None:
            inside = lambda x, y: math.hypot(x - cx, y - cy) <= radius and keep(x, y)
        else:
            inside = lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) <= thickness / 2.0 and keep(x, y)
        pad = radius + (thickness or 0)
        self.shape(inside, (cx - pad, cy - pad, cx + pad, cy + pad), rgb)

    def save(self, path):
        rows = [[(round(r), round(g), round(b), round(a * 255)) for r, g, b, a in row] for row in self.px]
        write_png(path, self.w, self.h, rows)


def box_distance(x, y, l, t, r, b, radius):
    """Distance from the point to a rounded box (0 inside)."""
    cx = min(max(x, l + radius), r - radius)
    cy = min(max(y, t + radius), b - radius)
    return max(0.0, math.hypot(x - cx, y - cy) - radius)


def in_round_box(x, y, l, t, r, b, radius):
    return l <= x <= r and t <= y <= b and box_distance(x, y, l, t, r, b, radius) <= 0


def segment_distance(x, y, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy
    k = 0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
    return math.hypot(x - (x0 + k * dx), y - (y0 + k * dy))


def in_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def shade(rgb, k):
    """Lighter (k > 0) or darker (k < 0) by the fraction k."""
    if k >= 0:
        return tuple(c + (255 - c) * k for c in rgb)
    return tuple(c * (1 + k) for c in rgb)


# --- the step bubble and the history hint -----------------------------------

# Box of each bubble background (396 x 131) and the corner its leader line
# leaves from, toward the same corner of the picture. The boxes match the
# root insets the bubble sets for each direction.
BUBBLE_BOXES = {
    0: ((48, 16, 348, 115), None),
    1: ((83, 10, 386, 107), ("left", "bottom")),
    2: ((83, 16, 386, 115), ("left", "top")),
    3: ((10, 16, 313, 115), ("right", "top")),
    4: ((10, 10, 313, 107), ("right", "bottom")),
}


def bubble_background(direction):
    c = Canvas(396, 131)
    (l, t, r, b), leader = BUBBLE_BOXES[direction]
    c.shadow(l, t, r, b, 4, 8)
    if leader:
        bx = l if leader[0] == "left" else r
        by = t if leader[1] == "top" else b
        px = 1 if leader[0] == "left" else 395
        py = 1 if leader[1] == "top" else 130
        c.line(bx, by, px, py, 2.5, BLUE)
        c.circle(px, py, 3, BLUE)
    c.box(l, t, r, b, BODY, 4)
    c.box(l, t, r, t + 28, BLUE, 4)
    c.box(l, t + 20, r, t + 28, BLUE)
    return c


def history_hint_face():
    c = Canvas(174, 42)
    c.box(0, 2, 157, 40, BODY, 5)
    c.polygon([(156, 12), (173, 21), (156, 30)], BLUE)
    c.box(0, 2, 6, 40, BLUE, 3)
    return c


def speaker():
    c = Canvas(18, 15)
    c.polygon([(1, 5), (5, 5), (10, 1), (10, 14), (5, 10), (1, 10)], WHITE)
    right = lambda x, y: x > 11
    c.circle(10, 7.5, 3.5, WHITE, 1.4, right)
    c.circle(10, 7.5, 6.5, WHITE, 1.4, right)
    return c


def bottom_strip():
    c = Canvas(304, 34)
    c.box(0, 0, 304, 34, shade(LIGHT, 0.45), 4)
    c.line(0, 0.5, 304, 0.5, 1, LIGHT)
    return c


def state_strip(cell_w, cell_h, states, draw):
    """A strip of states; draw(canvas, x0, state) paints one cell."""
    c = Canvas(cell_w * len(states), cell_h)
    for i, state in enumerate(states):
        draw(c, i * cell_w, state)
    return c


STATE_SHADE = {"normal": 0.0, "hot": 0.18, "pushed": -0.18, "disabled": None}


def state_colour(rgb, state):
    k = STATE_SHADE[state]
    return shade(GREY, 0.3) if k is None else shade(rgb, k)


def plain_button(w, h, rgb, states, radius=3):
    def draw(c, x0, state):
        c.box(x0, 0, x0 + w, h, state_colour(rgb, state), radius)
    return state_strip(w, h, states, draw)


def icon_button(w, h, rgb, states, icon, radius=3):
    """A button face with an icon; icon(canvas, x0, w, h, colour) paints it."""
    def draw(c, x0, state):
        face = state_colour(rgb, state)
        c.box(x0, 0, x0 + w, h, face, radius)
        icon(c, x0, w, h, WHITE if rgb != PALE else shade(BLUE, 0))
    return state_strip(w, h, states, draw)


def close_icon(c, x0, w, h, colour):
    m = 7
    c.line(x0 + m, m, x0 + w - m, h - m, 1.8, colour)
    c.line(x0 + w - m, m, x0 + m, h - m, 1.8, colour)


def back_icon(c, x0, w, h, colour):
    """A ring open on its lower left, the arrow head at the open end."""
    cx, cy = x0 + w / 2.0 + 2, h / 2.0 + 1
    c.circle(cx, cy, 6, colour, 2, lambda x, y: not (x < cx and y > cy))
    c.polygon([(cx - 10, cy), (cx - 2, cy), (cx - 6, cy + 5)], colour)


def check_icon(c, x0, w, h, colour):
    c.line(x0 + w * 0.28, h * 0.52, x0 + w * 0.45, h * 0.72, 2.2, colour)
    c.line(x0 + w * 0.45, h * 0.72, x0 + w * 0.74, h * 0.3, 2.2, colour)


def key_icon(c, x0, w, h, colour):
    c.circle(x0 + w * 0.34, h / 2.0, 4, colour, 1.8)
    c.line(x0 + w * 0.34 + 4, h / 2.0, x0 + w * 0.8, h / 2.0, 1.8, colour)
    c.line(x0 + w * 0.72, h / 2.0, x0 + w * 0.72, h / 2.0 + 4, 1.8, colour)


def chevron(up):
    def icon(c, x0, w, h, colour):
        mid, top, bottom = x0 + w / 2.0, h * 0.38, h * 0.62
        a, b = (bottom, top) if up else (top, bottom)
        c.line(mid - 5, a, mid, b, 2, colour)
        c.line(mid, b, mid + 5, a, 2, colour)
    return icon


def play_icon(c, x0, w, h, colour):
    c.polygon([(x0 + w * 0.38, h * 0.25), (x0 + w * 0.72, h / 2.0), (x0 + w * 0.38, h * 0.75)], colour)


def pause_icon(c, x0, w, h, colour):
    c.box(x0 + w * 0.33, h * 0.27, x0 + w * 0.45, h * 0.73, colour)
    c.box(x0 + w * 0.55, h * 0.27, x0 + w * 0.67, h * 0.73, colour)


def replay_icon(c, x0, w, h, colour):
    cx, cy = x0 + w / 2.0, h / 2.0
    c.circle(cx, cy, 5.5, colour, 1.8)
    c.polygon([(cx + 2, cy - 9), (cx + 7, cy - 5.5), (cx + 2, cy - 2)], colour)


def skip_icon(c, x0, w, h, colour):
    c.polygon([(x0 + w * 0.3, h * 0.28), (x0 + w * 0.6, h / 2.0), (x0 + w * 0.3, h * 0.72)], colour)
    c.box(x0 + w * 0.62, h * 0.28, x0 + w * 0.71, h * 0.72, colour)


def pencil_underline(w, h, states):
    def draw(c, x0, state):
        colour = {"normal": BLUE, "hot": shade(BLUE, 0.3), "pushed": shade(BLUE, -0.3)}[state]
        c.line(x0 + 3, h - 4, x0 + 9, h - 10, 2, colour)
        c.line(x0 + 3, h - 1.5, x0 + w - 3, h - 1.5, 1, colour)
    return state_strip(w, h, states, draw)


def panel_shadow():
    """The panel's shadow: 10 pixels of soft shadow around an 11-pixel-cornered box."""
    c = Canvas(32, 32)
    c.shadow(10, 10, 22, 22, 1, 10, 0.3)
    return c


def pictures():
    three = ["normal", "hot", "pushed"]
    four = ["normal", "hot", "pushed", "disabled"]
    two = ["normal", "hot"]
    out = {}
    for d in range(5):
        out["imgs/linetip/%d.png" % d] = bubble_background(d)
    out["imgs/linetip/lsbz.png"] = history_hint_face()
    out["imgs/laba.png"] = speaker()
    out["imgs/tibg.png"] = bottom_strip()
    out["imgs/queren.png"] = plain_button(53, 24, BLUE, two)
    out["imgs/bai.png"] = plain_button(31, 28, (0xF0, 0x8C, 0x1E), three)
    out["imgs/sysbtn/close.png"] = icon_button(23, 23, BLUE, three, close_icon)
    out["imgs/bianji.png"] = pencil_underline(42, 18, three)
    out["imgs/xiayibu.png"] = plain_button(29, 23, BLUE, three)
    out["imgs/fhbz.png"] = icon_button(26, 24, shade(BLUE, 0.25), four, back_icon)
    # The step panel and the teacher bar.
    out["imgs/shouqi.png"] = icon_button(28, 24, BLUE, two, chevron(True), radius=0)
    out["imgs/zhankai.png"] = icon_button(28, 24, BLUE, two, chevron(False), radius=0)
    out["imgs/dagou.png"] = icon_button(25, 22, GREEN, four, check_icon)
    out["imgs/wancheng.png"] = plain_button(87, 26, GREEN, two)
    out["imgs/yaoshi.png"] = icon_button(25, 22, BLUE, four, key_icon)
    out["imgs/main/yinying.png"] = panel_shadow()
    out["imgs/xbchongbo.png"] = icon_button(25, 22, BLUE, four, replay_icon)
    out["imgs/xbbofang.png"] = icon_button(25, 22, BLUE, four, play_icon)
    out["imgs/xbzanting.png"] = icon_button(25, 22, BLUE, four, pause_icon)
    out["imgs/xbtiaoguo.png"] = icon_button(25, 22, BLUE, three, skip_icon)
    return out


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: skin_pictures.py SKIN_DIR\n")
        return 2
    for name, canvas in pictures().items():
        canvas.save(os.path.join(argv[1], *name.split("/")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
