"""The pictures of the main bar's small windows: the lesson mode chooser's
mode icons and option marks, the screenshot viewer's slide buttons, the tip
bubble's face and link button, and the skin picker with the backgrounds it
offers the main bar.

The picker's colour swatches are BMP files. The bar's backgrounds carry the
".jpg" names the picker hands over; the framework reads a picture by its
content, so they are written as PNG data under those names.
"""
import math

from drawing import Canvas, in_circle, in_polygon, in_rounded, shade, strip

BLUE = (0x00, 0x65, 0xE2)
LIGHT_BLUE = (0x90, 0xB4, 0xE1)
GREY = (0x9A, 0xA4, 0xB0)
WHITE = (255, 255, 255)

# The picker's colours, in its order, and its ten backgrounds: a top and a
# bottom colour and the accent of the soft circles laid over them.
SKIN_COLOURS = [0x66BAEB, 0x76A8D0, 0xA138D8, 0x6EC446, 0xD08942, 0xC55C3C, 0xC13892, 0x929292]
BACKGROUNDS = [
    ((0x1C, 0x7C, 0xE8), (0x0B, 0x4F, 0xB0), WHITE),
    ((0x2A, 0xB5, 0xC8), (0x10, 0x6E, 0x8C), WHITE),
    ((0x4C, 0xAF, 0x6A), (0x23, 0x6E, 0x3C), (0xE8, 0xF8, 0xC0)),
    ((0xF0, 0x9A, 0x3C), (0xC0, 0x5A, 0x20), (0xFF, 0xE8, 0xB0)),
    ((0xE0, 0x5A, 0x6E), (0x9C, 0x25, 0x45), (0xFF, 0xD0, 0xE0)),
    ((0x8E, 0x5C, 0xD8), (0x4E, 0x2C, 0x98), (0xE0, 0xD0, 0xFF)),
    ((0x46, 0x50, 0x60), (0x20, 0x26, 0x30), (0x90, 0xB4, 0xE1)),
    ((0xF4, 0xF6, 0xFA), (0xC8, 0xD2, 0xE0), BLUE),
    ((0x3A, 0x3A, 0x3A), (0x10, 0x10, 0x10), (0xF0, 0xC0, 0x40)),
    ((0x6C, 0xC4, 0xF0), (0xE8, 0xF6, 0xFF), (0xFF, 0xFF, 0xFF)),
]


def rgb(value):
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def background(width, height, index):
    top, bottom, accent = BACKGROUNDS[index]
    c = Canvas(width, height)
    c.gradient(0, height, top, bottom)
    scale = height / 84.0
    for k, (fx, fy, fr) in enumerate([(0.12, 0.2, 0.9), (0.45, 1.1, 0.7), (0.8, 0.1, 1.1), (0.97, 0.9, 0.5)]):
        cx, cy, r = fx * width, fy * height, fr * 40 * scale
        c.circle(cx, cy, r, accent + (28 + 10 * (k % 2),))
    return c


def thumbnail(index):
    """The picker's button for a background: the picture framed."""
    c = Canvas(28, 40)
    c.paste(background(26, 38, index), 1, 1)
    for x in range(28):
        c.blend(x, 0, WHITE, 0.5)
        c.blend(x, 39, WHITE, 0.5)
    for y in range(40):
        c.blend(0, y, WHITE, 0.5)
        c.blend(27, y, WHITE, 0.5)
    return c


def swatch(colour, highlight):
    c = Canvas(22, 22, rgb(colour) + (255,))
    edge = WHITE if highlight else shade(rgb(colour), -0.25)
    width = 2 if highlight else 1
    for i in range(22):
        for j in range(width):
            for x, y in ((i, j), (i, 21 - j), (j, i), (21 - j, i)):
                c.set(x, y, tuple(int(v) for v in edge) + (255,))
    return c


def hover_frame():
    c = Canvas(12, 12)
    c.box(0, 0, 12, 12, WHITE + (70,), radius=4)
    c.fill(lambda x, y: in_rounded(0, 0, 12, 12, 4)(x, y) and not in_rounded(1.5, 1.5, 10.5, 10.5, 3)(x, y),
           WHITE + (230,))
    return c


