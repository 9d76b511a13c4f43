#!/usr/bin/env python3
"""Writes the personal centre's and the address book's pictures into
Resources/: the address book's background mark, search-bar pictures and
hairlines, the default head picture and the me page's row icons. A picture
that is already there is left alone. Deterministic, plain standard library.

    python3 scripts/make-profile-pictures.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, bust, disc, near_segment, png_if_missing, repo_root, ring  # noqa: E402

GREY_BAR = (0xEF, 0xEF, 0xF4, 255)


def solid(colour):
    return lambda x, y: colour


def field(x, y):
    # A white rounded field with a light border.
    inside = 4 <= x < 252 and 0 <= y < 28
    if not inside:
        return CLEAR
    edge = x in (4, 251) or y in (0, 27)
    return (0xD8, 0xD8, 0xDC, 255) if edge else WHITE


def lo_mark(x, y):
    # "L" and "O" in a pale grey, centred in 160 x 120.
    grey = (0xDD, 0xDF, 0xE4, 255)
    if 40 <= x < 50 and 30 <= y < 90 or 40 <= x < 75 and 80 <= y < 90:
        return grey
    if ring(107, 60, 28, 9, x, y):
        return grey
    return CLEAR


def icon(colour, glyph):
    def pixel(x, y):
        if not disc(15, 15, 14.5, x, y):
            return CLEAR
        return WHITE if glyph(x, y) else colour

    return pixel


def scan_glyph(x, y):
    corner = lambda cx, cy: (abs(x - cx) < 5 and abs(y - cy) < 1.2) or (abs(y - cy) < 5 and abs(x - cx) < 1.2)
    return corner(10, 10) or corner(20, 10) or corner(10, 20) or corner(20, 20) or (8 <= x <= 22 and abs(y - 15) < 0.8)


def leave_glyph(x, y):
    return ring(15, 15, 7, 1.6, x, y) or near_segment(x, y, (15, 15), (15, 10), 1.2) or near_segment(x, y, (15, 15), (19, 15), 1.2)


def attendance_glyph(x, y):
    return (8 <= x <= 22 and 9 <= y <= 22 and (x in (8, 22) or y in (9, 12, 22))) or (x in (12, 18) and 7 <= y <= 10)


def account_glyph(x, y):
    return disc(15, 11, 4, x, y) or (disc(15, 24, 8, x, y) and y <= 22)


def set_glyph(x, y):
    return ring(15, 15, 6, 2.5, x, y) or any(near_segment(x, y, (15, 15), p, 1.5) and not disc(15, 15, 6, x, y)
                                             and disc(15, 15, 9, x, y) for p in ((15, 5), (25, 15), (15, 25), (5, 15)))


def main():
    res = os.path.join(repo_root(), "Resources")
    png_if_missing(os.path.join(res, "通讯录-BG-LOlogo.png"), 160, 120, lo_mark)
    png_if_missing(os.path.join(res, "sear_bg.png"), 20, 35, solid(GREY_BAR))
    png_if_missing(os.path.join(res, "bg_搜索框.png"), 256, 28, field)
    png_if_missing(os.path.join(res, "line_分割线.png"), 4, 1, solid((0xE5, 0xE5, 0xE5, 255)))
    png_if_missing(os.path.join(res, "line_light.png"), 4, 1, solid((0xEE, 0xEE, 0xEE, 255)))
    png_if_missing(os.path.join(res, "pic_default_login.png"), 70, 70,
                   bust(35, (27, 12), (44, 70, 24), (250, 250, 250, 255), (0xC6, 0xCC, 0xD6, 255)))
    png_if_missing(os.path.join(res, "scan_icon.png"), 30, 30, icon((0x3D, 0x9B, 0xF0, 255), scan_glyph))
    png_if_missing(os.path.join(res, "jiaqi.png"), 30, 30, icon((0x4C, 0xC2, 0x8A, 255), leave_glyph))
    png_if_missing(os.path.join(res, "kaoqin.png"), 30, 30, icon((0xF5, 0xA6, 0x23, 255), attendance_glyph))
    png_if_missing(os.path.join(res, "acount.png"), 30, 30, icon((0x9B, 0x6C, 0xE0, 255), account_glyph))
    png_if_missing(os.path.join(res, "set.png"), 30, 30, icon((0x8E, 0x99, 0xA8, 255), set_glyph))


if __name__ == "__main__":
    main()
