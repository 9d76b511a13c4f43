#!/usr/bin/env python3
"""Writes the small pictures of the common views and the root into Resources/:
the toasts' error icon, the placeholder's picture, the GIF loading page, the
tab-bar icons and the red dot. Plain standard library (zlib, struct), so it
runs anywhere; the output is deterministic.

    python3 scripts/make-shell-pictures.py [resources-folder]
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import png, disc, ring, near_segment  # noqa: E402


# ---- writers --------------------------------------------------------------------


def lzw(indexes, min_code):
    """GIF's variable-width LZW, codes packed least significant bit first."""
    clear, end = 1 << min_code, (1 << min_code) + 1
    width, next_code = min_code + 1, end + 1
    table = {(i,): i for i in range(clear)}
    bits, nbits, out = 0, 0, bytearray()

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    run = ()
    for index in indexes:
        grown = run + (index,)
        if grown in table:
            run = grown
            continue
        emit(table[run])
        if next_code < 4096:
            table[grown] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            width, next_code = min_code + 1, end + 1
        run = (index,)
    if run:
        emit(table[run])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def gif(path, width, height, palette, frames, delay_cs):
    """frames: lists of palette indexes (width * height each); palette: up to
    256 (r, g, b). A looping animation, each frame shown delay_cs / 100 s."""
    bits = max(2, (len(palette) - 1).bit_length())
    table = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", width, height, 0xF0 | (bits - 1), 0, 0)
    for rgb in table:
        out += bytes(rgb)
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for frame in frames:
        out += b"\x21\xf9\x04\x00" + struct.pack("<H", delay_cs) + b"\x00\x00"
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        data = lzw(frame, bits)
        out.append(bits)
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            out.append(len(block))
            out += block
        out.append(0)
    out += b"\x3b"
    with open(path, "wb") as f:
        f.write(bytes(out))


# ---- shapes ---------------------------------------------------------------------

CLEAR = (0, 0, 0, 0)


def error_icon(x, y):
    # A red disc with a white cross: the failure toasts' icon.
    if not disc(18.5, 18.5, 17, x, y):
        return CLEAR
    if near_segment(x, y, (11, 11), (26, 26), 4) or near_segment(x, y, (26, 11), (11, 26), 4):
        return (255, 255, 255, 255)
    return (228, 57, 60, 255)


def net_error(x, y):
    # A grey cloud broken by a slash over a pale card: the placeholder's picture.
    grey, pale = (178, 178, 178, 255), (238, 238, 238, 255)
    cloud = disc(40, 62, 20, x, y) or disc(62, 50, 26, x, y) or disc(82, 64, 18, x, y) or \
        (22 <= x <= 92 and 62 <= y <= 82)
    if near_segment(x, y, (30, 100), (86, 30), 5):
        return (228, 57, 60, 255)
    if cloud:
        return grey
    if 96 <= y <= 102 and 28 <= x <= 85:
        return grey
    if 110 <= y <= 114 and 40 <= x <= 73:
        return grey
    return pale if 4 <= x <= 108 and 4 <= y <= 130 else CLEAR


def red_dot(x, y):
    return (255, 59, 48, 255) if disc(6, 6, 6, x, y) else CLEAR


def tab_icon(kind, pressed):
    colour = (228, 57, 60, 255) if pressed else (140, 140, 140, 255)

    def home(x, y):
        roof = near_segment(x, y, (3, 13), (12.5, 4), 2.5) or near_segment(x, y, (12.5, 4), (22, 13), 2.5)
        walls = 6 <= x <= 19 and 12 <= y <= 22 and not (10 <= x <= 15 and 15 <= y <= 22)
        return roof or walls

    def book(x, y):
        cover = 5 <= x <= 20 and 2 <= y <= 23 and not (8 <= x <= 17 and 5 <= y <= 20)
        head = disc(12.5, 10, 3, x, y)
        body = 8.5 <= x <= 16.5 and 15 <= y <= 18
        return cover or head or body

    def news(x, y):
        bubble = 2 <= x <= 23 and 3 <= y <= 18 and not (4 <= x <= 21 and 5 <= y <= 16)
        tail = near_segment(x, y, (7, 18), (5, 23), 2.5)
        lines = (7 <= x <= 18 and y in (8, 12))
        return bubble or tail or lines

    def me(x, y):
        head = ring(12.5, 8, 5.5, 2.2, x, y)
        shoulders = ring(12.5, 26, 10.5, 2.2, x, y) and y <= 23
        return head or shoulders

    shape = {"home": home, "adress-book": book, "news": news, "me": me}[kind]
    return lambda x, y: colour if shape(x, y) else CLEAR


def loading_frames(side, count):
    # A red dot running round a pale ring, with "LO"-like bars in the middle.
    palette = [(255, 255, 255), (230, 230, 230), (228, 57, 60), (190, 190, 190)]
    c, r = side / 2, side * 0.32
    frames = []
    for n in range(count):
        angle = 2 * math.pi * n / count - math.pi / 2
        dot = (c + r * math.cos(angle), c + r * math.sin(angle))
        pixels = []
        for y in range(side):
            for x in range(side):
                if disc(dot[0], dot[1], side * 0.07, x, y):
                    pixels.append(2)
                elif ring(c, c, r + 2, 4, x, y):
                    pixels.append(1)
                elif (c - 14 <= x <= c - 10 and c - 8 <= y <= c + 8) or \
                        (c - 14 <= x <= c - 2 and c + 5 <= y <= c + 8) or \
                        (ring(c + 8, c, 8, 3.5, x, y)):
                    pixels.append(3)
                else:
                    pixels.append(0)
        frames.append(pixels)
    return palette, frames


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "Resources")
    os.makedirs(root, exist_ok=True)
    png(os.path.join(root, "icon_error.png"), 37, 37, error_icon)
    png(os.path.join(root, "net-error.png"), 113, 135, net_error)
    png(os.path.join(root, "redDot.png"), 12, 12, red_dot)
    for kind in ("home", "adress-book", "news", "me"):
        png(os.path.join(root, "tab-bar_%s.png" % kind), 25, 25, tab_icon(kind, False))
        png(os.path.join(root, "tab-bar_%s_pressed.png" % kind), 25, 25, tab_icon(kind, True))
    palette, frames = loading_frames(114, 8)
    gif(os.path.join(root, "pageLoading.gif"), 114, 114, palette, frames, 10)


if __name__ == "__main__":
    main()
