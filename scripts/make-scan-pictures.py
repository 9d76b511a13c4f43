#!/usr/bin/env python3
"""Writes the QR scanners' pictures and found sound into Resources/: the
bridge scanner's frame ("pick_bg.png", 280 x 300, clear inside with green
corners), its moving line ("line.png"), the torch button's two looks
("newbarcode_light_off.png", "newbarcode_light_on.png", 40 x 40), the
lookup scanner's corner marks ("topLeft.png", "topRight.png",
"belowLeft.png", "belowRight.png", 16 x 16) and line ("_line.png",
240 x 9), and "scan_found.wav" (a short two-tone beep, 8 kHz mono).
Plain standard library; the output is deterministic.

    python3 scripts/make-scan-pictures.py [resources-folder]
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, disc, png  # noqa: E402

GREEN = (34, 204, 102, 255)
YELLOW = (255, 214, 0, 255)
GREY = (160, 160, 160, 255)


def frame(width, height, arm=24, thick=4):
    def pixel(x, y):
        near_x = x < arm or x >= width - arm
        near_y = y < arm or y >= height - arm
        edge_x = x < thick or x >= width - thick
        edge_y = y < thick or y >= height - thick
        if (edge_x and near_y) or (edge_y and near_x):
            return GREEN
        if x == 0 or y == 0 or x == width - 1 or y == height - 1:
            return (255, 255, 255, 110)
        return CLEAR
    return pixel


def glow_line(width, height):
    def pixel(x, y):
        centre = (height - 1) / 2
        fade = 1 - abs(y - centre) / (centre + 1)
        ends = min(x, width - 1 - x) / (width / 6)
        alpha = int(255 * fade * min(1.0, ends))
        return (GREEN[0], GREEN[1], GREEN[2], max(0, alpha))
    return pixel


def torch(on):
    body = YELLOW if on else GREY

    def pixel(x, y):
        if not disc(20, 20, 19.5, x, y):
            return CLEAR
        # A torch: head, body, and rays when on.
        if 14 <= x < 26 and 10 <= y < 15:
            return WHITE
        if 16 <= x < 24 and 15 <= y < 31:
            return WHITE
        if on and (x in (9, 30) and 8 <= y < 13 or y == 5 and 17 <= x < 23):
            return WHITE
        return body
    return pixel


def corner(left, top, size=16, thick=3):
    def pixel(x, y):
        across = y < thick if top else y >= size - thick
        down = x < thick if left else x >= size - thick
        return GREEN if across or down else CLEAR
    return pixel


def wav(path, seconds=0.18, rate=8000):
    samples = bytearray()
    count = int(seconds * rate)
    for i in range(count):
        tone = 1320 if i < count // 2 else 1760
        envelope = min(1.0, (count - i) / (rate * 0.03))
        value = int(12000 * envelope * math.sin(2 * math.pi * tone * i / rate))
        samples += struct.pack("<h", value)
    header = b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    header += b"data" + struct.pack("<I", len(samples))
    with open(path, "wb") as f:
        f.write(header + samples)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "Resources")
    os.makedirs(root, exist_ok=True)
    png(os.path.join(root, "pick_bg.png"), 280, 300, frame(280, 300))
    png(os.path.join(root, "line.png"), 220, 2, glow_line(220, 2))
    png(os.path.join(root, "newbarcode_light_off.png"), 40, 40, torch(False))
    png(os.path.join(root, "newbarcode_light_on.png"), 40, 40, torch(True))
    png(os.path.join(root, "topLeft.png"), 16, 16, corner(True, True))
    png(os.path.join(root, "topRight.png"), 16, 16, corner(False, True))
    png(os.path.join(root, "belowLeft.png"), 16, 16, corner(True, False))
    png(os.path.join(root, "belowRight.png"), 16, 16, corner(False, False))
    png(os.path.join(root, "_line.png"), 240, 9, glow_line(240, 9))
    wav(os.path.join(root, "scan_found.wav"))


if __name__ == "__main__":
    main()
