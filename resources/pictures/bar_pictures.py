"""The main bar's pictures (skin Player): flat drawings of our own. Button
pictures are strips of equal cells, one per state (normal, hot, pushed,
disabled)."""
from drawing import Canvas

BLUE = (0, 101, 226, 255)
BLUE_HOT = (42, 128, 240, 255)
BLUE_PUSHED = (0, 78, 180, 255)
GREY = (170, 178, 189, 255)
WHITE = (255, 255, 255, 255)
INK = (70, 86, 104, 255)

# Background of a state cell: normal, hot, pushed, disabled.
STATE_BACKGROUNDS = [None, (0, 101, 226, 40), (0, 101, 226, 80), None]


def cell_strip(width, height, states, draw, filled=False):
    """A strip of `states` cells; draw(canvas, state) paints one cell."""
    result = Canvas(width * states, height)
    for state in range(states):
        cell = Canvas(width, height)
        if filled:
            colour = [BLUE, BLUE_HOT, BLUE_PUSHED, GREY][state]
            cell.box(0, 0, width - 1, height - 1, colour, min(width, height) / 2.0 - 1)
        elif STATE_BACKGROUNDS[state]:
            cell.box(0, 0, width - 1, height - 1, STATE_BACKGROUNDS[state], 4)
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
            c.box(11, 4, 15, 16, colour, 2)
            c.box(8, 12, 21, 23, colour, 4)
        elif kind == "yanjing":  # eye
            c.circle(13.5, 13.5, 8, colour, thickness=2)
            c.circle(13.5, 13.5, 3.5, colour)
        elif kind == "wen":      # question mark
            c.circle(13.5, 13.5, 10, colour, thickness=2)
            c.line(10.5, 10, 13.5, 7.5, 2, colour)
            c.line(13.5, 7.5, 16.5, 10, 2, colour)
            c.line(16.5, 10, 13.5, 14.5, 2, colour)
            c.circle(13.5, 19, 1.5, colour)
        elif kind == "huamai":   # speaker
            c.polygon([(6, 11), (10, 11), (15, 6), (15, 21), (10, 16), (6, 16)], colour)
            c.circle(15, 13.5, 7, colour, thickness=2)
        elif kind == "jiahao":   # plus
            c.line(13.5, 7, 13.5, 20, 2.5, colour)
            c.line(7, 13.5, 20, 13.5, 2.5, colour)
    return draw


def draw_logo(c, s):
    colour = BLUE if s == 0 else BLUE_HOT
    c.circle(11, 11.5, 9, colour)
    c.polygon([(7, 7), (11, 17), (15, 7)], WHITE)
    for i, x in enumerate(range(24, 64, 10)):   # four letter-like bars
        c.box(x, 6, x + 6, 17, colour, 2)


def draw_min(c, s):
    c.line(7, 15, 16, 15, 2, ink(s))


def draw_close(c, s):
    colour = (224, 64, 64, 255) if s in (1, 2) else ink(s)
    c.line(7, 7, 16, 16, 2, colour)
    c.line(16, 7, 7, 16, 2, colour)


def progress(width, height, colour):
    c = Canvas(width, height)
    c.box(0, 6, width - 1, height - 7, colour, 4)
    return c


def scrollbar():
    c = Canvas(16, 16)
    c.box(4, 0, 11, 15, GREY, 3)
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
    c.box(0, 0, 264, 34, (224, 224, 224, 255), 6)
    return c


def menu_check():
    """The tick of the voice menu's chosen item."""
    c = Canvas(12, 12)
    c.line(1.5, 6.5, 4.5, 9.5, 2, BLUE)
    c.line(4.5, 9.5, 10.5, 2.5, 2, BLUE)
    return c


PICTURES = {
    "imgs/menu/check.png": menu_check,
    "imgs/jiantou.png": lambda: arrow(52, 144, False),
    "imgs/jiantou_up.png": lambda: arrow(124, 133, True),
    "imgs/heise.png": veil,
    "imgs/shijing.png": caption_plate,
    "imgs/caidan.png": lambda: cell_strip(33, 37, 3, draw_menu),
    "imgs/go.png": lambda: cell_strip(48, 27, 4, draw_go, filled=True),
    "imgs/pause.png": lambda: cell_strip(35, 35, 3, draw_pause),
    "imgs/logo.png": lambda: cell_strip(68, 23, 2, draw_logo),
    "imgs/sysbtn/min_small.png": lambda: cell_strip(23, 23, 3, draw_min),
    "imgs/jdt1.png": lambda: progress(797, 37, (214, 228, 245, 255)),
    "imgs/jdt2.png": lambda: progress(797, 37, BLUE),
    "imgs/scrollbar.png": scrollbar,
}
for mode in ("moji", "shoushi", "yanjing", "wen", "huamai", "jiahao"):
    PICTURES["imgs/%s.png" % mode] = (lambda m: lambda: cell_strip(27, 27, 3, draw_mode(m)))(mode)
