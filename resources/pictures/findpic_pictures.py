"""The pictures of the program's own in findpic\\ beside Lumora.exe: the
slide player's pages, and the marks the canvas drag finds Photoshop's rulers
by. The slide player's pages:
the cover of the slides after the lesson, the closing page of the slides
before it and the summary page after it. The player lays its last-page button
("进入引导学习", "再练一遍") over the closing and summary pages, a little below
the middle, so the drawings leave that band free. 4:3, the shape of the
player's page in its restored window.
"""
import math

from bar_pictures import BLUE, INK, WHITE
from drawing import Canvas, in_circle, in_polygon

WIDTH, HEIGHT = 800, 600
LIGHT_BLUE = (214, 228, 247, 255)
ORANGE = (231, 134, 8, 255)
GREEN = (46, 170, 90, 255)
GREY = (196, 206, 220, 255)


def rectangle(canvas, left, top, right, bottom, colour):
    """An axis-aligned box on whole pixels: no sampling needed."""
    for y in range(max(0, top), min(canvas.height, bottom)):
        for x in range(max(0, left), min(canvas.width, right)):
            canvas.blend(x, y, colour)


def page(band_colour):
    """A light page with a coloured band on top carrying the product's mark
    and a thin band at the foot."""
    c = Canvas(WIDTH, HEIGHT, (246, 249, 255, 255))
    c.gradient(260, HEIGHT, (246, 249, 255), (226, 235, 248))
    rectangle(c, 0, 0, WIDTH, 80, band_colour)
    rectangle(c, 0, HEIGHT - 12, WIDTH, HEIGHT, band_colour)
    c.circle(48, 40, 22, WHITE)
    c.fill(in_polygon([(37, 29), (48, 55), (59, 29), (53.5, 29), (48, 42), (42.5, 29)]), band_colour, (32, 24, 64, 58))
    for i, length in enumerate((140, 90)):  # the title and its subtitle, as bars
        c.box(86, 26 + i * 18, 86 + length, 35 + i * 18, WHITE + (230 - 90 * i,), 4.5)
    return c


def cover():
    """The cover of the slides after the lesson: a page of notes with a tick."""
    c = page(BLUE)
    c.shadow(240, 140, 560, 500, 14, 16, 0.25)
    c.box(240, 140, 560, 500, WHITE, 14)
    rectangle(c, 256, 156, 544, 165, LIGHT_BLUE)
    for i in range(6):
        y = 200 + i * 46
        c.circle(280, y + 5, 7, BLUE if i < 5 else GREY)
        c.box(300, y, 300 + (210 if i % 2 == 0 else 170), y + 11, GREY, 5.5)
    c.circle(545, 470, 50, GREEN)
    c.line(522, 470, 539, 487, 10, WHITE)
    c.line(539, 487, 568, 454, 10, WHITE)
    return c


def closing():
    """The last page before the lesson: on to the guided lesson (a play mark
    over a path of steps); the guide button comes below it."""
    c = page(ORANGE)
    c.circle(400, 220, 70, ORANGE)
    c.fill(in_circle(400, 220, 84, thickness=6), (231, 134, 8, 90), (310, 130, 490, 310))
    c.polygon([(380, 184), (380, 256), (439, 220)], WHITE)
    for x in (190, 255, 545, 610):  # the steps on either side of it
        c.circle(x, 220, 10, (231, 134, 8, 200 if x > 400 else 110))
    c.box(140, 500, 660, 509, GREY, 4.5)
    return c


def summary():
    """The summary page after the lesson: a star for the lesson done; the
    button to practise again comes below it."""
    c = page(GREEN)
    points = []
    for k in range(10):
        angle = -math.pi / 2 + k * math.pi / 5
        radius = 78 if k % 2 == 0 else 33
        points.append((400 + radius * math.cos(angle), 225 + radius * math.sin(angle)))
    c.circle(400, 220, 96, (46, 170, 90, 40))
    c.polygon(points, (250, 190, 40, 255))
    for x, y, r in ((290, 140, 8), (515, 170, 10), (282, 296, 6), (520, 300, 7)):  # sparkles around it
        c.circle(x, y, r, (250, 190, 40, 200))
    c.box(140, 500, 660, 509, GREY, 4.5)
    return c


RULER = (30, 30, 30, 255)      # the rulers' strip
RULER_MARK = (64, 64, 64, 255)  # darker than the ruler numbers the runner reads beside the marks


def ruler_mark(width, height, lines, dots=()):
    """A ruler mark: lines and dots (x, y, w, h boxes) on the ruler strip, in a
    grey below the ruler numbers' colour range, so that the numbers read next
    to them are not disturbed."""
    c = Canvas(width, height, RULER)
    for x, y, w, h in tuple(lines) + tuple(dots):
        rectangle(c, x, y, x + w, y + h, RULER_MARK)
    return c


def x_ruler_zero():
    """The horizontal ruler's 0: its tick 2 px from the left, the 0 beside it."""
    return ruler_mark(12, 10, [(2, 0, 1, 10)], [(5, 1, 4, 1), (5, 6, 4, 1), (5, 1, 1, 6), (8, 1, 1, 6)])


def x_ruler_start():
    """The horizontal ruler's first tick of a scrolled canvas, at its left edge."""
    return ruler_mark(6, 10, [(0, 0, 1, 10), (0, 9, 6, 1)], [(3, 3, 1, 1)])


def y_ruler_zero():
    """The vertical ruler's 0: its tick 2 px from the top, the 0 below it."""
    return ruler_mark(10, 12, [(0, 2, 10, 1)], [(1, 5, 1, 4), (6, 5, 1, 4), (1, 5, 6, 1), (1, 8, 6, 1)])


def y_ruler_start():
    """The vertical ruler's first tick of a scrolled canvas, at its top edge."""
    return ruler_mark(10, 6, [(0, 0, 10, 1), (9, 0, 1, 6)], [(3, 3, 1, 1)])


PICTURES = {
    "x坐标.bmp": x_ruler_zero,
    "标尺起始点.bmp": x_ruler_start,
    "y坐标.bmp": y_ruler_zero,
    "y坐标起始位置.bmp": y_ruler_start,
    "幻灯片1.PNG": cover,
    "完毕.png": closing,
    "课后总结.png": summary,
}
