#!/usr/bin/env python3
"""Writes the meeting rooms' pictures into Resources/: the room list's
equipment icons, free-time arrows, search and title arrows and toolbar icons
of every skin; the booking screen's favourite stars,
the location pin, the equipment icons, the two dial faces, the page arrows
and buttons, the submit button of every skin, the booker popup's placeholder,
badge and close button, the success GIF; the work-place picker's search bar,
history-button frame and located pin; and the demo bookers' pictures the
loopback server hands out. Deterministic, plain standard library.

    python3 scripts/make-meetingroom-pictures.py [repo-root]
"""
import importlib.util
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, bust, disc, near_segment, png, repo_root, ring, skin_folders  # noqa: E402

_spec = importlib.util.spec_from_file_location(
    "shell_pictures", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-shell-pictures.py"))
_shell = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_shell)
gif = _shell.gif

PURPLE = (0x82, 0x57, 0xFF, 255)
GREY = (0x99, 0x99, 0x99, 255)


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def inside_polygon(px, py, pts):
    inside = False
    for i in range(len(pts)):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % len(pts)]
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def star(filled):
    pts = star_points(11, 11.5, 10, 4.2)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if filled:
            return (0xFF, 0xD2, 0x3C, 255) if inside_polygon(px, py, pts) else CLEAR
        edge = any(near_segment(x, y, pts[i], pts[(i + 1) % 10], 1.6) for i in range(10))
        return WHITE if edge else CLEAR
    return pixel


def pin(x, y):
    if disc(4, 4, 4, x, y):
        return WHITE if disc(4, 4, 1.6, x, y) else (0xE4, 0x39, 0x3C, 255)
    if 4 <= y <= 12 and abs(x + 0.5 - 4) <= (12 - y) / 2:
        return (0xE4, 0x39, 0x3C, 255)
    return CLEAR


def phone_icon(x, y):
    on = near_segment(x, y, (4, 3), (4, 9), 3) or near_segment(x, y, (4, 9), (9, 14), 3) or \
        near_segment(x, y, (9, 14), (15, 14), 3) or disc(4, 3, 2.2, x, y) or disc(15, 14, 2.2, x, y)
    return GREY if on else CLEAR


def video_icon(x, y):
    body = 1 <= x <= 11 and 5 <= y <= 13
    lens = x >= 12 and x <= 17 and abs(y + 0.5 - 9) <= (x - 11) * 0.8
    return GREY if body or lens else CLEAR


def projection_icon(x, y):
    screen = 2 <= x <= 15 and 2 <= y <= 11 and not (4 <= x <= 13 and 4 <= y <= 9)
    stand = near_segment(x, y, (9, 11), (9, 15), 1.6) or near_segment(x, y, (5, 16), (13, 16), 1.6)
    return GREY if screen or stand else CLEAR


def face(side, ring_outer, ball):
    """The dial's face: the balls' track round the outside, hour ticks inside
    the ring; the ring itself is left clear, as the clock draws it."""
    c = side / 2
    track_outer, track_inner = side / 2, side / 2 - 2 * ball
    ring_inner = ring_outer - 31

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c)
        if d > track_outer:
            return CLEAR
        if d >= track_inner:
            return (0xF3, 0xF0, 0xFF, 255)
        if d >= ring_inner:
            return CLEAR
        angle = math.atan2(y + 0.5 - c, x + 0.5 - c)
        for hour in range(12):
            a = math.pi + hour * math.pi / 6
            major = hour % 3 == 0
            inner = ring_inner - (14 if major else 10)
            if inner <= d <= ring_inner - 5 and abs(math.remainder(angle - a, 2 * math.pi)) * d <= (1.6 if major else 0.9):
                return (0x80, 0x80, 0x80, 255)
        return (0xFC, 0xFC, 0xFF, 255)
    return pixel


def chevron(up, colour=(0x80, 0x80, 0x80, 255)):
    def pixel(x, y):
        a, b, c = ((2, 8), (10, 2), (18, 8)) if up else ((2, 2), (10, 8), (18, 2))
        return colour if near_segment(x, y, a, b, 2) or near_segment(x, y, b, c, 2) else CLEAR
    return pixel


