#!/usr/bin/env python3
"""Writes the pictures of the pop-up list box into Resources/: the box itself
("xuanzekuang.png", a framed field with a drop-down arrow in its right 38
points) and the pop-up's panel ("pop_bg.png", 200 x 150, a framed card with a
pointer at its top left towards the box). Plain standard library (zlib,
struct); the output is deterministic.

    python3 scripts/make-widget-pictures-c.py [resources-folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import png  # noqa: E402


CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
BORDER = (190, 190, 190, 255)
ARROW = (120, 120, 120, 255)


def inside_rounded(x, y, left, top, right, bottom, r):
    """Whether pixel (x, y) lies in the rectangle [left, right) x [top, bottom) with corners of radius r."""
    px, py = x + 0.5, y + 0.5
    if not (left <= px <= right and top <= py <= bottom):
        return False
    cx = min(max(px, left + r), right - r)
    cy = min(max(py, top + r), bottom - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def rounded_frame(left, top, right, bottom, r, fill):
    def pixel(x, y):
        if not inside_rounded(x, y, left, top, right, bottom, r):
            return None
        if not inside_rounded(x, y, left + 1, top + 1, right - 1, bottom - 1, max(r - 1, 0)):
            return BORDER
        return fill
    return pixel


def select_box(width, height):
    frame = rounded_frame(0, 0, width, height, 4, WHITE)
    arrow_cx, arrow_top = width - 19, height / 2 - 3

    def pixel(x, y):
        colour = frame(x, y)
        if colour is None:
            return CLEAR
        # A divider, then a downward triangle centred in the right 38 points.
        if x == width - 38 and 5 <= y < height - 5:
            return BORDER
        dy = y + 0.5 - arrow_top
        if 0 <= dy <= 6 and abs(x + 0.5 - arrow_cx) <= 6 - dy:
            return ARROW
        return colour
    return pixel


def pop_panel(width, height):
    top = 10  # the pointer stands above the card
    frame = rounded_frame(0, top, width, height, 6, WHITE)
    tip_x = 18

    def pixel(x, y):
        colour = frame(x, y)
        if colour is not None:
            # A pale heading band over the rows' area.
            if top + 1 < y < 48 and colour == WHITE:
                return (246, 246, 246, 255)
            return colour
        dy = y + 0.5
        if dy < top + 1 and abs(x + 0.5 - tip_x) <= dy:
            return BORDER if abs(x + 0.5 - tip_x) > dy - 1.5 else WHITE
        return CLEAR
    return pixel


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "Resources")
    os.makedirs(root, exist_ok=True)
    png(os.path.join(root, "xuanzekuang.png"), 160, 35, select_box(160, 35))
    png(os.path.join(root, "pop_bg.png"), 200, 150, pop_panel(200, 150))


if __name__ == "__main__":
    main()
