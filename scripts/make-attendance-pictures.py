#!/usr/bin/env python3
"""Writes the attendance screens' pictures: the calendar's month arrows, the
entrance and row arrows, the add-record button, the clock-in page's record
button, the clock-in records' status marks, the rules' save button and every
skin's wide button "btn255x80@2x". Deterministic, plain standard library.

    python3 scripts/make-attendance-pictures.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, disc, near_segment, png, repo_root, skin_folders  # noqa: E402

GREY = (0x99, 0x99, 0x99, 255)
LIGHT = (0xC7, 0xC7, 0xC7, 255)


def chevron(width, height, colour, left, stroke):
    """A chevron pointing left or right, inset by a fifth of the size."""
    mx, my = width * 0.3, height * 0.25

    def pixel(x, y):
        a, b, c = (width - mx, my), (mx, height / 2), (width - mx, height - my)
        if not left:
            a, b, c = (mx, my), (width - mx, height / 2), (mx, height - my)
        on = near_segment(x, y, a, b, stroke) or near_segment(x, y, b, c, stroke)
        return colour if on else CLEAR
    return pixel


def rounded(width, height, radius, fill, border=None, border_width=0):
    def inside(x, y, inset):
        r = radius - inset
        lo_x, hi_x, lo_y, hi_y = inset, width - inset, inset, height - inset
        if not (lo_x <= x + 0.5 <= hi_x and lo_y <= y + 0.5 <= hi_y):
            return False
        for cx in (lo_x + r, hi_x - r):
            for cy in (lo_y + r, hi_y - r):
                if abs(x + 0.5 - cx) > 0 and abs(y + 0.5 - cy) > 0 and \
                        (x + 0.5 - cx) * (cx - width / 2) > 0 and (y + 0.5 - cy) * (cy - height / 2) > 0:
                    return disc(cx, cy, r, x, y)
        return True

    def pixel(x, y):
        if not inside(x, y, 0):
            return CLEAR
        if border and not inside(x, y, border_width):
            return border
        return fill
    return pixel


def record_button(x, y):
    """White list lines on a clear ground, 60 x 60 pixels."""
    lines = any(near_segment(x, y, (22, yy), (50, yy), 4) for yy in (16, 30, 44))
    dots = any(disc(12, yy, 3.5, x, y) for yy in (16, 30, 44))
    return WHITE if lines or dots else CLEAR


def status_mark(colour, mark):
    def pixel(x, y):
        if not disc(20, 20, 19, x, y):
            return CLEAR
        return WHITE if mark(x, y) else colour
    return pixel


def tick(x, y):
    return near_segment(x, y, (10, 21), (17, 28), 4) or near_segment(x, y, (17, 28), (30, 13), 4)


def bang(x, y):
    return near_segment(x, y, (20, 9), (20, 24), 4.5) or disc(20, 30, 2.6, x, y)


def floppy(x, y):
    body = 6 <= x < 38 and 6 <= y < 38 and not (12 <= x < 32 and 8 <= y < 18) and not (12 <= x < 32 and 24 <= y < 36)
    return WHITE if body else CLEAR


def main():
    root = repo_root()
    res = os.path.join(root, "Resources")
    png(os.path.join(res, "打卡记录_previous@2x.png"), 88, 88, chevron(88, 88, GREY, True, 4))
    png(os.path.join(res, "打卡记录_next@2x.png"), 88, 88, chevron(88, 88, GREY, False, 4))
    png(os.path.join(res, "nextArrow@2x.png"), 28, 16, chevron(28, 16, WHITE, False, 2.5))
    png(os.path.join(res, "rightArrow@2x.png"), 14, 22, chevron(14, 22, LIGHT, False, 2.5))
    # As wide as the add row's button on the 320-point screen (292 x 45 points).
    png(os.path.join(res, "addRecord@2x.png"), 584, 90,
        rounded(584, 90, 8, (0xFF, 0xF4, 0xF4, 255), (0xF1, 0x53, 0x53, 255), 2))
    png(os.path.join(res, "button_record@2x.png"), 60, 60, record_button)
    png(os.path.join(res, "icon_ normal@2x.png"), 40, 40, status_mark((0x4C, 0xB8, 0x72, 255), tick))
    png(os.path.join(res, "icon_ abnormality@2x.png"), 40, 40, status_mark((0xE4, 0x39, 0x3C, 255), bang))
    png(os.path.join(res, "save@2x.png"), 44, 44, floppy)
    for folder, colour in skin_folders(res):
        png(os.path.join(folder, "btn255x80@2x.png"), 255, 80, rounded(255, 80, 8, colour + (255,)))


if __name__ == "__main__":
    main()
