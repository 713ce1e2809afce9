"""The pictures of the program's res folder that the overlay dialogs load by
file name: the keyboard-shortcut hint's key caps (released and pressed), the
plus sign between two caps and the badge behind the press count.

The hint is a colour-keyed window: its white is transparent, and a picture is
alpha blended over that white. So these pictures have hard edges (each pixel
fully opaque or fully transparent) and no pure white, or their rims would show
as a pale halo or holes over the editor's dark panels.
"""
from drawing import Canvas

# A key cap: the body (the key's side, seen below the top face) and the face
# on which the hint writes the key's name: black on the released cap, near
# white on the pressed one, from 15 pixels below the cap's top and 10 to 30
# pixels in from its left edge.
CAP_W, CAP_H = 84, 56
RELEASED = {"body": (0x8A, 0x93, 0x9E), "face": (0xF4, 0xF6, 0xF8), "rim": (0xC9, 0xCF, 0xD6), "drop": 0}
PRESSED = {"body": (0x0B, 0x4A, 0xA8), "face": (0x1E, 0x7C, 0xF0), "rim": (0x5C, 0xA4, 0xFA), "drop": 4}
EDGE = (0x30, 0x36, 0x3E)

PLUS = (0xF2, 0xB1, 0x2E)
BADGE = (97, 113, 128)  # the number's own background colour in the hint
BADGE_MARK = (0xFE, 0xFE, 0xFE)


def hard(canvas):
    """Every pixel fully opaque (at least half covered) or fully transparent."""
    for row in canvas.pixels:
        for p in row:
            p[3] = 1.0 if p[3] >= 0.5 else 0.0
    return canvas


def key_cap(look):
    c = Canvas(CAP_W, CAP_H)
    drop = look["drop"]
    c.box(0, drop, CAP_W - 1, CAP_H - 1, EDGE, 9)
    c.box(1, drop + 1, CAP_W - 2, CAP_H - 2, look["body"], 8)
    face_bottom = CAP_H - 10 + drop // 2
    c.box(4, drop + 2, CAP_W - 5, face_bottom, look["rim"], 7)
    c.box(5, drop + 3, CAP_W - 6, face_bottom - 1, look["face"], 6)
    return hard(c)


def plus_sign():
    c = Canvas(30, 30)
    c.box(10, 2, 20, 28, EDGE, 2)
    c.box(2, 10, 28, 20, EDGE, 2)
    c.box(12, 4, 18, 26, PLUS, 1)
    c.box(4, 12, 26, 18, PLUS, 1)
    return hard(c)


def badge():
    """A rounded tag with a times sign; the hint writes the count from 22
    pixels in on the same colour."""
    c = Canvas(60, 40)
    c.box(0, 0, 59, 39, BADGE, 10)
    c.line(7, 14, 16, 23, 2.6, BADGE_MARK)
    c.line(16, 14, 7, 23, 2.6, BADGE_MARK)
    return hard(c)


PICTURES = {
    "jianpan_up.png": lambda: key_cap(RELEASED),
    "jianpan_down.png": lambda: key_cap(PRESSED),
    "jia.gif": plus_sign,
    "shuzi.png": badge,
}
