#!/usr/bin/env python3
"""Writes the files the loopback server's demo data points at, under
server/data/files/: the function icons (normal and @3x), the corner mark,
head pictures, list icons, news pictures and the news and download pages.
Deterministic, plain standard library.

    python3 scripts/make-demo-files.py [repo-root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, bust, disc, near_segment, png, repo_root, ring  # noqa: E402

# Each function's icon: its colour and the white mark drawn on it (in a
# 100 x 100 design square).
MARKS = {
    "kaoqin": ((0x2E, 0xCC, 0x71), lambda x, y: ring(50, 50, 28, 7, x, y) or near_segment(x, y, (50, 50), (50, 30), 7)
               or near_segment(x, y, (50, 50), (64, 58), 7)),
    "daiban": ((0xE6, 0x7E, 0x22), lambda x, y: any(near_segment(x, y, (40, yy), (72, yy), 6) for yy in (32, 50, 68))
               or any(disc(28, yy, 5, x, y) for yy in (32, 50, 68))),
    "huiyishi": ((0x34, 0x98, 0xDB), lambda x, y: near_segment(x, y, (26, 40), (74, 40), 8)
                 or near_segment(x, y, (32, 40), (32, 72), 6) or near_segment(x, y, (68, 40), (68, 72), 6)),
    "xiujia": ((0x1A, 0xBC, 0x9C), lambda x, y: disc(50, 42, 18, x, y) and not disc(58, 36, 16, x, y)
               or near_segment(x, y, (30, 72), (70, 72), 6)),
    "fuli": ((0xE7, 0x4C, 0x3C), lambda x, y: near_segment(x, y, (26, 44), (74, 44), 8)
             or near_segment(x, y, (30, 48), (30, 74), 6) or near_segment(x, y, (70, 48), (70, 74), 6)
             or near_segment(x, y, (30, 74), (70, 74), 6) or near_segment(x, y, (50, 30), (50, 74), 6)),
    "baobiao": ((0x9B, 0x59, 0xB6), lambda x, y: near_segment(x, y, (32, 74), (32, 54), 9)
                or near_segment(x, y, (50, 74), (50, 34), 9) or near_segment(x, y, (68, 74), (68, 46), 9)),
    "youxiang": ((0x2C, 0x7B, 0xE5), lambda x, y: ring(50, 50, 26, 6, x, y) and abs(y - 50) < 18
                 or near_segment(x, y, (26, 36), (50, 54), 6) or near_segment(x, y, (50, 54), (74, 36), 6)
                 or near_segment(x, y, (26, 36), (74, 36), 6) or near_segment(x, y, (26, 66), (74, 66), 6)),
    "daohang": ((0xF3, 0x9C, 0x12), lambda x, y: near_segment(x, y, (50, 26), (30, 74), 7)
                or near_segment(x, y, (50, 26), (70, 74), 7) or near_segment(x, y, (30, 74), (50, 62), 7)
                or near_segment(x, y, (50, 62), (70, 74), 7)),
    "pinche": ((0x16, 0xA0, 0x85), lambda x, y: near_segment(x, y, (26, 56), (74, 56), 14)
               or near_segment(x, y, (36, 44), (64, 44), 10) or disc(36, 68, 7, x, y) or disc(64, 68, 7, x, y)),
    "saoyisao": ((0x34, 0x49, 0x5E), lambda x, y: any(near_segment(x, y, a, b, 6) for a, b in (
        ((28, 28), (42, 28)), ((28, 28), (28, 42)), ((72, 28), (58, 28)), ((72, 28), (72, 42)),
        ((28, 72), (42, 72)), ((28, 72), (28, 58)), ((72, 72), (58, 72)), ((72, 72), (72, 58)),
        ((28, 50), (72, 50))))),
    "xuexi": ((0xC0, 0x39, 0x2B), lambda x, y: near_segment(x, y, (26, 34), (50, 40), 6)
              or near_segment(x, y, (50, 40), (74, 34), 6) or near_segment(x, y, (26, 34), (26, 68), 6)
              or near_segment(x, y, (74, 34), (74, 68), 6) or near_segment(x, y, (50, 40), (50, 74), 5)),
    "more": ((0x95, 0xA5, 0xA6), lambda x, y: any(disc(cx, 50, 7, x, y) for cx in (30, 50, 70))),
    "dianhua": ((0x27, 0xAE, 0x60), lambda x, y: near_segment(x, y, (34, 28), (34, 50), 10)
                or near_segment(x, y, (34, 50), (66, 72), 10) or near_segment(x, y, (66, 72), (74, 66), 10)),
}


def icon(colour, mark, size):
    """A rounded square of the colour with the white mark, size pixels."""
    scale = 100.0 / size

    def pixel(x, y):
        u, v = x * scale, y * scale
        corner = 22
        cx, cy = min(max(u, corner), 100 - corner), min(max(v, corner), 100 - corner)
        if (u - cx) ** 2 + (v - cy) ** 2 > corner * corner:
            return CLEAR
        return WHITE if mark(u, v) else colour + (255,)

    return pixel


def corner(x, y):
    """The "new" corner mark, 64 pixels: a red triangle in the top right
    corner with a white star-like dot."""
    if x < y:
        return CLEAR
    return WHITE if disc(46, 18, 6, x, y) else (0xE4, 0x39, 0x3C, 255)


def banner(colour, size):
    """A news picture: bands of the colour with a white sun."""
    width, height = size

    def pixel(x, y):
        if disc(width * 0.75, height * 0.35, height * 0.18, x, y):
            return WHITE
        shade = 1.0 - 0.35 * y / height
        return tuple(int(c * shade) for c in colour) + (255,)

    return pixel


HEADS = {
    "zhangwei": ((0x5D, 0x6D, 0x7E), (0xAE, 0xD6, 0xF1)),
    "lina": ((0x8E, 0x44, 0xAD), (0xF5, 0xCB, 0xA7)),
    "wangqiang": ((0x1E, 0x84, 0x49), (0xD5, 0xF5, 0xE3)),
    "zhangsan": ((0x2E, 0x40, 0x53), (0xFA, 0xD7, 0xA0)),
    "lisi": ((0x78, 0x28, 0x1F), (0xE8, 0xDA, 0xEF)),
    "oconnor": ((0x1B, 0x4F, 0x72), (0xFD, 0xEB, 0xD0)),
}

LIST_ICONS = {
    "todo": ((0xE6, 0x7E, 0x22), MARKS["daiban"][1]),
    "notice": ((0x34, 0x98, 0xDB), lambda x, y: (disc(50, 46, 20, x, y) and y < 62) or (30 <= x <= 70 and 58 <= y <= 64)),
    "news": ((0xC0, 0x39, 0x2B), MARKS["xuexi"][1]),
    "system": ((0x7F, 0x8C, 0x8D), MARKS["more"][1]),
}

PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>{title}</title></head>
<body style="font-family:sans-serif;margin:16px"><h3>{title}</h3><p>{text}</p></body></html>
"""

