"""Shooting-mode art: the sight and three guns, seen from behind and above, barrel pointing up
the screen. Each gun has its own body colour and barrel so the chooser tells them apart.
"""

from __future__ import annotations

from .output import Picture
from .palette import OUTLINE, WHITE
from .raster import Canvas, Circle, Rect, Polygon, rgb, vgrad, with_alpha

GUN_W, GUN_H = 180, 260
SIGHT = 120

# id: (body top, body bottom, barrel width, barrel length, stripe)
GUNS = {
    "gun-1": ("#ff9a2e", "#d8621a", 34, 120, "#fff27a"),
    "gun-2": ("#45dd62", "#1f9a44", 26, 150, "#dfffd0"),
    "gun-3": ("#b15cff", "#6d2fc8", 46, 100, "#ffd0ff"),
}


def gun(gid: str) -> Canvas:
    top, bottom, bw, bl, stripe = GUNS[gid]
    cv = Canvas(GUN_W, GUN_H)
    cx = GUN_W / 2
    barrel = Rect(cx - bw / 2, 8, cx + bw / 2, 8 + bl, 8)
    body = Polygon([(cx - 62, 110), (cx + 62, 110), (cx + 76, GUN_H - 14), (cx - 76, GUN_H - 14)])
    grip = Rect(cx - 30, GUN_H - 70, cx + 30, GUN_H - 8, 12)
    shape = barrel | body | grip
    cv.fill(shape.grown(6), OUTLINE)
    cv.fill(barrel, vgrad(8, 8 + bl, rgb("#d8d8e8"), rgb("#8a88a8")))
    cv.fill(body, vgrad(110, GUN_H - 14, rgb(top), rgb(bottom)))
    cv.fill(grip, rgb("#3a2f5a"))
    cv.fill(Rect(cx - 40, 130, cx + 40, 144, 6), rgb(stripe))
    cv.fill(Rect(cx - bw / 2 + 5, 14, cx - bw / 2 + 11, 8 + bl - 10, 3), with_alpha(WHITE, 140))
    return cv


def sight() -> Canvas:
    cv = Canvas(SIGHT, SIGHT)
    c = SIGHT / 2
    ring = Circle(c, c, 46) - Circle(c, c, 34)
    cross = (Rect(c - 4, 6, c + 4, 40) | Rect(c - 4, SIGHT - 40, c + 4, SIGHT - 6)
             | Rect(6, c - 4, 40, c + 4) | Rect(SIGHT - 40, c - 4, SIGHT - 6, c + 4))
    cv.fill((ring | cross).grown(4), OUTLINE)
    cv.fill(ring, rgb("#ff4d6a"))
    cv.fill(cross, rgb("#fff6e0"))
    cv.fill(Circle(c, c, 6), rgb("#ff4d6a"))
    return cv


def pictures() -> list[Picture]:
    out = [Picture.of("UI/guns/sight.png", sight(), f"shooting sight, {SIGHT}x{SIGHT}: a ring and a cross")]
    for gid in GUNS:
        out.append(Picture.of(f"UI/guns/{gid}.png", gun(gid),
                              f"shooting gun {gid}, {GUN_W}x{GUN_H}, barrel up (pivot centre)"))
    return out
