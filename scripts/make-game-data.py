#!/usr/bin/env python3
"""Writes the game box's seed files into Resources/CocosJSGameResource.bundle
from the sources in scripts/game-data/, and the floor pictures the loopback
server serves under server/data/files/static/game/. Deterministic: the same
sources give the same files.

    python3 scripts/make-game-data.py [repo-root]

- data/map/floor/floor.db and floor_b.db: the floor map databases (SQL plus
  the places' notes, stored zlib-compressed in compress_info);
- data/data/app_info.db: the game's application database;
- data/floor/notice.json: the floor notice as text, and notice.dat: the
  same zlib-compressed and scrambled with the build setting
  GameFileScrambleKey.
"""
import json
import os
import re
import sqlite3
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import disc, png, repo_root  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "game-data")


def database(path, sql_file, pois=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    with open(os.path.join(HERE, sql_file), encoding="utf-8") as f:
        db.executescript(f.read())
    if pois:
        with open(os.path.join(HERE, pois), encoding="utf-8") as f:
            for row in json.load(f):
                notes = row[7]
                blob = zlib.compress(notes.encode("utf-8"), 9) if notes is not None else None
                db.execute("INSERT INTO poi VALUES (?, ?, ?, ?, ?, ?, ?, ?)", row[:7] + [blob])
    db.commit()
    db.execute("VACUUM")
    db.close()


def scrambled(path, source, key):
    with open(os.path.join(HERE, source), "rb") as f:
        stream = zlib.compress(f.read().rstrip(b"\n"), 9)
    k = key.encode("utf-8")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(bytes(b ^ k[i % 32] for i, b in enumerate(stream)))


def beacons_of(sql_file):
    """(x, y) of each beacon the SQL source inserts."""
    with open(os.path.join(HERE, sql_file), encoding="utf-8") as f:
        text = f.read()
    found = re.findall(r"INSERT INTO beacon VALUES \(\s*\d+,\s*\d+,\s*([\d.]+),\s*([\d.]+),", text)
    return [(float(x), float(y)) for x, y in found]


def floor_picture(path, rooms, width_m, height_m, beacons):
    """A plan of the floor: 16 pixels a metre, rooms outlined on a light
    ground, each beacon a blue dot."""
    scale = 16
    w, h = int(width_m * scale), int(height_m * scale)
    colours = {"meeting": (0xD6, 0xEA, 0xF8), "service": (0xFD, 0xEB, 0xD0), "lift": (0xE5, 0xE7, 0xE9),
               "pantry": (0xD5, 0xF5, 0xE3), "office": (0xFC, 0xF3, 0xCF), "corridor": (0xFA, 0xFA, 0xFA)}

    def pixel(x, y):
        mx, my = x / scale, y / scale
        if any(disc(bx * scale, by * scale, 5, x, y) for bx, by in beacons):
            return (0x21, 0x61, 0xC4, 255)
        for r in rooms:
            rx, ry, rw, rh = r[3], r[4], r[5], r[6]
            if rx <= mx < rx + rw and ry <= my < ry + rh:
                edge = min(mx - rx, rx + rw - mx, my - ry, ry + rh - my) * scale < 2
                return (0x5D, 0x6D, 0x7E, 255) if edge else colours.get(r[2], (0xFF, 0xFF, 0xFF)) + (255,)
        return (0xF2, 0xF3, 0xF4, 255)

    png(path, w, h, pixel)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else repo_root()
    bundle = os.path.join(root, "Resources", "CocosJSGameResource.bundle")
    with open(os.path.join(root, "Resources", "BuildSettings.json"), encoding="utf-8") as f:
        key = json.load(f)["GameFileScrambleKey"]
    database(os.path.join(bundle, "data", "map", "floor", "floor.db"), "floor.sql", "floor-poi.json")
    database(os.path.join(bundle, "data", "map", "floor", "floor_b.db"), "floor_b.sql", "floor_b-poi.json")
    database(os.path.join(bundle, "data", "data", "app_info.db"), "app_info.sql")
    scrambled(os.path.join(bundle, "data", "floor", "notice.dat"), "notice.txt", key)
    files = os.path.join(root, "server", "data", "files", "static", "game")
    for name, sql, pois, w, h in (("floor.png", "floor.sql", "floor-poi.json", 40, 24),
                                  ("floor_b.png", "floor_b.sql", "floor_b-poi.json", 24, 24)):
        with open(os.path.join(HERE, pois), encoding="utf-8") as f:
            floor_picture(os.path.join(files, name), json.load(f), w, h, beacons_of(sql))
    with open(os.path.join(HERE, "notice.txt"), "rb") as f:
        notice = f.read().rstrip(b"\n")
    for folder in (files, os.path.join(bundle, "data", "floor")):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "notice.json"), "wb") as out:
            out.write(notice)


if __name__ == "__main__":
    main()
