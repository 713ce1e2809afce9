"""The slide player's pictures (cyplay.xml) and the voice-prompt editor's
(addvoicewnd.xml), skin Player: button strips (normal, hot, pushed, disabled
side by side), the tab pictures, the close box strip and the two mode badges."""
from drawing import Canvas, in_circle, in_polygon, in_rounded, in_segment, shifted, strip

WHITE = (255, 255, 255, 255)
BLUE = (0, 101, 226, 255)


# --- the player's pictures ---------------------------------------------------------------

def window_button(glyph):
    backgrounds = {"normal": None, "hot": (255, 255, 255, 50), "pushed": (0, 0, 0, 40), "disabled": None}

    def draw(p, left, state):
        if backgrounds[state]:
            p.fill(shifted(in_rounded(1, 1, 29, 25, 3), left), backgrounds[state], (left, 0, left + 30, 26))
        colour = (255, 255, 255, 120 if state == "disabled" else 255)
        for shape in glyph:
            p.fill(shifted(shape, left), colour, (left, 0, left + 30, 26))
    return strip(30, 26, ["normal", "hot", "pushed", "disabled"], draw)


def pager_button(pointing_left):
    fills = {"normal": (0, 101, 226, 255), "hot": (42, 128, 240, 255), "pushed": (0, 80, 180, 255),
             "disabled": (200, 200, 200, 255)}

    def draw(p, left, state):
        p.fill(shifted(in_circle(33, 21.5, 16), left), fills[state], (left, 0, left + 66, 43))
        tip, back = (26, 40) if pointing_left else (40, 26)
        for y0, y1 in ((21.5, 13.5), (21.5, 29.5)):
            p.fill(shifted(in_segment(tip, y0, back, y1, 3.2), left), WHITE, (left, 0, left + 66, 43))
    return strip(66, 43, ["normal", "hot", "pushed", "disabled"], draw)


def panel_button(pointing_left):
    fills = {"normal": (197, 197, 197, 255), "hot": (0, 101, 226, 255), "pushed": (0, 80, 180, 255),
             "disabled": (220, 220, 220, 255)}

    def draw(p, left, state):
        p.fill(shifted(in_rounded(0, 0, 14, 60, 3), left), fills[state], (left, 0, left + 14, 60))
        tip, back = (4.5, 9.5) if pointing_left else (9.5, 4.5)
        for y0, y1 in ((30, 24), (30, 36)):
            p.fill(shifted(in_segment(tip, y0, back, y1, 2), left), WHITE, (left, 0, left + 14, 60))
    return strip(14, 60, ["normal", "hot", "pushed", "disabled"], draw)


def wide_button(colour, hot_colour):
    def draw(p, left, state):
        p.fill(shifted(in_rounded(0, 0, 181, 50, 25), left), hot_colour if state == "hot" else colour,
               (left, 0, left + 181, 50))
    return strip(181, 50, ["normal", "hot", "pushed", "disabled"], draw)


def tab_picture(fill, border):
    p = Canvas(40, 28)
    p.fill(in_rounded(0, 0, 40, 32, 4), border)
    p.fill(in_rounded(1, 1, 39, 32, 3.5), fill)
    return p


def close_strip():
    def draw(p, left, state):
        if state == "hot":
            p.fill(shifted(in_circle(9, 9, 8), left), (232, 17, 35, 255), (left, 0, left + 18, 18))
        elif state == "pushed":
            p.fill(shifted(in_circle(9, 9, 8), left), (160, 10, 25, 255), (left, 0, left + 18, 18))
        colour = (90, 90, 90, 255) if state == "normal" else WHITE
        for shape in (in_segment(5.5, 5.5, 12.5, 12.5, 1.6), in_segment(12.5, 5.5, 5.5, 12.5, 1.6)):
            p.fill(shifted(shape, left), colour, (left, 0, left + 18, 18))
    return strip(18, 18, ["normal", "hot", "pushed"], draw)


def new_tab():
    p = Canvas(30, 26)
    for shape in (in_segment(15, 7, 15, 19, 2), in_segment(9, 13, 21, 13, 2)):
        p.fill(shape, WHITE)
    return p


def combo_arrow():
    """The voice-prompt editor's position combos: the mark that they drop down."""
    p = Canvas(10, 6)
    colour = (90, 104, 122, 255)
    for shape in (in_segment(1, 1, 5, 5, 1.6), in_segment(5, 5, 9, 1, 1.6)):
        p.fill(shape, colour)
    return p


def progress_fore():
    p = Canvas(12, 12)
    p.fill(in_rounded(0, 0, 12, 12, 3), BLUE)
    return p


def badge(fill, glyph):
    p = Canvas(20, 19)
    p.fill(in_rounded(0, 0, 20, 19, 4), fill)
    for shape in glyph:
        p.fill(shape, WHITE)
    return p


PICTURES = {
    "imgs/tabbar/btn_close.png": close_strip,
    "imgs/tabbar/tabbtn_normal.png": lambda: tab_picture((226, 236, 250, 255), (160, 190, 230, 255)),
    "imgs/tabbar/tabbtn_hover.png": lambda: tab_picture((240, 246, 255, 255), (160, 190, 230, 255)),
    "imgs/tabbar/tabbtn_pushed.png": lambda: tab_picture((255, 255, 255, 255), (255, 255, 255, 255)),
    "imgs/tabbar/newtab.png": new_tab,
    "imgs/player/btn_min.png": lambda: window_button([in_segment(10, 13, 20, 13, 1.6)]),
    "imgs/player/btn_max.png": lambda: window_button([
        in_segment(10, 8, 20, 8, 1.6), in_segment(10, 18, 20, 18, 1.6),
        in_segment(10, 8, 10, 18, 1.6), in_segment(20, 8, 20, 18, 1.6)]),
    "imgs/player/btn_restore.png": lambda: window_button([
        in_segment(10, 10, 18, 10, 1.4), in_segment(10, 18, 18, 18, 1.4),
        in_segment(10, 10, 10, 18, 1.4), in_segment(18, 10, 18, 18, 1.4),
        in_segment(12, 7, 21, 7, 1.4), in_segment(21, 7, 21, 15, 1.4)]),
    "imgs/player/btn_close.png": lambda: window_button([in_segment(10, 8, 20, 18, 1.8),
                                                        in_segment(20, 8, 10, 18, 1.8)]),
    "imgs/player/btn_pre.png": lambda: pager_button(True),
    "imgs/player/btn_next.png": lambda: pager_button(False),
    "imgs/player/btn_yincang.png": lambda: panel_button(True),
    "imgs/player/btn_xianshi.png": lambda: panel_button(False),
    "imgs/player/btn_yindao.png": lambda: wide_button((231, 134, 8, 255), (240, 154, 48, 255)),
    "imgs/player/btn_again.png": lambda: wide_button((0, 101, 226, 255), (42, 128, 240, 255)),
    "imgs/voice/progress_fore.png": progress_fore,
    "imgs/voice/combo_arrow.png": combo_arrow,
    # The slide list's badges for the decks before and after the lesson.
    "imgs/qian.png": lambda: badge((231, 134, 8, 255), [in_polygon([(7, 5), (7, 14), (15, 9.5)])]),
    "imgs/hou.png": lambda: badge((46, 170, 90, 255), [in_segment(5, 10, 8.5, 13.5, 2.2),
                                                       in_segment(8.5, 13.5, 15, 6, 2.2)]),
}