def page_button(icon):
    def draw(c, left, state):
        if state == "hot":
            c.box(left + 1, 1, left + 25, 21, WHITE + (60,), radius=3)
        icon(c, left, WHITE if state == "hot" else (0xDD, 0xE6, 0xF2))
    return strip(26, 22, ["normal", "hot"], draw)


def picture_icon(c, left, colour):
    c.fill(lambda x, y: in_rounded(left + 5, 5, left + 21, 17, 1)(x, y)
           and not in_rounded(left + 6.5, 6.5, left + 19.5, 15.5)(x, y), colour)
    c.polygon([(left + 7, 15), (left + 11, 10), (left + 14, 13), (left + 16, 11), (left + 19, 15)], colour)
    c.circle(left + 16.5, 8.5, 1.3, colour)


def palette_icon(c, left, colour):
    c.circle(left + 13, 11, 7, colour, thickness=1.5)
    for k, tint in enumerate([(0xFF, 0x6B, 0x6B), (0xFF, 0xD1, 0x4A), (0x5C, 0xD6, 0x7A), (0x4A, 0xA8, 0xFF)]):
        a = math.pi * (0.75 + k * 0.5)
        c.circle(left + 13 + 3.6 * math.cos(a), 11 + 3.6 * math.sin(a), 1.6, tint)


def mode_icon(kind):
    """The chooser's 47 x 36 mode pictures: a pointing hand (guided), an eye
    (real scene) and a card learnt by heart (memorise, greyed as its label)."""
    c = Canvas(47, 36)
    if kind == "hand":
        c.box(15, 14, 33, 33, BLUE, radius=5)                      # palm
        c.box(20, 2, 25, 20, BLUE, radius=2.5)                     # pointing finger
        for x in (25.5, 29.5):
            c.box(x, 11, x + 4, 20, shade(BLUE, 0.15), radius=2)   # folded fingers
        c.polygon([(15, 22), (9, 16), (11, 14), (17, 18)], BLUE)   # thumb
    elif kind == "eye":
        lens = in_polygon([(3 + 41 * t / 20.0, 18 - 13 * math.sin(math.pi * t / 20.0)) for t in range(21)]
                          + [(44 - 41 * t / 20.0, 18 + 13 * math.sin(math.pi * t / 20.0)) for t in range(21)])
        c.fill(lens, BLUE)
        c.fill(lambda x, y: lens(x, y) and not in_circle(23.5, 18, 10)(x, y), BLUE)
        c.circle(23.5, 18, 9, WHITE)
        c.circle(23.5, 18, 6, BLUE)
        c.circle(21, 15.5, 2, WHITE)
    else:
        c.box(9, 4, 38, 33, GREY, radius=3)
        c.box(11, 6, 36, 31, (0xF4, 0xF6, 0xF9), radius=2)
        for y in (12, 17, 22, 27):
            c.box(14, y, 33 if y != 27 else 26, y + 1.6, GREY, radius=0.8)
    return c


def option_marks(kind):
    """Two 16 x 16 cells: not chosen and chosen; a ring or a box."""
    def draw(c, left, state):
        if kind == "radio":
            c.circle(left + 8, 8, 6.5, WHITE)
            c.circle(left + 8, 8, 6.5, LIGHT_BLUE if state == "off" else BLUE, thickness=1.4)
            if state == "on":
                c.circle(left + 8, 8, 3.3, BLUE)
        else:
            c.box(left + 1.5, 1.5, left + 14.5, 14.5, BLUE if state == "on" else WHITE, radius=2)
            if state == "off":
                c.fill(lambda x, y: in_rounded(left + 1.5, 1.5, left + 14.5, 14.5, 2)(x, y)
                       and not in_rounded(left + 2.8, 2.8, left + 13.2, 13.2, 1)(x, y), LIGHT_BLUE)
            else:
                c.line(left + 4.5, 8.2, left + 7, 10.8, 1.8, WHITE)
                c.line(left + 7, 10.8, left + 11.8, 5.2, 1.8, WHITE)
    return strip(16, 16, ["off", "on"], draw)


def slide_button(pointing_left):
    """The viewer's 18 x 22 hide and show buttons: a tab with a chevron."""
    def draw(c, left, state):
        fill = BLUE if state == "hot" else shade(BLUE, 0.2)
        c.box(left + 1, 1, left + 17, 21, fill, radius=3)
        tip, back = (left + 6, left + 11.5) if pointing_left else (left + 12, left + 6.5)
        c.line(back, 6, tip, 11, 2, WHITE)
        c.line(tip, 11, back, 16, 2, WHITE)
    return strip(18, 22, ["normal", "hot"], draw)


