#!/usr/bin/env python3
"""Writes the to-do approvals' pictures: the empty check box ("uncheck",
30 x 30 points), the header's brief tick ("checked"), every skin's ticked
box ("blchecked@2x") and selected filter tab ("bdTypeSelected@2x", an
underline in the skin's colour), the unselected tab ("dbTypeUnselected"),
the group arrows ("blup", "bldown", 7 x 4) and the search button
("blsearch", 22 x 22, white). Deterministic, plain standard library.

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


def selected_tab(colour):
    """A white tab, 107 x 38 points, underlined in the colour."""
    def pixel(x, y):
        return colour + (255,) if 70 <= y < 76 and 40 <= x < 174 else WHITE
    return pixel


def unselected_tab(x, y):
    return WHITE


def arrow(up):
    def pixel(x, y):
        row = 7 - y if up else y
        half = 7 - row
        return (0x98, 0x98, 0x98, 255) if abs(x + 0.5 - 7) <= half and row < 8 else CLEAR
    return pixel


def magnifier(x, y):
    return WHITE if ring(19, 19, 12, 3, x, y) or near_segment(x, y, (28, 28), (39, 39), 2.5) else CLEAR


def main():
    root = repo_root()
    resources = os.path.join(root, "Resources")
    png(os.path.join(resources, "uncheck@2x.png"), 60, 60, unchecked)
    png(os.path.join(resources, "checked@2x.png"), 60, 60, checked((0x99, 0x99, 0x99)))
    png(os.path.join(resources, "dbTypeUnselected@2x.png"), 214, 76, unselected_tab)
    png(os.path.join(resources, "blup@2x.png"), 14, 8, arrow(True))
    png(os.path.join(resources, "bldown@2x.png"), 14, 8, arrow(False))
    png(os.path.join(resources, "blsearch@2x.png"), 44, 44, magnifier)
    for folder, colour in skin_folders(resources):
        png(os.path.join(folder, "blchecked@2x.png"), 60, 60, checked(colour))
        png(os.path.join(folder, "bdTypeSelected@2x.png"), 214, 76, selected_tab(colour))


if __name__ == "__main__":
    main()
