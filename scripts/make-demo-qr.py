#!/usr/bin/env python3
"""Makes the demo QR pictures of server/data/scan/demo-qr.txt with qrencode,
one PNG per line, into the given folder; {host} in a text is the host of
the outer server setting of Resources/BuildSettings.json.

    python3 scripts/make-demo-qr.py OUTPUT-FOLDER
"""
import json
import os
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(ROOT, "Resources", "BuildSettings.json"), encoding="utf-8") as f:
        base = json.load(f)["ServerOuterBase"]
    host = base.split("://", 1)[-1].split("/", 1)[0]
    with open(os.path.join(ROOT, "server", "data", "scan", "demo-qr.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, text = line.split("\t", 1)
            subprocess.run(["qrencode", "-s", "6", "-m", "4", "-o", os.path.join(out, name + ".png"),
                            text.replace("{host}", host)], check=True)


if __name__ == "__main__":
    main()
