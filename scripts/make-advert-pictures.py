#!/usr/bin/env python3
"""Writes the adverts' pictures: the four launch pictures (one per screen
height), the detail page's bar icons, and the demo advert the loopback server
hands out. Deterministic, plain standard library.

    python3 scripts/make-advert-pictures.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import png, disc, near_segment  # noqa: E402


def launch(width, height, tint):
    """A blue-grey field with a white band at the bottom holding a logo disc."""
    band = height - 110

    def pixel(x, y):
        if y >= band:
            if disc(width / 2, band + 55, 28, x, y):
                return (0x1f, 0x7a, 0xd8, 255)
            return (255, 255, 255, 255)
        shade = int(40 * y / band)
        return (tint[0] + shade // 2, tint[1] + shade // 2, tint[2] + shade, 255)

    return pixel


def icon(shape):
    def pixel(x, y):
        return (255, 255, 255, 255) if shape(x, y) else (0, 0, 0, 0)

    return pixel


def back(x, y):
    return near_segment(x, y, (14, 3), (6, 11), 2.5) or near_segment(x, y, (6, 11), (14, 19), 2.5)


def close(x, y):
    return near_segment(x, y, (5, 5), (17, 17), 2.5) or near_segment(x, y, (17, 5), (5, 17), 2.5)


def share(x, y):
    return (disc(5, 11, 3, x, y) or disc(17, 5, 3, x, y) or disc(17, 17, 3, x, y)
            or near_segment(x, y, (5, 11), (17, 5), 1.5) or near_segment(x, y, (5, 11), (17, 17), 1.5))


def advert(x, y):
    """The demo advert: orange stripes with a white disc."""
    if disc(160, 200, 60, x, y):
        return (255, 255, 255, 255)
    return (0xf0, 0x80 + ((x + y) // 20 % 2) * 40, 0x30, 255)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    res = os.path.join(root, "Resources")
    png(os.path.join(res, "Default_960.png"), 320, 480, launch(320, 480, (40, 60, 90)))
    png(os.path.join(res, "Default_1136.png"), 320, 568, launch(320, 568, (40, 70, 100)))
    png(os.path.join(res, "Default_667h.png"), 375, 667, launch(375, 667, (50, 70, 100)))
    png(os.path.join(res, "Default.png"), 414, 736, launch(414, 736, (50, 80, 110)))
    png(os.path.join(res, "icon-back.png"), 22, 22, icon(back))
    png(os.path.join(res, "closePage.png"), 22, 22, icon(close))
    png(os.path.join(res, "share.png"), 22, 22, icon(share))
    pictures = os.path.join(root, "server", "data", "advert", "pictures")
    os.makedirs(pictures, exist_ok=True)
    png(os.path.join(pictures, "spring.png"), 320, 466, advert)


if __name__ == "__main__":
    main()
