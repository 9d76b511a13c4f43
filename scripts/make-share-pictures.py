#!/usr/bin/env python3
"""Writes the share targets' pictures into Resources/: the share panel's
buttons ("weixin.png", "friend.png", "message.png", "link.png", "weibo.png",
"qq.png", "qzone.png") and the second share sheet's icons ("wechat_icon1.png",
"friendcircle_icon.png", "qq_icon1.png"), each 60 x 60: a rounded tile in the
target's colour with a white mark of its own. Plain standard library; the
output is deterministic.

    python3 scripts/make-share-pictures.py [resources-folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, png  # noqa: E402

SIZE = 60


def in_tile(x, y, r=12):
    px, py = x + 0.5, y + 0.5
    cx = min(max(px, r), SIZE - r)
    cy = min(max(py, r), SIZE - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def dist(x, y, cx, cy):
    return math.hypot(x + 0.5 - cx, y + 0.5 - cy)


# Marks: (x, y) -> whether the pixel is white.
def bubbles(x, y):
    return dist(x, y, 25, 27) <= 13 or dist(x, y, 37, 35) <= 10


def aperture(x, y):
    d = dist(x, y, 30, 30)
    return 9 <= d <= 16 or (d < 9 and (x + y) % 7 == 0)


def letter(x, y):
    return 14 <= x < 46 and 18 <= y < 38 or (20 <= x < 28 and 38 <= y < 45 and x - 20 >= y - 38)


def chain(x, y):
    return 5 <= dist(x, y, 23, 30) <= 9 or 5 <= dist(x, y, 37, 30) <= 9


def eye(x, y):
    return dist(x, y, 30, 32) <= 15 and not dist(x, y, 33, 30) <= 5


def penguin(x, y):
    return (dist(x, y, 30, 27) <= 12 or (abs(x + 0.5 - 30) <= 15 and 34 <= y < 44)) and not dist(x, y, 26, 25) <= 2


def star(x, y):
    px, py = x + 0.5 - 30, y + 0.5 - 31
    angle = math.atan2(py, px)
    reach = 16 * (0.55 + 0.45 * math.cos(5 * angle))
    return math.hypot(px, py) <= reach


def circle_mark(x, y):
    return 8 <= dist(x, y, 30, 30) <= 15 and not (x > 30 and y < 30)


def tile(colour, mark):
    def pixel(x, y):
        if not in_tile(x, y):
            return CLEAR
        return WHITE if mark(x, y) else colour
    return pixel


PICTURES = {
    "weixin.png": ((26, 173, 25, 255), bubbles),
    "friend.png": ((68, 150, 68, 255), aperture),
    "message.png": ((255, 170, 40, 255), letter),
    "link.png": ((90, 120, 200, 255), chain),
    "weibo.png": ((230, 22, 45, 255), eye),
    "qq.png": ((18, 150, 219, 255), penguin),
    "qzone.png": ((250, 190, 0, 255), star),
    "wechat_icon1.png": ((7, 193, 96, 255), bubbles),
    "friendcircle_icon.png": ((120, 180, 60, 255), circle_mark),
    "qq_icon1.png": ((40, 120, 230, 255), penguin),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "Resources")
    os.makedirs(root, exist_ok=True)
    for name, (colour, mark) in PICTURES.items():
        png(os.path.join(root, name), SIZE, SIZE, tile(colour, mark))


if __name__ == "__main__":
    main()
