#!/usr/bin/env python3
"""Writes the to-do approvals' pictures: the empty check box ("uncheck",
30 x 30 points) and every skin's ticked box ("blchecked@2x", in the skin's
colour). Deterministic, plain standard library.

    python3 scripts/make-approval-pictures.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, disc, near_segment, png, repo_root, ring, skin_folders  # noqa: E402

GREY = (0xBB, 0xBB, 0xBB, 255)


def unchecked(x, y):
    return GREY if ring(30, 30, 19, 3, x, y) else CLEAR


def checked(colour):
    def pixel(x, y):
        if not disc(30, 30, 20, x, y):
            return CLEAR
        if near_segment(x, y, (20, 31), (27, 38), 3) or near_segment(x, y, (27, 38), (41, 23), 3):
            return WHITE
        return colour + (255,)
    return pixel


def main():
    root = repo_root()
    resources = os.path.join(root, "Resources")
    png(os.path.join(resources, "uncheck@2x.png"), 60, 60, unchecked)
    for folder, colour in skin_folders(resources):
        png(os.path.join(folder, "blchecked@2x.png"), 60, 60, checked(colour))


if __name__ == "__main__":
    main()
