#!/usr/bin/env python3
"""Writes the car-pool screens' pictures: the search strip of the main
screen, the menu, publish and mine icons, the default photos, the search
bar's backgrounds, the locate button, the light separator and
each skin's wide and small buttons. Deterministic, plain standard library.

    python3 scripts/make-carpool-pictures.py [repo-root]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, bust, disc, near_segment, png, repo_root, ring, skin_folders  # noqa: E402

GREY_BG = (239, 239, 244, 255)
FIELD_LINE = (215, 215, 220, 255)
ICON_GREY = (170, 170, 176, 255)


def rounded(x, y, w, h, r):
    cx = min(max(x + 0.5, r), w - r)
    cy = min(max(y + 0.5, r), h - r)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def magnifier(x, y, cx, cy, r, colour):
    if ring(cx, cy, r, 3, x, y) or near_segment(x, y, (cx + r * 0.7, cy + r * 0.7), (cx + r * 1.5, cy + r * 1.5), 4):
        return colour
    return None


def search_strip(w, h):
    """The main screen's strip: a white rounded field with a magnifier on grey."""
    def pixel(x, y):
        inside = 16 <= x < w - 16 and 14 <= y < h - 14
        if inside and rounded(x - 16, y - 14, w - 32, h - 28, 12):
            mark = magnifier(x, y, 44, h / 2 - 3, 10, ICON_GREY)
            return mark or WHITE
        return GREY_BG
    return pixel


def field(w, h):
    """A white rounded search field with a thin border (stretchable)."""
    def pixel(x, y):
        if not rounded(x, y, w, h, 10):
            return CLEAR
        if not rounded(x - 2, y - 2, w - 4, h - 4, 8):
            return FIELD_LINE
        return WHITE
    return pixel


def plain(colour):
    return lambda x, y: colour


def menu_icon(x, y):
    on = any(near_segment(x, y, (10, yy), (34, yy), 4) for yy in (13, 22, 31))
    return WHITE if on else CLEAR


def publish_icon(x, y):
    """A pencil over an open sheet, the compose mark (no circle, which would
    read as a no-entry sign)."""
    sheet = any(near_segment(x, y, a, b, 3) for a, b in (
        ((7, 10), (20, 10)), ((7, 10), (7, 33)), ((7, 33), (30, 33)), ((30, 21), (30, 33))))
    pencil = near_segment(x, y, (18, 22), (32, 8), 6)
    tip = near_segment(x, y, (13, 27), (18, 22), 3)
    return WHITE if sheet or pencil or tip else CLEAR


def mine_icon(x, y):
    head = disc(20, 14, 7, x, y)
    body = disc(20, 40, 15, x, y) and y > 24 and y < 36
    return WHITE if head or body else CLEAR


def locate_icon(x, y):
    if disc(27, 27, 26, x, y) and not disc(27, 27, 24, x, y):
        return FIELD_LINE
    if not disc(27, 27, 24, x, y):
        return CLEAR
    blue = (33, 150, 243, 255)
    if ring(27, 27, 12, 3, x, y) or disc(27, 27, 4, x, y):
        return blue
    for a, b in (((27, 6), (27, 15)), ((27, 39), (27, 48)), ((6, 27), (15, 27)), ((39, 27), (48, 27))):
        if near_segment(x, y, a, b, 3):
            return blue
    return WHITE


def button(w, h, colour):
    def pixel(x, y):
        return colour + (255,) if rounded(x, y, w, h, 8) else CLEAR
    return pixel


def main():
    res = os.path.join(repo_root(), "Resources")
    png(os.path.join(res, "yuemeSearchBar@2x.png"), 640, 88, search_strip(640, 88))
    png(os.path.join(res, "yuemelist@2x.png"), 44, 44, menu_icon)
    png(os.path.join(res, "fabu@2x.png"), 40, 40, publish_icon)
    png(os.path.join(res, "wode@2x.png"), 40, 40, mine_icon)
    png(os.path.join(res, "sear_bg@2x.png"), 40, 88, plain(GREY_BG))
    png(os.path.join(res, "bg_搜索框@2x.png"), 60, 56, field(60, 56))
    png(os.path.join(res, "定位图标@2x.png"), 54, 54, locate_icon)
    png(os.path.join(res, "line_light@2x.png"), 2, 1, plain((221, 221, 221, 255)))
    png(os.path.join(res, "pic_default_home@2x.png"), 72, 72,
        bust(36, (28, 13), (44, 72, 26), (255, 255, 255, 255), (200, 204, 212, 255)))
    png(os.path.join(res, "pic_default_login@2x.png"), 140, 140,
        bust(70, (54, 25), (86, 140, 50), (255, 255, 255, 255), (190, 196, 206, 255)))
    for folder, colour in skin_folders(res):
        png(os.path.join(folder, "btn382x92@2x.png"), 382, 92, button(382, 92, colour))
        png(os.path.join(folder, "btn255x80@2x.png"), 255, 80, button(255, 80, colour))


if __name__ == "__main__":
    main()
