#!/usr/bin/env python3
"""Writes the home page's resources: the header, grid and function-centre
pictures, the work card's pictures, the per-skin work-card hint and tick,
and the clock-in sound "complete.mp3" (a few silent MPEG-1 Layer III frames).
Deterministic, plain standard library.

    python3 scripts/make-home-resources.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, disc, near_segment, png, repo_root, ring, skin_folders  # noqa: E402


def shape(test, on=WHITE, off=CLEAR):
    return lambda x, y: on if test(x, y) else off


def solid(colour):
    return lambda x, y: colour


def outer_ring(x, y):
    return ring(139, 111, 105, 4, x, y) and y < 200


def clock_button(x, y):
    # An outline with a faint fill: a brighter fill would leave the white
    # caption on a pale ground.
    inside = 4 <= x < 161 and 4 <= y < 74
    edge = inside and not (8 <= x < 157 and 8 <= y < 70)
    return (255, 255, 255, 220) if edge else (255, 255, 255, 30) if inside else CLEAR


def plus(x, y):
    return disc(23, 23, 22, x, y) and not (near_segment(x, y, (12, 23), (34, 23), 2.5))


def more(x, y):
    return disc(12, 25, 5, x, y) or disc(25, 25, 5, x, y) or disc(38, 25, 5, x, y)


def default_icon(x, y):
    return (0xcc, 0xcc, 0xcc, 255) if disc(25, 25, 24, x, y) else CLEAR


def card_sign(colour):
    def pixel(x, y):
        if 2 <= x < 32 and 4 <= y < 44:
            return WHITE if (10 <= y < 14 or (8 <= x < 26 and 22 <= y < 26)) else colour + (255,)
        return CLEAR
    return pixel


def tick(colour):
    def pixel(x, y):
        if not disc(37, 37, 36, x, y):
            return CLEAR
        mark = near_segment(x, y, (18, 38), (31, 51), 4) or near_segment(x, y, (31, 51), (56, 24), 4)
        return WHITE if mark else colour + (255,)
    return pixel


def uncheck(x, y):
    return (0xbb, 0xbb, 0xbb, 255) if ring(37, 37, 36, 3, x, y) else CLEAR


def logo(x, y):
    if disc(80, 80, 78, x, y):
        return WHITE if disc(80, 80, 40, x, y) and not disc(92, 80, 30, x, y) else (0xe4, 0x39, 0x3c, 255)
    return CLEAR


def logo_strip(x, y):
    return WHITE if disc(60, 67, 30, x, y) else (0xe4, 0x39, 0x3c, 255)


def camera(x, y):
    return (0x66, 0x66, 0x66, 255) if (4 <= y < 34 and 2 <= x < 40 and not disc(21, 19, 7, x, y)) else CLEAR


def phone(x, y):
    return (0x99, 0x99, 0x99, 255) if near_segment(x, y, (8, 4), (16, 20), 3) else CLEAR


def email(x, y):
    edge = x in (2, 21) or y in (4, 19)
    return (0x99, 0x99, 0x99, 255) if (2 <= x <= 21 and 4 <= y <= 19) and (
        edge or near_segment(x, y, (2, 4), (12, 12), 1) or near_segment(x, y, (21, 4), (12, 12), 1)) else CLEAR


def portrait(shade):
    def pixel(x, y):
        if disc(100, 95, 45, x, y) or (y > 160 and disc(100, 280, 110, x, y)):
            return shade
        return (0xee, 0xee, 0xee, 255)
    return pixel


def silent_mp3(frames=6):
    """MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, mono frames whose side
    information and main data are all zero: a valid stream of silence."""
    header = bytes([0xFF, 0xFB, 0x90, 0xC4])
    size = 144 * 128000 // 44100  # 417 bytes a frame, no padding
    return header + bytes(size - 4) if frames == 1 else (header + bytes(size - 4)) * frames


def main():
    res = os.path.join(repo_root(), "Resources")

    def out(name, w, h, pixel):
        png(os.path.join(res, name), w, h, pixel)

    out("时间轴-外圈@3x.png", 278, 222, shape(outer_ring))
    out("button-打卡.png", 165, 78, clock_button)
    out("app_item_bg.png", 2, 2, solid(WHITE))
    out("app_item_pressed_bg.png", 2, 2, solid((0xf2, 0xf2, 0xf2, 255)))
    out("app_item_plus.png", 46, 46, shape(plus, (0xe4, 0x39, 0x3c, 255)))
    out("icon_more.png", 50, 50, shape(more, (0x99, 0x99, 0x99, 255)))
    out("defaultItenIcon.png", 50, 50, default_icon)
    out("uncheck_flist.png", 74, 74, uncheck)
    out("ktloLogo.png", 160, 160, logo)
    out("gcKT.png", 520, 134, logo_strip)
    out("gcCamera.png", 42, 34, camera)
    out("gcPhone.png", 24, 24, phone)
    out("gcEmail.png", 24, 24, email)
    out("gcDefaultPortrait_m.png", 200, 280, portrait((0x7a, 0x9c, 0xc6, 255)))
    out("gcDefaultPortrait_w.png", 200, 280, portrait((0xe0, 0x8c, 0xa8, 255)))
    for folder, colour in skin_folders(res):
        if not os.path.isdir(folder):
            continue
        png(os.path.join(folder, "cardSign@2x.png"), 34, 44, card_sign(colour))
        png(os.path.join(folder, "select74x74@2x.png"), 74, 74, tick(colour))
    with open(os.path.join(res, "complete.mp3"), "wb") as f:
        f.write(silent_mp3())


if __name__ == "__main__":
    main()
