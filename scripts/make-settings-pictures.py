#!/usr/bin/env python3
"""Writes the settings screens' pictures into Resources/: the four skins'
previews of the skin chooser (each in its skin's colours with its own
motif), the chooser's tick and the feedback form's text frame. A picture
that is already there is left alone. Deterministic, plain standard library.

    python3 scripts/make-settings-pictures.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, SKINS, WHITE, disc, near_segment, png_if_missing, repo_root  # noqa: E402

W, H = 508, 170  # 254 x 85 points at scale 2


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def classic(x, y):
    # The house red, darker to the right, with two soft bands.
    base = mix((0xE4, 0x39, 0x3C), (0x9E, 0x1E, 0x22), x / W)
    band = abs((x + y * 1.6) % 180 - 90) < 12
    return mix(base, WHITE[:3], 0.12 if band else 0) + (255,)


def starry(x, y):
    # A night sky over the blue: scattered stars, brighter near the top.
    base = mix((0x1B, 0x2A, 0x4E), (0x34, 0x58, 0x97), y / H)
    seed = (x * 73856093 ^ y * 19349663) & 0xFFFF
    if seed < 90:
        return mix(base, WHITE[:3], 0.9 - y / (H * 1.5)) + (255,)
    if disc(420, 42, 18, x, y) and not disc(430, 36, 16, x, y):
        return (0xF4, 0xE9, 0xB0, 255)  # a crescent moon
    return base + (255,)


def sky(x, y):
    # Bright sky blue with white clouds along the bottom.
    base = mix((0x6C, 0xC6, 0xF5), (0x15, 0x9B, 0xE6), y / H)
    for cx, cy, r in ((70, 150, 40), (120, 138, 46), (175, 152, 36), (330, 158, 42), (385, 140, 50), (440, 156, 38)):
        if disc(cx, cy, r, x, y):
            return WHITE
    return base + (255,)


def pink(x, y):
    # Pink with a scatter of pale hearts.
    base = mix((0xFF, 0x9C, 0xC4), (0xFF, 0x67, 0xA4), x / W)
    for cx, cy, s in ((60, 40, 14), (150, 120, 10), (260, 36, 12), (360, 110, 16), (450, 50, 11)):
        dx, dy = (x - cx) / s, (cy - y) / s
        if (dx * dx + dy * dy - 1) ** 3 - dx * dx * dy ** 3 <= 0:
            return mix(base, WHITE[:3], 0.55) + (255,)
    return base + (255,)


def tick(x, y):
    # The chooser's mark: a blue disc with a white tick, 26 points.
    if not disc(26, 26, 25, x, y):
        return CLEAR
    if near_segment(x, y, (13, 27), (22, 36), 5) or near_segment(x, y, (22, 36), (39, 17), 5):
        return WHITE
    return (0x0D, 0x7A, 0xFF, 255)


def frame(x, y):
    # The feedback text's ground: a very light grey field.
    return (0xFA, 0xFA, 0xFA, 255)


def main():
    res = os.path.join(repo_root(), "Resources")
    motifs = {"default": classic, "lanSeZhongXiaYe": starry, "tianKongZhiCheng": sky, "liuGuangYiCai": pink}
    for name in SKINS:
        preview = "defaultSkin" if name == "default" else name
        png_if_missing(os.path.join(res, preview + "@2x.png"), W, H, motifs[name])
    png_if_missing(os.path.join(res, "skinSelected@2x.png"), 52, 52, tick)
    png_if_missing(os.path.join(res, "feedback@2x.png"), 600, 225, frame)


if __name__ == "__main__":
    main()
