#!/usr/bin/env python3
"""Writes the message centre's pictures: the detail arrow of every skin
("wodeyudingDetail@2x", 8 x 14 points, in the skin's colour) and the icons of
the demo message types the loopback server hands out (system, to-do,
clock-in, web application). Deterministic, plain standard library.

    python3 scripts/make-message-pictures.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, disc, near_segment, png, repo_root, ring, skin_folders  # noqa: E402


def arrow(colour):
    """A right-pointing chevron, 16 x 28 pixels."""
    def pixel(x, y):
        on = near_segment(x, y, (3, 3), (13, 14), 3) or near_segment(x, y, (13, 14), (3, 25), 3)
        return colour + (255,) if on else CLEAR
    return pixel


def icon(colour, mark):
    """A 100 x 100 disc of the colour with a white mark on it."""
    def pixel(x, y):
        if not disc(50, 50, 48, x, y):
            return CLEAR
        return WHITE if mark(x, y) else colour + (255,)
    return pixel


def bell(x, y):
    return (disc(50, 46, 20, x, y) and y < 62) or (30 <= x <= 70 and 58 <= y <= 64) or disc(50, 70, 6, x, y)


def checklist(x, y):
    lines = any(near_segment(x, y, (44, yy), (72, yy), 5) for yy in (34, 50, 66))
    ticks = any(disc(32, yy, 5, x, y) for yy in (34, 50, 66))
    return lines or ticks


def clock(x, y):
    return ring(50, 50, 28, 6, x, y) or near_segment(x, y, (50, 50), (50, 32), 6) or near_segment(x, y, (50, 50), (64, 58), 6)


def book(x, y):
    return near_segment(x, y, (28, 34), (50, 40), 5) or near_segment(x, y, (50, 40), (72, 34), 5) or \
        near_segment(x, y, (28, 34), (28, 66), 5) or near_segment(x, y, (72, 34), (72, 66), 5) or \
        near_segment(x, y, (28, 66), (50, 72), 5) or near_segment(x, y, (50, 72), (72, 66), 5) or \
        near_segment(x, y, (50, 40), (50, 72), 4)


def main():
    root = repo_root()
    for folder, colour in skin_folders(os.path.join(root, "Resources")):
        png(os.path.join(folder, "wodeyudingDetail@2x.png"), 16, 28, arrow(colour))
    icons = os.path.join(root, "server", "data", "msgBox", "icons")
    for code, colour, mark in (("01", (0x34, 0x98, 0xDB), bell), ("02", (0xE6, 0x7E, 0x22), checklist),
                               ("03", (0x2E, 0xCC, 0x71), clock), ("99", (0x9B, 0x59, 0xB6), book)):
        png(os.path.join(icons, code + ".png"), 100, 100, icon(colour, mark))


if __name__ == "__main__":
    main()