NEWS = {
    "1001": ("新春慰问活动圆满结束", "公司领导走访慰问了一线员工，送上新春祝福。"),
    "1000": ("二〇二六年度工作会议召开", "会议总结了上一年的工作，部署了新一年的重点任务。"),
    "0999": ("移动办公平台全新升级", "新版移动办公上线了消息中心、会议室预订等功能。"),
}


def main():
    files = os.path.join(repo_root(), "server", "data", "files")
    for name, (colour, mark) in MARKS.items():
        png(os.path.join(files, "static", "appicon", name + ".png"), 90, 90, icon(colour, mark, 90))
        png(os.path.join(files, "static", "appicon", name + "@3x.png"), 135, 135, icon(colour, mark, 135))
    png(os.path.join(files, "static", "appicon", "corner_new.png"), 64, 64, corner)
    for name, (figure, ground) in HEADS.items():
        png(os.path.join(files, "upload", "head", name + ".png"), 100, 100,
            bust(50, (40, 18), (58, 100, 34), figure + (255,), ground + (255,)))
    for name, (colour, mark) in LIST_ICONS.items():
        png(os.path.join(files, "upload", "icon", name + ".png"), 90, 90, icon(colour, mark, 90))
    png(os.path.join(files, "upload", "tips", "weather.png"), 90, 90,
        icon((0x5D, 0xAD, 0xE2), lambda x, y: disc(50, 50, 18, x, y), 90))
    for code, colour in (("1001", (0xC0, 0x39, 0x2B)), ("0999", (0x29, 0x80, 0xB9))):
        png(os.path.join(files, "upload", "news", code + ".png"), 240, 160, banner(colour, (240, 160)))
    for code, (title, text) in NEWS.items():
        path = os.path.join(files, "news", "detail", code + ".html")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(PAGE.format(title=title, text=text))
    path = os.path.join(files, "static", "download", "ktmail.html")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(PAGE.format(title="KT邮箱", text="请在企业应用商店安装 KT邮箱 后再打开。"))


if __name__ == "__main__":
    main()
