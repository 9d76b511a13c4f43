#!/usr/bin/env python3
"""Writes the skin pictures and the top-bar pictures into Resources/.

Each skin's pictures are tinted with its accent colour, so a skin change is
visible in every picture. Standard library only; run from anywhere:
    python3 scripts/make-skin-pictures.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import png, skin_folders  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources")


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def skin_pictures(folder, colour):
    darker = mix(colour, (0, 0, 0), 0.25)
    pale = mix(colour, (255, 255, 255), 0.9)

    # Top bar, 320 x 70 points: the accent colour darkening downwards.
    png(os.path.join(folder, "na_background@2x.png"), 640, 140,
              lambda x, y: mix(colour, darker, y / 139) + (255,))
    # Home header, 320 x 135 points: a diagonal wash of the colour deepening
    # towards the dial at the right, so the header's thin white texts (the
    # dial's "--:--", state and button) keep their contrast in every skin.
    deep = mix(colour, (0, 0, 0), 0.2)
    png(os.path.join(folder, "home@2x.png"), 640, 270,
              lambda x, y: mix(colour, deep, (x / 639 + y / 269) / 2) + (255,))
    # Tab bar, 320 x 49 points: pale tint under a 1-point line of the colour.
    png(os.path.join(folder, "tab_background@2x.png"), 640, 98,
              lambda x, y: (colour if y < 2 else pale) + (255,))


def bar_pictures():
    # The 0.5-point line under a bar without a picture.
    png(os.path.join(ROOT, "title@2x.png"), 640, 1, lambda x, y: (0xDD, 0xDD, 0xDD, 255))

    # The back chevron, 14 x 24 points, white on clear.
    def chevron(x, y):
        # Two strokes from (24, 2) to (4, 24) and on to (24, 46), 4 pixels wide.
        cy = 24
        tip_x, top_x = 4, 24
        along = abs(y - cy) / 22
        centre = tip_x + (top_x - tip_x) * along
        inside = abs(x - centre) <= 2 and 2 <= y <= 46
        return (255, 255, 255, 255) if inside else (0, 0, 0, 0)

    png(os.path.join(ROOT, "na_fanhui@2x.png"), 28, 48, chevron)


if __name__ == "__main__":
    for folder, rgb in skin_folders(ROOT):
        skin_pictures(folder, rgb)
    bar_pictures()
