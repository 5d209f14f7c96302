#!/usr/bin/env python3
"""Makes the sprite-sheet fixture of the tests: a 64 x 32 sheet with four 16 x 16 frames of plain
colour along its top row (red, green, blue, yellow) and a 32 x 16 white banner at its bottom left,
plus the XML atlas that names them, and a truncated copy of the atlas.

Only the standard library is used (PNG written with zlib). Run from anywhere; writes
tests/fixtures/atlas/sheet.png, sheet.xml and sheet-broken.xml.
"""
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "fixtures", "atlas")
WIDTH, HEIGHT = 64, 32

TOP_ROW = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)]
WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def pixel(x, y):
    """Colour at x, y counted from the top left, as the atlas counts."""
    if y < 16:
        return TOP_ROW[x // 16]
    return WHITE if x < 32 else BLACK


def png(width, height):
    rows = b"".join(
        b"\x00" + bytes(c for x in range(width) for c in pixel(x, y) + (255,)) for y in range(height)
    )

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


ATLAS = """<?xml version="1.0" encoding="UTF-8"?>
<!-- Frames along the top row, one nested a level deeper, a repeat of the first frame's corner,
     and a banner without an x attribute. Trim offsets and rotation flags are to be ignored. -->
<TextureAtlas imagePath="sheet.png">
  <SubTexture name="walk0" x="0" y="0" width="16" height="16"/>
  <SubTexture name="walk1" x="16" y="0" width="16" height="16" frameX="-2" frameY="0" frameWidth="20" frameHeight="16"/>
  <Group>
    <SubTexture name="walk2" x="32" y="0" width="16" height="16" rotated="true"/>
  </Group>
  <SubTexture name="walk3" x="48.75" y="0" width="15.25" height="16"/>
  <SubTexture name="walk0 again" x="0.9" y="0.4" width="8" height="8"/>
  <SubTexture name="banner" y="16" width="32" height="16"/>
</TextureAtlas>
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "sheet.png"), "wb") as f:
        f.write(png(WIDTH, HEIGHT))
    with open(os.path.join(OUT, "sheet.xml"), "w", encoding="utf-8") as f:
        f.write(ATLAS)
    with open(os.path.join(OUT, "sheet-broken.xml"), "w", encoding="utf-8") as f:
        f.write(ATLAS[: ATLAS.index("<Group>") + len("<Group>\n    <SubTexture name=\"walk2\" x=\"32")])
    print("wrote", OUT)


if __name__ == "__main__":
    main()
