"""What the picture generators share: a PNG writer, the skins' colours and a
few shape tests. Plain standard library (zlib, struct), so the generators
run anywhere and their output is deterministic."""
import math
import os
import struct
import sys
import zlib

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# Each skin's folder name under Resources/skinSetting and its accent colour.
SKINS = {
    "default": (0xE4, 0x39, 0x3C),
    "lanSeZhongXiaYe": (0x34, 0x58, 0x97),
    "tianKongZhiCheng": (0x15, 0x9B, 0xE6),
    "liuGuangYiCai": (0xFF, 0x67, 0xA4),
}


def repo_root():
    """The folder given on the command line, else the repository holding scripts/."""
    return sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def skin_folders(resources):
    """(folder, colour) of every skin, the folder under resources/skinSetting."""
    for name, colour in SKINS.items():
        yield os.path.join(resources, "skinSetting", name), colour


def png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), each 0..255. The folder is made if missing."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    data += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def png_if_missing(path, width, height, pixel):
    """As png(), leaving a picture that is already there alone."""
    if not os.path.exists(path):
        png(path, width, height, pixel)


def disc(cx, cy, r, x, y):
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def bust(radius, head, shoulders, figure, ground):
    """A round head placeholder, 2 * radius wide: a disc of `ground` with a
    head (centre height, radius) and, below the `shoulders` line, part of a
    body disc (centre height, radius) in `figure`."""
    (head_y, head_r), (top, body_y, body_r) = head, shoulders

    def pixel(x, y):
        if not disc(radius, radius, radius, x, y):
            return CLEAR
        if disc(radius, head_y, head_r, x, y) or (y > top and disc(radius, body_y, body_r, x, y)):
            return figure
        return ground

    return pixel


def ring(cx, cy, r, width, x, y):
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    return r - width <= d <= r


def near_segment(x, y, a, b, width):
    (ax, ay), (bx, by) = a, b
    px, py = x + 0.5, y + 0.5
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy)) <= width / 2