def link_button():
    """The tip bubble's "got it" link: 113 x 20 cells, the text is the layout's."""
    def draw(c, left, state):
        if state != "normal":
            c.box(left + 0.5, 0.5, left + 112.5, 19.5, shade(BLUE, 0.85 if state == "hot" else 0.7), radius=3)
        c.box(left + 8, 17, left + 105, 18, BLUE + ((120 if state == "normal" else 220),))
    return strip(113, 20, ["normal", "hot", "pushed"], draw)


def tip_face():
    """The tip bubble: a light panel with a blue edge and, inside the top-left
    corner the layout keeps unstretched (120 wide, 20 high), a small light
    bulb."""
    c = Canvas(170, 50)
    c.box(0, 0, 170, 50, BLUE, radius=6)
    c.box(1.2, 1.2, 168.8, 48.8, (0xF6, 0xFA, 0xFF), radius=5)
    c.box(1.2, 1.2, 168.8, 6, shade(BLUE, 0.55), radius=3)
    c.circle(12, 11.5, 4.5, (0xFF, 0xC8, 0x3C))
    c.box(10, 15.5, 14, 19, GREY, radius=1)
    return c


def about_logo():
    """The about box's logo: the product's mark (a V in a blue disc, as on the
    main bar) and its name "VESK" in strokes."""
    c = Canvas(186, 69)
    blue = BLUE + (255,)
    c.circle(34, 34.5, 26, blue)
    c.polygon([(21, 22), (34, 50), (47, 22), (40.5, 22), (34, 36.5), (27.5, 22)], WHITE + (255,))
    stroke, top, bottom = 5.5, 20, 49
    middle = (top + bottom) / 2.0
    # V
    c.line(74, top, 84, bottom, stroke, blue)
    c.line(84, bottom, 94, top, stroke, blue)
    # E
    c.line(104, top, 104, bottom, stroke, blue)
    for y, right in ((top, 121), (middle, 118), (bottom, 121)):
        c.line(104, y, right, y, stroke, blue)
    # S: two arcs and the stroke between them
    r = (bottom - top) / 4.0
    upper, lower = top + r, bottom - r
    c.circle(139, upper, r, blue, thickness=stroke, keep=lambda x, y: not (x > 139 and y > upper - r / 2))
    c.circle(139, lower, r, blue, thickness=stroke, keep=lambda x, y: not (x < 139 and y < lower + r / 2))
    # K
    c.line(160, top, 160, bottom, stroke, blue)
    c.line(161, middle + 1, 176, top, stroke, blue)
    c.line(165, middle - 2, 177, bottom, stroke, blue)
    # a thin rule under the name
    c.box(74, 58, 177, 60, LIGHT_BLUE + (255,), 1)
    return c


PICTURES = {
    "imgs/guanyu_logo.png": about_logo,
    "imgs/da_shou.png": lambda: mode_icon("hand"),
    "imgs/da_yan.png": lambda: mode_icon("eye"),
    "imgs/da_moji.png": lambda: mode_icon("card"),
    "imgs/danxuan.png": lambda: option_marks("radio"),
    "imgs/duoxuan.png": lambda: option_marks("check"),
    "imgs/yin.png": lambda: slide_button(True),
    "imgs/zhan.png": lambda: slide_button(False),
    "imgs/zhidao.png": link_button,
    "imgs/tipwnd.png": tip_face,
    "skin/skin_mouseover.png": hover_frame,
    "skin/image_btn.png": lambda: page_button(picture_icon),
    "skin/color_btn.png": lambda: page_button(palette_icon),
}
for _i in range(10):
    PICTURES["skin/%d.png" % _i] = (lambda i: lambda: thumbnail(i))(_i)
    PICTURES["main/%d.jpg" % _i] = (lambda i: lambda: background(278, 28, i))(_i)
for _i, _colour in enumerate(SKIN_COLOURS):
    PICTURES["skin/colour_%03d.bmp" % (_i + 1)] = (lambda c: lambda: swatch(c, False))(_colour)
    PICTURES["skin/colour_%03dhighlight.bmp" % (_i + 1)] = (lambda c: lambda: swatch(c, True))(_colour)
