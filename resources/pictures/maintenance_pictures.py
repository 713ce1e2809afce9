"""The maintenance programs' pictures (setup, uninstall and update skins) and
their icons. Buttons are three-state strips (normal, hot, pushed side by side);
their captions are the layouts' texts, not part of the pictures."""
from drawing import Canvas, in_circle, shade

BLUE = (0x11, 0x75, 0xF1)
DARK_BLUE = (0x00, 0x65, 0xE2)
WHITE = (255, 255, 255)
GREY = (0x99, 0x99, 0x99)
GREEN = (0x2B, 0xB6, 0x73)
ORANGE = (0xF5, 0x9A, 0x23)


def button_strip(width, height, colour, radius=4, outline=None, disabled=False):
    """Normal, hot and pushed faces of a button side by side, and a grey
    disabled face after them when asked."""
    faces = [shade(colour, k) for k in (0, 0.15, -0.15)] + ([(0xC4, 0xC9, 0xD1)] if disabled else [])
    canvas = Canvas(width * len(faces), height)
    for i, face in enumerate(faces):
        if outline:
            canvas.box(i * width, 0, i * width + width, height, outline, radius)
            canvas.box(i * width + 1, 1, i * width + width - 1, height - 1, face, radius - 1)
        else:
            canvas.box(i * width, 0, i * width + width, height, face, radius)
    return canvas


def system_button(width, height, glyph, hot_colour):
    """The caption buttons: a white glyph, a tinted face when hot or pushed."""
    canvas = Canvas(width * 3, height)
    for i in range(3):
        left = i * width
        if i:
            canvas.box(left, 0, left + width, height, shade(hot_colour, 0 if i == 1 else -0.2) + (220,), 3)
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
    canvas.box(0, 0, 15, 15, BLUE if selected else (0xB8, 0xC4, 0xD6), 3)
    if selected:
        canvas.line(3.5, 7.5, 6.5, 10.5, 1.8, WHITE)
        canvas.line(6.5, 10.5, 11.5, 4.5, 1.8, WHITE)
    else:
        canvas.box(1, 1, 14, 14, WHITE, 2)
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
    canvas.box(0, 0, 20, 6, colour, 3)
    return canvas


def shadow():
    """The window shadow: 32 by 32, soft towards the edges, the middle empty."""
    canvas = Canvas(32, 32)
    for y in range(32):
        for x in range(32):
            edge = min(x, y, 31 - x, 31 - y)
            if edge < 11:
                canvas.set(x, y, (0, 0, 0, int(60 * (edge / 11.0) ** 2)))
    return canvas


def logo(width=50, height=17):
    canvas = Canvas(width, height)
    canvas.box(0, 0, height, height, WHITE, 4)
    canvas.line(4, 4, 8.5, 13, 2, BLUE)
    canvas.line(8.5, 13, 13, 4, 2, BLUE)
    for i in range(3):  # three bars: a small sign of lessons in steps
        canvas.box(height + 4 + i * 10, 12 - 3 * i, height + 11 + i * 10, 15, WHITE, 1.5)
    return canvas


def backdrop(width, height, band, colour, ring_colour):
    """A window background: a coloured band on top with rings, white below."""
    canvas = Canvas(width, height, WHITE + (255,))
    canvas.gradient(0, band, colour, shade(colour, 0.2))
    for cx, cy, r in ((width * 0.82, band * 0.25, band * 0.55), (width * 0.12, band * 0.95, band * 0.35)):
        canvas.fill(in_circle(cx, cy, r - 7, thickness=14), ring_colour, (cx - r, max(0, cy - r), cx + r, band - 1))
    return canvas


def success_badge():
    canvas = Canvas(217, 54)
    canvas.circle(27, 27, 24, WHITE)
    canvas.circle(27, 27, 20, GREEN)
    canvas.line(17, 27, 24, 34, 4, WHITE)
    canvas.line(24, 34, 37, 19, 4, WHITE)
    for i, length in enumerate((150, 120, 90)):  # lines standing for the words of success
        canvas.box(62, 10 + i * 14, 62 + length, 18 + i * 14, WHITE + (230 - 50 * i,), 4)
    return canvas


def dot():
    canvas = Canvas(9, 9)
    canvas.circle(4.5, 4.5, 3, (0x33, 0x33, 0x33))
    return canvas


PICTURES = {
    "imgs/main/yinying.png": shadow,
    "imgs/logo.png": logo,
    "imgs/sysbtn/close.png": lambda: system_button(25, 27, "close", (0xE8, 0x48, 0x48)),
    "imgs/sysbtn/min.png": lambda: system_button(25, 27, "min", shade(BLUE, 0.25)),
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

# The icons of the installed tree, by their place below the program folder: the
# data folder's (项目1) and the lesson files' (项目3), the product's in the
# uninstall entry (kitelib), and the installer's and the uninstaller's own.
PAYLOAD_ICONS = {
    "ICON/项目1.ico": (0xFF, 0xC8, 0x3D),
    "ICON/项目3.ico": (0x8E, 0x5B, 0xE8),
    "res/kitelib.ico": (0x2E, 0xC4, 0xE6),
    "res/VXInstaller.ico": ICON_COLOURS["setup"],
    "UnInstall/Res/VXUnInstaller.ico": ICON_COLOURS["uninstall"],
}


def icon_image(size, accent):
    canvas = Canvas(size, size)
    canvas.box(0, 0, size, size, BLUE, size / 5.0)
    s = size / 32.0
    canvas.line(8 * s, 9 * s, 16 * s, 24 * s, 3.2 * s, WHITE)
    canvas.line(16 * s, 24 * s, 24 * s, 9 * s, 3.2 * s, WHITE)
    canvas.circle(25 * s, 25 * s, 5.5 * s, accent)
    return canvas
