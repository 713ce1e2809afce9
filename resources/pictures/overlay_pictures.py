"""The overlay windows' pictures: the step bubble, the history hint, the tip
bubble, the step panel and the teacher bar (skin Player)."""
import math

from drawing import Canvas, shade, strip

BLUE = (0x00, 0x65, 0xE2)
BODY = (0xEC, 0xF4, 0xFF)
LIGHT = (0xBA, 0xD5, 0xFA)
PALE = (0xF2, 0xF7, 0xFE)
WHITE = (0xFF, 0xFF, 0xFF)
GREEN = (0x2E, 0xA0, 0x4A)
GREY = (0xA8, 0xB0, 0xBA)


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


STATE_SHADE = {"normal": 0.0, "hot": 0.18, "pushed": -0.18, "disabled": None}


def state_colour(rgb, state):
    k = STATE_SHADE[state]
    return shade(GREY, 0.3) if k is None else shade(rgb, k)


def plain_button(w, h, rgb, states, radius=3):
    def draw(c, x0, state):
        c.box(x0, 0, x0 + w, h, state_colour(rgb, state), radius)
    return strip(w, h, states, draw)


def icon_button(w, h, rgb, states, icon, radius=3):
    """A button face with an icon; icon(canvas, x0, w, h, colour) paints it."""
    def draw(c, x0, state):
        face = state_colour(rgb, state)
        c.box(x0, 0, x0 + w, h, face, radius)
        icon(c, x0, w, h, WHITE if rgb != PALE else shade(BLUE, 0))
    return strip(w, h, states, draw)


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
    return strip(w, h, states, draw)


def busy_frames(frames=10, size=51):
    """The reference picture's busy animation: a ring of dots whose bright dot
    moves one place a frame, the frames side by side."""
    c = Canvas(size * frames, size)
    centre = size / 2.0
    for frame in range(frames):
        for dot in range(frames):
            angle = 2 * math.pi * dot / frames - math.pi / 2
            age = (frame - dot) % frames  # 0: the bright dot, older dots fade
            colour = BLUE + (int(225 * (1 - age / float(frames)) ** 1.5) + 30,)
            c.circle(frame * size + centre + 17 * math.cos(angle), centre + 17 * math.sin(angle), 4, colour)
    return c


def panel_shadow():
    """The panel's shadow: 10 pixels of soft shadow around an 11-pixel-cornered box."""
    c = Canvas(32, 32)
    c.shadow(10, 10, 22, 22, 1, 10, 0.3)
    return c


THREE = ["normal", "hot", "pushed"]
FOUR = ["normal", "hot", "pushed", "disabled"]
TWO = ["normal", "hot"]

PICTURES = {
    "imgs/linetip/lsbz.png": history_hint_face,
    "imgs/laba.png": speaker,
    "imgs/tibg.png": bottom_strip,
    "imgs/queren.png": lambda: plain_button(53, 24, BLUE, TWO),
    "imgs/bai.png": lambda: plain_button(31, 28, (0xF0, 0x8C, 0x1E), THREE),
    "imgs/sysbtn/close.png": lambda: icon_button(23, 23, BLUE, THREE, close_icon),
    "imgs/bianji.png": lambda: pencil_underline(42, 18, THREE),
    "imgs/xiayibu.png": lambda: plain_button(29, 23, BLUE, THREE),
    "imgs/fhbz.png": lambda: icon_button(26, 24, shade(BLUE, 0.25), FOUR, back_icon),
    # The step panel and the teacher bar.
    "imgs/shouqi.png": lambda: icon_button(28, 24, BLUE, TWO, chevron(True), radius=0),
    "imgs/zhankai.png": lambda: icon_button(28, 24, BLUE, TWO, chevron(False), radius=0),
    "imgs/dagou.png": lambda: icon_button(25, 22, GREEN, FOUR, check_icon),
    "imgs/wancheng.png": lambda: plain_button(87, 26, GREEN, TWO),
    "imgs/yaoshi.png": lambda: icon_button(25, 22, BLUE, FOUR, key_icon),
    "imgs/main/yinying.png": panel_shadow,
    "imgs/dot_ani.png": busy_frames,
    "imgs/xbchongbo.png": lambda: icon_button(25, 22, BLUE, FOUR, replay_icon),
    "imgs/xbbofang.png": lambda: icon_button(25, 22, BLUE, FOUR, play_icon),
    "imgs/xbzanting.png": lambda: icon_button(25, 22, BLUE, FOUR, pause_icon),
    "imgs/xbtiaoguo.png": lambda: icon_button(25, 22, BLUE, THREE, skip_icon),
}
for direction in range(5):
    PICTURES["imgs/linetip/%d.png" % direction] = (lambda d: lambda: bubble_background(d))(direction)
