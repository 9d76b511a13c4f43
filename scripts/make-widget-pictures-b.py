#!/usr/bin/env python3
"""Writes the pictures of the guide pages, the upload tiles and the photo
source sheet into Resources/: the guide's pages "1" to "4" (320 x 568) and
"11" to "14" (320 x 480) with the enter button's background "btn_nor", the
tiles' delete badge "uploadingImageDel" and failure picture
"uploadingImageFail", and the sheet's three buttons. Plain standard library
(zlib, struct), so it runs anywhere; the output is deterministic.

    python3 scripts/make-widget-pictures-b.py [resources-folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import png, disc, ring, near_segment  # noqa: E402


CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
RED = (228, 52, 60, 255)
GREY = (150, 150, 150, 255)


# ---- guide pages ----------------------------------------------------------------

PAGE_COLOURS = [(228, 52, 60), (52, 152, 219), (46, 174, 96), (243, 156, 18)]


def guide_page(number, height):
    """A coloured page with a white card and `number` dots under it; the short
    pages (480 high) carry a pale band at the top so the two sets differ."""
    base = PAGE_COLOURS[number - 1]
    short = height == 480
    top = height * 0.22

    def pixel(x, y):
        if short and y < 24:
            return (245, 245, 245, 255)
        if 60 <= x < 260 and top <= y < top + 200:
            inner = 72 <= x < 248 and top + 12 <= y < top + 188
            return (*base, 255) if inner and (x // 22 + int((y - top) // 22)) % 2 == 0 else WHITE
        for i in range(number):
            cx = 160 - (number - 1) * 15 + 30 * i
            if disc(cx, top + 240, 8, x, y):
                return WHITE
        shade = int(40 * y / height)
        return (max(0, base[0] - shade), max(0, base[1] - shade), max(0, base[2] - shade), 255)

    return pixel


def enter_button(x, y):
    # A see-through pill outline at the lower part of the tap area.
    w, h = 260, 250
    cx, cy, rw, rh = w / 2, h - 60, 90, 22
    dx = max(abs(x + 0.5 - cx) - (rw - rh), 0)
    d = math.hypot(dx, y + 0.5 - cy)
    if rh - 3 <= d <= rh:
        return WHITE
    return CLEAR


# ---- upload tiles ---------------------------------------------------------------

def delete_badge(x, y):
    # A red disc with a white bar: remove this photo.
    if not disc(9.5, 9.5, 9.5, x, y):
        return CLEAR
    if 4 <= x <= 14 and 8 <= y <= 10:
        return WHITE
    return RED


def upload_failed(x, y):
    # A grey card with a red circled exclamation mark: tap to upload again.
    if not (2 <= x < 68 and 2 <= y < 68):
        return CLEAR
    if ring(35, 32, 16, 3, x, y):
        return RED
    if 33 <= x <= 36 and (21 <= y <= 35 or 39 <= y <= 42):
        return RED
    if 14 <= x <= 56 and 56 <= y <= 58:
        return GREY
    return (235, 235, 235, 255)


# ---- photo source sheet ---------------------------------------------------------

def sheet_button(kind):
    colour = {"paizhao": (228, 52, 60, 255), "fromePhoto": (52, 152, 219, 255), "lockPic": (46, 174, 96, 255)}[kind]

    def camera(x, y):
        body = 18 <= x <= 58 and 28 <= y <= 54
        hump = 30 <= x <= 46 and 22 <= y <= 28
        lens = ring(38, 41, 9, 3, x, y)
        return (body or hump) and not lens and not (disc(38, 41, 6, x, y))

    def photo(x, y):
        frame = 18 <= x <= 58 and 22 <= y <= 54 and not (21 <= x <= 55 and 25 <= y <= 51)
        hill = 21 <= x <= 55 and y >= 51 - (x - 21) * 0.8 and y <= 51 and x <= 40
        sun = disc(47, 32, 4, x, y)
        return frame or hill or sun

    def person(x, y):
        head = disc(38, 30, 8, x, y)
        body = ring(38, 62, 17, 5, x, y) and y <= 55
        return head or body

    glyph = {"paizhao": camera, "fromePhoto": photo, "lockPic": person}[kind]

    def pixel(x, y):
        if not disc(38, 38, 37, x, y):
            return CLEAR
        return WHITE if glyph(x, y) else colour

    return pixel


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "Resources")
    os.makedirs(root, exist_ok=True)
    for n in range(1, 5):
        png(os.path.join(root, "%d.png" % n), 320, 568, guide_page(n, 568))
        png(os.path.join(root, "1%d.png" % n), 320, 480, guide_page(n, 480))
    png(os.path.join(root, "btn_nor.png"), 260, 250, enter_button)
    png(os.path.join(root, "uploadingImageDel.png"), 19, 19, delete_badge)
    png(os.path.join(root, "uploadingImageFail.png"), 70, 70, upload_failed)
    for kind in ("paizhao", "fromePhoto", "lockPic"):
        png(os.path.join(root, "button_%s.png" % kind), 76, 76, sheet_button(kind))


if __name__ == "__main__":
    main()
