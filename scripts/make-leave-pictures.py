#!/usr/bin/env python3
"""Writes the leave screens' pictures: the balance cards of "我的假期" (each
carries its leave type's name, drawn with pango-view), the older page's
cards and small marks, the tips page's close button, the attachment strip's add
tile and the overtime list's remark box. Deterministic for
a given font set; plain standard library besides pango-view.

    python3 scripts/make-leave-pictures.py [repo-root]
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, disc, near_segment, png, repo_root  # noqa: E402


def read_png(path):
    """(width, height, rows of (r, g, b, a)) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    pos, idat, width, height, kind = 8, b"", 0, 0, 6
    while pos < len(data):
        length, = struct.unpack(">I", data[pos:pos + 4])
        tag, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, _, kind = struct.unpack(">IIBB", body[:10])
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    step = 4 if kind == 6 else 3
    raw, rows, prev = zlib.decompress(idat), [], bytearray(width * step)
    stride = width * step
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b, c = prev[i], prev[i - step] if i >= step else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * step:x * step + step]) + ((255,) if step == 3 else ()) for x in range(width)])
        prev = line
    return width, height, rows


def text_mask(text, size):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "t.png")
        subprocess.run(["pango-view", "--no-display", "--text", text, "--font", "Noto Sans CJK SC Bold %d" % size,
                        "--foreground", "#ffffff", "--background", "transparent", "--margin", "0", "-o", out],
                       check=True)
        return read_png(out)


def card(width, height, colour, label, size, at):
    tw, th, rows = text_mask(label, size) if label else (0, 0, [])

    def pixel(x, y):
        if not (disc(12, 12, 12, x, y) or x >= 12 and x < width - 12 or disc(width - 12, 12, 12, x, y) or y >= 12) \
                or (y >= height - 12 and not (x >= 12 and x < width - 12) and
                    not disc(12 if x < 12 else width - 12, height - 12, 12, x, y)):
            return CLEAR
        if (x < 12 and y < 12 and not disc(12, 12, 12, x, y)) or (x >= width - 12 and y < 12 and not disc(width - 12, 12, 12, x, y)):
            return CLEAR
        tx, ty = x - at[0], y - at[1]
        if 0 <= tx < tw and 0 <= ty < th:
            alpha = rows[ty][tx][3] / 255.0
            return tuple(int(c * (1 - alpha) + 255 * alpha) for c in colour) + (255,)
        return colour + (255,)
    return pixel


def cross(x, y):
    on = near_segment(x, y, (14, 14), (36, 36), 4) or near_segment(x, y, (36, 14), (14, 36), 4)
    return WHITE if on else (0, 0, 0, 90) if disc(25, 25, 25, x, y) else CLEAR


def main():
    res = os.path.join(repo_root(), "Resources")
    kinds = (("nianjia", "年假", (0xF5, 0x9E, 0x4C)), ("tiaoxiu", "调休", (0x4C, 0xA8, 0xF5)),
             ("bingjia", "病假", (0x5C, 0xC2, 0x8B)), ("fulinianjia", "福利年假", (0xE8, 0x6E, 0x8F)))
    for name, label, colour in kinds:
        # The current page's row: 300 x 78 points, the name at the left.
        png(os.path.join(res, name + "new@2x.png"), 600, 156, card(600, 156, colour, label, 22, (32, 58)))
        if name != "fulinianjia":
            png(os.path.join(res, name + "@2x.png"), 600, 142, card(600, 142, colour, None, 0, (0, 0)))
            png(os.path.join(res, name + "_small@2x.png"), 48, 48,
                lambda x, y: WHITE if disc(24, 24, 22, x, y) and not disc(24, 24, 14, x, y) else CLEAR)
    png(os.path.join(res, "holidayClose@2x.png"), 50, 50, cross)
    # The form's hint button: an "i" in a blue disc.
    def hint(x, y):
        if not disc(18, 18, 17, x, y):
            return CLEAR
        if disc(18, 10, 2.5, x, y) or near_segment(x, y, (18, 16), (18, 27), 4):
            return WHITE
        return (74, 144, 226, 255)
    png(os.path.join(res, "holidayHint@2x.png"), 36, 36, hint)
    # The attachment strip's add tile: 70 x 70 points, a plus in a frame.
    png(os.path.join(res, "uploadingImageAdd@2x.png"), 140, 140,
        lambda x, y: (0xBC, 0xBC, 0xBC, 255) if x < 3 or y < 3 or x >= 137 or y >= 137 or
        near_segment(x, y, (70, 40), (70, 100), 5) or near_segment(x, y, (40, 70), (100, 70), 5) else CLEAR)
    # The overtime list's remark box: 300 x 62 points, a light frame.
    png(os.path.join(res, "tipsbg@2x.png"), 600, 124,
        lambda x, y: (0xCC, 0xCC, 0xCC, 255) if x < 2 or y < 2 or x >= 598 or y >= 122 else (0xFA, 0xFA, 0xFA, 255))


if __name__ == "__main__":
    main()
