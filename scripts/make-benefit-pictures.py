#!/usr/bin/env python3
"""Writes the benefit screens' pictures: the eight coupons ("10.png" to
"500.png", a red ticket with its face value), the quarter tip icon
("icon1.png"), the skins' wide buttons ("btn382x92@2x", "315*45@2x"), the
news placeholders and the annual-meeting board's close button and strip.
Deterministic, plain standard library.

    python3 scripts/make-benefit-pictures.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, disc, near_segment, png, repo_root, skin_folders  # noqa: E402

# 3 x 5 digits, row by row.
DIGITS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111",
}
RED = (0xE4, 0x39, 0x3C)
GOLD = (0xFF, 0xD7, 0x6E)


def digit_on(text, cell, left, top, x, y):
    """Whether (x, y) lies on the text drawn with square cells of that size from (left, top)."""
    col, row = (x - left) // cell, (y - top) // cell
    if x < left or y < top or row >= 5:
        return False
    index, within = col // 4, col % 4
    if index >= len(text) or within == 3:
        return False
    return DIGITS[text[index]][row * 3 + within] == "1"


def coupon(value):
    """400 x 200 pixels: a red ticket, notched at the sides, with the value in gold."""
    text = str(value)
    cell = 14
    width = len(text) * 4 * cell - cell
    left, top = 170 + (200 - width) // 2, 65

    def pixel(x, y):
        if disc(0, 100, 24, x, y) or disc(399, 100, 24, x, y) or x < 4 or x > 395 or y < 8 or y > 191:
            return CLEAR
        if 150 <= x <= 152 and (y // 10) % 2 == 0:
            return WHITE
        if digit_on(text, cell, left, top, x, y):
            return GOLD + (255,)
        if disc(80, 100, 40, x, y) and not disc(80, 100, 30, x, y):
            return GOLD + (255,)
        return RED + (255,)
    return pixel


def button(colour, width, height):
    def pixel(x, y):
        return colour + (255,)
    return pixel


def info(x, y):
    if not disc(15, 15, 14, x, y):
        return CLEAR
    if (13 <= x <= 17 and 12 <= y <= 23) or disc(15, 8, 2, x, y):
        return WHITE
    return (0x99, 0x99, 0x99, 255)


def placeholder(width, height):
    def pixel(x, y):
        if near_segment(x, y, (width * 0.3, height * 0.7), (width * 0.5, height * 0.4), 4) or \
                near_segment(x, y, (width * 0.5, height * 0.4), (width * 0.7, height * 0.7), 4):
            return (0xCC, 0xCC, 0xCC, 255)
        return (0xEE, 0xEE, 0xEE, 255)
    return pixel


def close(x, y):
    """The board's close mark: a 60-point picture for the 60-point button, its
    disc 30 points across, so it stays inside the button (clear of the screen's
    edge and, at y 6, of the status bar)."""
    if not disc(60, 60, 30, x, y):
        return CLEAR
    if near_segment(x, y, (48, 48), (72, 72), 5) or near_segment(x, y, (72, 48), (48, 72), 5):
        return WHITE
    return (0, 0, 0, 140)


def strip(x, y):
    if near_segment(x, y, (300, 70), (320, 90), 5) or near_segment(x, y, (320, 90), (340, 70), 5):
        return GOLD + (255,)
    return RED + (255,)


def app_icon(colour, mark, size):
    """A disc of the colour with a white mark, as the other grid icons."""
    def pixel(x, y):
        u, v = x * 100.0 / size, y * 100.0 / size
        if not disc(50, 50, 48, u, v):
            return CLEAR
        return WHITE if mark(u, v) else colour + (255,)
    return pixel


def ticket_mark(x, y):
    return (24 <= x <= 76 and 34 <= y <= 66 and not disc(24, 50, 7, x, y) and not disc(76, 50, 7, x, y)
            and not (45 <= x <= 47 and (int(y) // 4) % 2 == 0))


def paper_mark(x, y):
    frame = (28 <= x <= 72 and 26 <= y <= 74) and not (33 <= x <= 67 and 31 <= y <= 69)
    lines = any(near_segment(x, y, (38, yy), (62, yy), 2.5) for yy in (40, 50, 60))
    return frame or lines


def envelope_mark(x, y):
    frame = (24 <= x <= 76 and 32 <= y <= 68) and not (28 <= x <= 72 and 36 <= y <= 64)
    return frame or near_segment(x, y, (26, 34), (50, 54), 3) or near_segment(x, y, (50, 54), (74, 34), 3)


def main():
    root = repo_root()
    res = os.path.join(root, "Resources")
    for value in (10, 20, 50, 100, 150, 200, 400, 500):
        png(os.path.join(res, "%d.png" % value), 400, 200, coupon(value))
    png(os.path.join(res, "icon1.png"), 30, 30, info)
    icons = os.path.join(root, "server", "data", "files", "static", "appicon")
    for name, colour, mark in (("fuliquan", RED, ticket_mark), ("xinwen", (0x34, 0x98, 0xDB), paper_mark),
                               ("xiaoxi", (0x2E, 0xCC, 0x71), envelope_mark)):
        png(os.path.join(icons, name + ".png"), 90, 90, app_icon(colour, mark, 90))
        png(os.path.join(icons, name + "@3x.png"), 135, 135, app_icon(colour, mark, 135))
    for folder, colour in skin_folders(res):
        png(os.path.join(folder, "315*45@2x.png"), 630, 90, button(colour, 630, 90))
    png(os.path.join(res, "zhanWeiTu1.png"), 120, 120, placeholder(120, 120))
    png(os.path.join(res, "zhanweitu2.png"), 160, 120, placeholder(160, 120))
    png(os.path.join(res, "zhanWeiTu3.png"), 160, 120, placeholder(160, 120))
    png(os.path.join(res, "nianhuidelete@2x.png"), 120, 120, close)
    png(os.path.join(res, "nianhuiswitch.png"), 640, 128, strip)


if __name__ == "__main__":
    main()