def round_button(up):
    arrow = chevron(up, WHITE)

    def pixel(x, y):
        if not disc(20, 20, 20, x, y):
            return CLEAR
        if 10 <= x < 30 and 15 <= y < 25 and arrow(x - 10, y - 15) != CLEAR:
            return WHITE
        return PURPLE
    return pixel


def rounded_button(colour, width, height, r):
    def pixel(x, y):
        cx = min(max(x + 0.5, r), width - r)
        cy = min(max(y + 0.5, r), height - r)
        return colour + (255,) if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r else CLEAR
    return pixel


def badge(x, y):
    if not disc(8, 8, 8, x, y):
        return CLEAR
    if near_segment(x, y, (4, 5), (12, 5), 1.6) or near_segment(x, y, (8, 5), (8, 12), 1.6):
        return WHITE
    return (0x4C, 0xAF, 0x50, 255)


def close_cross(x, y):
    on = near_segment(x, y, (2, 2), (13, 13), 1.6) or near_segment(x, y, (13, 2), (2, 13), 1.6)
    return (0x99, 0x99, 0x99, 255) if on else CLEAR


def success_frames(width, height):
    """A green disc whose tick draws itself in eight steps."""
    palette = [(0xFA, 0xFA, 0xFA), (0x4C, 0xAF, 0x50), (0xFF, 0xFF, 0xFF)]
    tick = [(36, 64), (52, 80), (82, 46)]
    frames = []
    for step in range(1, 9):
        t = step / 8
        frame = []
        for y in range(height):
            for x in range(width):
                if not disc(57.5, 62.5, 44, x, y):
                    frame.append(0)
                    continue
                drawn = False
                total = t * 2
                for i in range(2):
                    part = min(1.0, max(0.0, total - i))
                    if part <= 0:
                        continue
                    (ax, ay), (bx, by) = tick[i], tick[i + 1]
                    end = (ax + (bx - ax) * part, ay + (by - ay) * part)
                    if near_segment(x, y, (ax, ay), end, 8):
                        drawn = True
                frame.append(2 if drawn else 1)
        frames.append(frame)
    return palette, frames


def small_arrow(up, colour):
    def pixel(x, y):
        a, b, c = ((1, 5), (5, 1), (9, 5)) if up else ((1, 1), (5, 5), (9, 1))
        return colour if near_segment(x, y, a, b, 1.6) or near_segment(x, y, b, c, 1.6) else CLEAR
    return pixel


def magnifier(x, y):
    return WHITE if ring(9, 9, 7, 2, x, y) or near_segment(x, y, (14, 14), (20, 20), 2.4) else CLEAR


def shrink(icon, size, scale):
    """An 18-point icon drawn into a smaller square."""
    def pixel(x, y):
        return icon(int(x / scale), int(y / scale))
    return pixel


def heart(colour):
    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        inside = disc(10, 11, 6, x, y) or disc(20, 11, 6, x, y) or (py >= 11 and abs(px - 15) <= (26 - py) * 0.95)
        return colour + (255,) if inside else CLEAR
    return pixel


def calendar(colour):
    def pixel(x, y):
        frame = 4 <= x <= 26 and 6 <= y <= 26 and not (6 <= x <= 24 and 11 <= y <= 24)
        rings = near_segment(x, y, (10, 3), (10, 8), 2) or near_segment(x, y, (20, 3), (20, 8), 2)
        dots = any(disc(cx, cy, 1.6, x, y) for cx in (10, 15, 20) for cy in (15, 20))
        return colour + (255,) if frame or rings or dots else CLEAR
    return pixel


