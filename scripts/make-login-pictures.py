#!/usr/bin/env python3
"""Writes the sign-in screen's pictures: the head placeholder, the field
icons and frames, the button backgrounds, the slogan and the mask.
Deterministic, plain standard library.

    python3 scripts/make-login-pictures.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, bust, disc, near_segment, png, repo_root, ring  # noqa: E402

RED = (0xe4, 0x39, 0x3c, 255)
GREY = (0xb5, 0xb5, 0xb5, 255)


def fill(colour):
    return lambda x, y: colour


def rounded(width, height, radius, colour, border=None):
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        if not disc(cx, cy, radius, x, y):
            return CLEAR
        if border and not disc(cx, cy, radius - 1.5, x, y):
            return border
        return colour

    return pixel


# A grey disc with a white bust.
head = bust(70, (56, 24), (90, 140, 50), WHITE, (0xcc, 0xcc, 0xcc, 255))


def account(x, y):
    return GREY if disc(20, 13, 8, x, y) or (y > 24 and disc(20, 44, 18, x, y)) else CLEAR


def password(x, y):
    if 6 <= x < 34 and 18 <= y < 38:
        return GREY
    return GREY if ring(20, 18, 10, 3, x, y) and y < 18 else CLEAR


def number_error(x, y):
    if ring(10, 10, 9, 2, x, y):
        return (0x66, 0x66, 0x66, 255)
    if near_segment(x, y, (10, 5), (10, 11), 1.2) or disc(10, 14.5, 1.3, x, y):
        return (0x66, 0x66, 0x66, 255)
    return CLEAR


def slogan(x, y):
    """Three red dots over a thin line."""
    if disc(110, 20, 8, x, y) or disc(150, 20, 8, x, y) or disc(190, 20, 8, x, y):
        return RED
    return (0xdd, 0xdd, 0xdd, 255) if 38 <= y < 40 else CLEAR


def mask(x, y):
    """A white veil fading out towards the bottom."""
    return (255, 255, 255, max(0, 90 - y // 8))


def main():
    res = os.path.join(repo_root(), "Resources")
    png(os.path.join(res, "newIcon_default.png"), 140, 140, head)
    png(os.path.join(res, "newIcon_account.png"), 40, 40, account)
    png(os.path.join(res, "newIcon_password.png"), 40, 40, password)
    png(os.path.join(res, "numberError.png"), 20, 20, number_error)
    png(os.path.join(res, "new_login.png"), 520, 76, rounded(520, 76, 8, RED))
    png(os.path.join(res, "newIcon_loginBtn.png"), 208, 80, rounded(208, 80, 8, RED))
    png(os.path.join(res, "newIcon_yanZhengBtn.png"), 208, 80, rounded(208, 80, 8, GREY))
    png(os.path.join(res, "newIcon_yanZhengTextField.png"), 296, 80,
        rounded(296, 80, 8, (255, 255, 255, 255), (0xdd, 0xdd, 0xdd, 255)))
    png(os.path.join(res, "newIcon_inputFrame.png"), 520, 172,
        rounded(520, 172, 10, (255, 255, 255, 255), (0xdd, 0xdd, 0xdd, 255)))
    png(os.path.join(res, "newIcon_slogan.png"), 300, 48, slogan)
    png(os.path.join(res, "newIcon_mengban.png"), 320, 568, mask)


if __name__ == "__main__":
    main()
