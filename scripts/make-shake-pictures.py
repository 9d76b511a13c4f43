#!/usr/bin/env python3
"""Writes the shake search's pictures and the booked-room page's equipment
icons into Resources/: the searching GIF (a phone rocking), the error GIF
(a grey face), the close cross, the location pin of the result card, the
room list's shake button (normal and selected), and the detail icons.
Deterministic, plain standard library.

    python3 scripts/make-shake-pictures.py [repo-root]
"""
import importlib.util
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, disc, near_segment, png, repo_root, ring  # noqa: E402

_spec = importlib.util.spec_from_file_location(
    "shell_pictures", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-shell-pictures.py"))
_shell = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_shell)
gif = _shell.gif

RED = (0xE4, 0x39, 0x3C, 255)
GREY = (0x80, 0x80, 0x80, 255)


def inside_rotated_rect(x, y, cx, cy, w, h, angle):
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    c, s = math.cos(-angle), math.sin(-angle)
    rx, ry = dx * c - dy * s, dx * s + dy * c
    return abs(rx) <= w / 2 and abs(ry) <= h / 2, rx, ry


def phone_frames(width, height):
    """A phone rocking left and right, with motion arcs."""
    palette = [(0xFF, 0xFF, 0xFF), (0x4C, 0x4C, 0x4C), (0xE4, 0x39, 0x3C), (0xDD, 0xDD, 0xDD)]
    frames = []
    for step in range(8):
        angle = math.sin(step / 8 * 2 * math.pi) * 0.35
        frame = []
        for y in range(height):
            for x in range(width):
                inside, rx, ry = inside_rotated_rect(x, y, width / 2, height / 2 + 6, 44, 76, angle)
                if inside:
                    screen = abs(rx) <= 17 and -28 <= ry <= 24
                    frame.append(3 if screen else 1)
                    continue
                d = math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2 - 6)
                a = math.atan2(y + 0.5 - height / 2 - 6, x + 0.5 - width / 2)
                arc = 50 <= d <= 53 and abs(abs(a) - math.pi / 2) > 1.0 and step % 2 == 0
                frame.append(2 if arc else 0)
        frames.append(frame)
    return palette, frames


def sad_frames(width, height):
    """A grey face whose mouth droops, then straightens, as it blinks."""
    palette = [(0xFF, 0xFF, 0xFF), (0xB0, 0xB0, 0xB0), (0x80, 0x80, 0x80)]
    frames = []
    cx, cy, r = width / 2, height / 2, 44
    for step in range(6):
        droop = 6 + 4 * math.sin(step / 6 * 2 * math.pi)
        blink = step == 3
        frame = []
        for y in range(height):
            for x in range(width):
                if ring(cx, cy, r, 4, x, y):
                    frame.append(2)
                    continue
                eye = any((near_segment(x, y, (ex - 6, cy - 12), (ex + 6, cy - 12), 2) if blink
                           else disc(ex, cy - 12, 5, x, y)) for ex in (cx - 16, cx + 16))
                t = (x + 0.5 - cx) / 20
                mouth = abs(t) <= 1 and abs(y + 0.5 - (cy + 20 - droop * (1 - t * t))) <= 2
                frame.append(2 if eye or mouth else (1 if disc(cx, cy, r, x, y) else 0))
        frames.append(frame)
    return palette, frames


def close_cross(x, y):
    if not disc(12, 12, 12, x, y):
        return CLEAR
    on = near_segment(x, y, (7, 7), (17, 17), 1.8) or near_segment(x, y, (17, 7), (7, 17), 1.8)
    return WHITE if on else (0xB0, 0xB0, 0xB0, 255)


def pin(x, y):
    if disc(5, 5, 5, x, y):
        return WHITE if disc(5, 5, 2, x, y) else RED
    if 5 <= y <= 14 and abs(x + 0.5 - 5) <= (14 - y) / 2:
        return RED
    return CLEAR


def shake_button(selected):
    fill = RED if selected else (0xFF, 0xFF, 0xFF, 255)
    ink = WHITE if selected else RED

    def pixel(x, y):
        if not disc(25.5, 25.5, 25, x, y) and not (14 <= x <= 37 and 50 <= y <= 63 and abs(x + 0.5 - 25.5) <= (64 - y)):
            return CLEAR
        if y >= 50:
            return fill
        if ring(25.5, 25.5, 25, 1.5, x, y):
            return RED
        body, rx, ry = inside_rotated_rect(x, y, 25.5, 25.5, 16, 26, -0.3)
        if body:
            return fill if abs(rx) <= 5 and -8 <= ry <= 7 else ink
        waves = any(ring(25.5, 25.5, rr, 1.2, x, y) and abs(x + 0.5 - 25.5) > 14 for rr in (17,))
        return ink if waves else fill
    return pixel


def projection(x, y):
    screen = 3 <= x <= 26 and 3 <= y <= 18 and not (6 <= x <= 23 and 6 <= y <= 15)
    stand = near_segment(x, y, (15, 18), (15, 25), 2) or near_segment(x, y, (8, 26), (22, 26), 2)
    return GREY if screen or stand else CLEAR


def video(x, y):
    body = 2 <= x <= 18 and 8 <= y <= 22
    lens = 19 <= x <= 28 and abs(y + 0.5 - 15) <= (x - 17) * 0.8
    return GREY if body or lens else CLEAR


def phone(x, y):
    on = near_segment(x, y, (7, 5), (7, 15), 4) or near_segment(x, y, (7, 15), (15, 23), 4) or \
        near_segment(x, y, (15, 23), (25, 23), 4) or disc(7, 5, 3.5, x, y) or disc(25, 23, 3.5, x, y)
    return GREY if on else CLEAR


def main():
    root = repo_root()
    res = os.path.join(root, "Resources")
    palette, frames = phone_frames(115, 125)
    gif(os.path.join(res, "m_loading_6.gif"), 115, 125, palette, frames, 10)
    palette, frames = sad_frames(115, 125)
    gif(os.path.join(res, "shakeError_6.gif"), 115, 125, palette, frames, 15)
    png(os.path.join(res, "loadingCancle.png"), 24, 24, close_cross)
    png(os.path.join(res, "m_local.png"), 10, 14, pin)
    png(os.path.join(res, "shakingIcon.png"), 51, 64, shake_button(False))
    png(os.path.join(res, "shakingIcon_S.png"), 51, 64, shake_button(True))
    png(os.path.join(res, "detailIcon_projection.png"), 30, 30, projection)
    png(os.path.join(res, "detailIcon_video.png"), 30, 30, video)
    png(os.path.join(res, "detailIcon_phone.png"), 30, 30, phone)


if __name__ == "__main__":
    main()