def main():
    root = repo_root()
    res = os.path.join(root, "Resources")
    png(os.path.join(res, "icon-projection.png"), 14, 14, shrink(projection_icon, 14, 14 / 18))
    png(os.path.join(res, "icon-video.png"), 14, 14, shrink(video_icon, 14, 14 / 18))
    png(os.path.join(res, "icon-phone.png"), 14, 14, shrink(phone_icon, 14, 14 / 18))
    png(os.path.join(res, "freeTimeArrow-down.png"), 10, 6, small_arrow(False, (0x80, 0x80, 0x80, 255)))
    png(os.path.join(res, "freeTimeArrow-up.png"), 10, 6, small_arrow(True, (0x80, 0x80, 0x80, 255)))
    png(os.path.join(res, "icon-up-small.png"), 10, 6, small_arrow(False, WHITE))
    png(os.path.join(res, "icon-search.png"), 22, 22, magnifier)
    png(os.path.join(res, "mfilterup.png"), 7, 4, lambda x, y: (0x99, 0x99, 0x99, 255) if abs(x + 0.5 - 3.5) <= (4 - y) * 0.9 else CLEAR)
    for folder, colour in skin_folders(res):
        png(os.path.join(folder, "myAttention@2x.png"), 30, 30, heart(colour))
        png(os.path.join(folder, "mySchedule@2x.png"), 30, 30, calendar(colour))
        png(os.path.join(folder, "upArrow@2x.png"), 7, 4,
            lambda x, y, c=colour: c + (255,) if abs(x + 0.5 - 3.5) <= (y + 0.5) * 0.9 else CLEAR)
    png(os.path.join(res, "icon-star.png"), 22, 22, star(False))
    png(os.path.join(res, "icon-star_add.png"), 22, 22, star(True))
    png(os.path.join(res, "annotationView.png"), 8, 12, pin)
    png(os.path.join(res, "icon-Phone_light.png"), 18, 18, phone_icon)
    png(os.path.join(res, "icon-video_light.png"), 18, 18, video_icon)
    png(os.path.join(res, "icon-projection-light.png"), 18, 18, projection_icon)
    png(os.path.join(res, "board.png"), 316, 316, face(316, 128, 13.5))
    png(os.path.join(res, "board_for5.png"), 262, 262, face(262, 107, 11.5))
    png(os.path.join(res, "turnPage_down.png"), 20, 10, chevron(False))
    png(os.path.join(res, "turnPage_up.png"), 20, 10, chevron(True))
    png(os.path.join(res, "pageUpFor4.png"), 40, 40, round_button(False))
    png(os.path.join(res, "pageDownFor4.png"), 40, 40, round_button(True))
    png(os.path.join(res, "btn255x80.png"), 115, 40, rounded_button((0xE4, 0x39, 0x3C), 115, 40, 4))
    png(os.path.join(res, "userIcon.png"), 61, 61,
        bust(30.5, (24, 11), (36, 62, 24), (0xC8, 0xC8, 0xC8, 255), (0xEE, 0xEE, 0xEE, 255)))
    png(os.path.join(res, "userIconMask.png"), 16, 16, badge)
    png(os.path.join(res, "detail_closse.png"), 15, 15, close_cross)
    # The work-place picker: its search bar, the history buttons' frame, the located pin.
    png(os.path.join(res, "sear_bg.png"), 20, 20, lambda x, y: WHITE)
    png(os.path.join(res, "bg-search-long.png"), 30, 28, rounded_button((0xEE, 0xEE, 0xEE), 30, 28, 5))
    png(os.path.join(res, "bg_border_workplace.png"), 30, 33,
        lambda x, y: (0xDD, 0xDD, 0xDD, 255) if x in (0, 29) or y in (0, 32) else WHITE)
    png(os.path.join(res, "icon-dingWei.png"), 8, 12, pin)
    palette, frames = success_frames(115, 125)
    gif(os.path.join(res, "metting_success_6.gif"), 115, 125, palette, frames, 8)

    icons = os.path.join(root, "server", "data", "meetingrooms", "icons")
    for name, colour in (("lisi", (0x34, 0x98, 0xDB)), ("wangwu", (0xE6, 0x7E, 0x22)),
                         ("zhaoliu", (0x2E, 0xCC, 0x71)), ("zhangsan", (0x9B, 0x59, 0xB6))):
        png(os.path.join(icons, name + ".png"), 122, 122,
            bust(61, (48, 22), (72, 124, 48), WHITE, colour + (255,)))


if __name__ == "__main__":
    main()
