#!/usr/bin/env python3
"""Writes the gesture lock's pictures into Resources/: the grid's node
pictures, the head picture's ring and placeholder, the fingerprint icon,
and each skin's full-screen lock background "640x1136@2x". A picture that
is already there is left alone. Deterministic, plain standard library.

    python3 scripts/make-lock-pictures.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, bust, disc, png_if_missing, repo_root, ring, skin_folders  # noqa: E402


def node(selected):
    def pixel(x, y):
        if ring(30, 30, 29, 2.5, x, y):
            return WHITE
        if selected and disc(30, 30, 11, x, y):
            return WHITE
        return (255, 255, 255, 40) if selected and disc(30, 30, 27, x, y) else CLEAR

    return pixel


def head_ring(x, y):
    return (255, 255, 255, 200) if ring(37.5, 37.5, 37.5, 3, x, y) else CLEAR


default_head = bust(35, (27, 12), (44, 70, 24), (250, 250, 250, 255), (0xB8, 0xC0, 0xCC, 255))


def fingerprint(x, y):
    for r in (9.5, 6.5, 3.5):
        if ring(10, 10, r, 1.2, x, y):
            return WHITE
    return CLEAR


def background(tint):
    def pixel(x, y):
        shade = y * 60 // 1136
        return (max(tint[0] - shade, 0), max(tint[1] - shade, 0), max(tint[2] - shade, 0), 255)

    return pixel


def main():
    res = os.path.join(repo_root(), "Resources")
    png_if_missing(os.path.join(res, "botton_未选中.png"), 60, 60, node(False))
    png_if_missing(os.path.join(res, "botton_选中.png"), 60, 60, node(True))
    png_if_missing(os.path.join(res, "pic_login_di.png"), 75, 75, head_ring)
    png_if_missing(os.path.join(res, "newIcon_default1.png"), 70, 70, default_head)
    png_if_missing(os.path.join(res, "touchID.png"), 20, 20, fingerprint)
    for folder, tint in skin_folders(res):
        png_if_missing(os.path.join(folder, "640x1136@2x.png"), 640, 1136, background(tint))


if __name__ == "__main__":
    main()
