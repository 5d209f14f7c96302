"""Stage backdrops for the two demo songs, each with a foreground strip drawn in front of the
singers.

"sunrise": a sunny rooftop at dawn. "nightdrive": a neon street at night. Backdrops are the
reference screen's size, opaque; the floor where singers stand is the lower third.
"""

from __future__ import annotations

import math
import random

from .font import fitted_word
from .notes import neon_line
from .output import Picture
from .palette import OUTLINE, WHITE
from .raster import (Canvas, Capsule, Circle, Color, Ellipse, Intersection, Polygon, Rect, Shape, Stroke, Union,
                     arc, mix, rgb, shade, vgrad, with_alpha)

W, H = 720, 1280
STRIP_H = 260


def _cloud(cx: float, cy: float, k: float) -> Shape:
    blobs = [(-60, 10, 34), (-25, -12, 44), (20, -22, 50), (62, -2, 38), (88, 16, 26), (0, 18, 40), (-88, 20, 22)]
    return Union([Circle(cx + x * k, cy + y * k, r * k) for x, y, r in blobs] +
                 [Rect(cx - 92 * k, cy + 8 * k, cx + 104 * k, cy + 42 * k, 17 * k)])


def _windows(cv: Canvas, x0: float, y0: float, x1: float, y1: float, w: float, h: float, gap: float,
             lit: Color, dark: Color, rnd: random.Random, p_lit: float) -> None:
    y = y0
    while y + h <= y1:
        x = x0
        while x + w <= x1:
            cv.fill(Rect(x, y, x + w, y + h, 2), lit if rnd.random() < p_lit else dark)
            x += w + gap
        y += h + gap


def sunrise() -> Canvas:
    cv = Canvas(W, H)
    rnd = random.Random(1207)
    horizon = 820
    cv.fill(Rect(0, 0, W, horizon + 40), vgrad(0, horizon, rgb("#6fc3ff"), rgb("#bfe4ff"), rgb("#ffd9b0"),
                                               rgb("#ffb574")))
    sun = (468, 690)
    for k in range(12):
        a0 = math.radians(k * 30 + 8)
        a1 = a0 + math.radians(13)
        cv.fill(Polygon([sun, (sun[0] + math.cos(a0) * 900, sun[1] + math.sin(a0) * 900),
                         (sun[0] + math.cos(a1) * 900, sun[1] + math.sin(a1) * 900)]), (255, 246, 200, 46))
    for r, a in ((210, 40), (170, 60), (140, 90)):
        cv.fill(Circle(*sun, r), (255, 240, 170, a))
    cv.fill(Circle(*sun, 118).grown(6), rgb("#ff9a4a"))
    cv.fill(Circle(*sun, 118), vgrad(580, 800, rgb("#ffe98a"), rgb("#ffb62e")))
    for cx, cy, k in ((150, 250, 1.0), (560, 170, 0.8), (380, 420, 0.62), (90, 560, 0.7)):
        cloud = _cloud(cx, cy, k)
        cv.fill(cloud.grown(5), rgb("#c98fb8"))
        cv.fill(cloud, WHITE)
        cv.fill(cloud - _cloud(cx + 6, cy - 12, k), rgb("#ffe0ef"))
    # Far skyline in the morning haze.
    x = -10
    while x < W:
        bw = rnd.randint(50, 110)
        top = horizon - rnd.randint(60, 230)
        body = Rect(x, top, x + bw, horizon + 60)
        cv.fill(body, rgb("#f0a78e"))
        _windows(cv, x + 8, top + 12, x + bw - 8, horizon, 10, 14, 8, rgb("#ffd6b8"), rgb("#e8967f"), rnd, 0.3)
        x += bw + rnd.randint(-8, 12)
    cv.fill(Rect(0, horizon - 10, W, horizon + 60), vgrad(horizon - 10, horizon + 60, (255, 200, 160, 0),
                                                          (255, 200, 160, 200)))
    # Near buildings at the sides.
    for x0, x1, top in ((-20, 150, 560), (590, 740, 610)):
        body = Rect(x0, top, x1, 1000)
        cv.fill(body.grown(5), OUTLINE)
        cv.fill(body, vgrad(top, 1000, rgb("#c8677b"), rgb("#8f4a6e")))
        cv.fill(Rect(x0, top, x1, top + 18), rgb("#e07f8f"))
        _windows(cv, x0 + 22, top + 40, x1 - 16, 960, 26, 34, 16, rgb("#ffe29a"), rgb("#6b3357"), rnd, 0.35)
    # Rooftop: parapet, floor with tiles in perspective.
    floor_top = 930
    cv.fill(Rect(0, floor_top, W, H), vgrad(floor_top, H, rgb("#e7b48a"), rgb("#c98a68"), rgb("#a86a54")))
    vp = (W / 2, 560)
    for i in range(-9, 10):
        xb = W / 2 + i * 110
        t = (floor_top - vp[1]) / (H + 200 - vp[1])
        xt = vp[0] + (xb - vp[0]) * t
        cv.fill(Capsule((xt, floor_top), (xb, H + 200), 3), (120, 60, 50, 80))
    y = floor_top
    step = 26
    while y < H:
        cv.fill(Rect(0, y, W, y + 3), (120, 60, 50, 80))
        y += step
        step *= 1.22
    wall = Rect(-10, floor_top - 60, W + 10, floor_top + 8)
    cv.fill(wall.grown(5), OUTLINE)
    cv.fill(wall, vgrad(floor_top - 60, floor_top, rgb("#f3c7a0"), rgb("#d99870")))
    cv.fill(Rect(-10, floor_top - 60, W + 10, floor_top - 48), rgb("#fff0dc"))
    for bx in range(-30, W + 40, 64):
        cv.fill(Rect(bx, floor_top - 30, bx + 3, floor_top), (150, 80, 60, 90))
    # Water tank on legs behind the wall.
    for lx in (80, 150):
        cv.fill(Capsule((lx, 790), (lx - 10 + (lx - 115) * 0.2, 880), 12).grown(4), OUTLINE)
        cv.fill(Capsule((lx, 790), (lx - 10 + (lx - 115) * 0.2, 880), 12), rgb("#6b5a7a"))
    tank = Rect(50, 690, 180, 800, 24)
    cv.fill(tank.grown(5), OUTLINE)
    cv.fill(tank, vgrad(690, 800, rgb("#8fd0e8"), rgb("#4b94b8")))
    for ty in (720, 760):
        cv.fill(Rect(50, ty, 180, ty + 6), rgb("#3c7a9c"))
    cv.fill(Polygon([(40, 694), (115, 650), (190, 694)]).grown(4), OUTLINE)
    cv.fill(Polygon([(40, 694), (115, 650), (190, 694)]), rgb("#e2606c"))
    # Antenna on the right.
    cv.fill(Stroke([(640, 880), (640, 700)], 6).grown(3), OUTLINE)
    cv.fill(Stroke([(640, 880), (640, 700)], 6), rgb("#6b5a7a"))
    for yy, half in ((720, 34), (750, 24), (776, 16)):
        cv.fill(Stroke([(640 - half, yy), (640 + half, yy)], 5).grown(3), OUTLINE)
        cv.fill(Stroke([(640 - half, yy), (640 + half, yy)], 5), rgb("#6b5a7a"))
    cv.fill(Circle(640, 694, 8).grown(3), OUTLINE)
    cv.fill(Circle(640, 694, 8), rgb("#ff4d5e"))
    # String lights across the roof.
    pts = arc(W / 2, 640, W / 2 + 40, 120, 180, 360, 40)
    pts = [(x, 640 + (640 - y) * 0.6 + 60) for x, y in pts]
    cv.fill(Stroke(pts, 3), OUTLINE)
    for i in range(2, len(pts) - 1, 3):
        x, y = pts[i]
        col = (rgb("#ffd23f"), rgb("#ff7eb6"), rgb("#4cc2ff"), rgb("#45dd62"))[(i // 3) % 4]
        cv.fill(Circle(x, y + 10, 16), with_alpha(col, 60))
        bulb = Ellipse(x, y + 10, 7, 9)
        cv.fill(bulb.grown(3), OUTLINE)
        cv.fill(bulb, col)
    # Soft shade where the singers stand, so they read against the floor.
    cv.fill(Ellipse(W / 2, 1090, 330, 90), (120, 50, 60, 30))
    return cv


def _ledge(top: float, upper: Color, lower: Color, lip: Color, lip_h: float) -> Canvas:
    """A strip whose lower part is a solid ledge from `top` down, with a light lip on top."""
    cv = Canvas(W, STRIP_H)
    ledge = Rect(-10, top, W + 10, STRIP_H + 10)
    cv.fill(ledge.grown(6), OUTLINE)
    cv.fill(ledge, vgrad(top, STRIP_H, upper, lower))
    cv.fill(Rect(-10, top, W + 10, top + lip_h), lip)
    return cv


def sunrise_strip() -> Canvas:
    top = 150
    cv = _ledge(top, rgb("#e68f6c"), rgb("#b45e4c"), rgb("#ffd0b0"), 16)
    row = 0
    y = top + 16
    while y < STRIP_H:
        off = 0 if row % 2 == 0 else 40
        for bx in range(-80 + off, W + 80, 80):
            cv.fill(Rect(bx, y, bx + 4, y + 30), (110, 40, 40, 110))
        cv.fill(Rect(-10, y + 30, W + 10, y + 34), (110, 40, 40, 110))
        y += 34
        row += 1
    for px, k in ((70, 0.85), (660, 0.78)):
        _plant(cv, px, top + 20, k)
    return cv


def _plant(cv: Canvas, x: float, base: float, k: float) -> None:
    for ang, length in ((-60, 90), (-100, 110), (-130, 86), (-80, 70), (-115, 66)):
        a = math.radians(ang)
        tip = (x + math.cos(a) * length * k, base - 60 * k + math.sin(a) * length * k)
        leaf = Ellipse((x + tip[0]) / 2, (base - 60 * k + tip[1]) / 2, length * k / 2, 14 * k, a)
        cv.fill(leaf.grown(4), OUTLINE)
        cv.fill(leaf, rgb("#45c463"))
        cv.fill(Intersection(leaf, Ellipse((x + tip[0]) / 2, (base - 60 * k + tip[1]) / 2 - 6 * k,
                                           length * k / 2, 8 * k, a)), rgb("#7fe08f"))
    pot = Polygon([(x - 46 * k, base - 64 * k), (x + 46 * k, base - 64 * k), (x + 34 * k, base + 12 * k),
                   (x - 34 * k, base + 12 * k)])
    cv.fill(pot.grown(5), OUTLINE)
    cv.fill(pot, vgrad(base - 64 * k, base + 12 * k, rgb("#ff9d5c"), rgb("#d9623a")))
    cv.fill(Rect(x - 50 * k, base - 70 * k, x + 50 * k, base - 52 * k, 6).grown(4), OUTLINE)
    cv.fill(Rect(x - 50 * k, base - 70 * k, x + 50 * k, base - 52 * k, 6), rgb("#ffb27a"))


def nightdrive() -> Canvas:
    cv = Canvas(W, H)
    rnd = random.Random(4411)
    horizon = 860
    cv.fill(Rect(0, 0, W, horizon + 40), vgrad(0, horizon, rgb("#0a0828"), rgb("#221050"), rgb("#5b1f70"),
                                               rgb("#a8357a")))
    for _ in range(90):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 560)
        r = rnd.choice((1.2, 1.6, 2.2, 3.0))
        cv.fill(Circle(x, y, r * 2.5), (255, 255, 255, 25))
        cv.fill(Circle(x, y, r), (255, 255, 240, rnd.randint(150, 255)))
    moon = (560, 180)
    for r, a in ((120, 24), (95, 40), (78, 60)):
        cv.fill(Circle(*moon, r), (255, 236, 200, a))
    crescent = Circle(*moon, 62) - Circle(moon[0] + 26, moon[1] - 16, 54)
    cv.fill(crescent.grown(4), rgb("#3a1a5a"))
    cv.fill(crescent, rgb("#fff1c4"))
    # Far towers.
    x = -20
    while x < W:
        bw = rnd.randint(60, 120)
        top = horizon - rnd.randint(180, 420)
        cv.fill(Rect(x, top, x + bw, horizon + 40), rgb("#1f1546"))
        _windows(cv, x + 8, top + 14, x + bw - 8, horizon - 10, 8, 12, 9, rgb("#7a5cff", 200), rgb("#2a1d5c"),
                 rnd, 0.22)
        x += bw + rnd.randint(4, 20)
    # Near buildings with lit windows and signs.
    for x0, x1, top, col in ((-20, 250, 420, rgb("#2c1c5e")), (470, 740, 380, rgb("#28205a"))):
        body = Rect(x0, top, x1, 1000)
        cv.fill(body.grown(5), OUTLINE)
        cv.fill(body, vgrad(top, 1000, shade(col, 0.1), shade(col, -0.3)))
        _windows(cv, x0 + 28, top + 40, x1 - 20, 930, 30, 38, 18, rgb("#ffcf5c"), rgb("#1b1240"), rnd, 0.4)
    word, _ = fitted_word("OPEN", 132, 520, 180, 70, weight=1.0, spacing=1.7)
    cv.fill(Rect(34, 474, 230, 566, 18), rgb("#140c30"))
    neon_line(cv, lambda w: Rect(34, 474, 230, 566, 18).grown(w / 2) - Rect(34, 474, 230, 566, 18).grown(-w / 2), 5,
          rgb("#ff3cf0"))
    neon_line(cv, lambda w: word.grown(w / 2 - 3), 5, rgb("#ff3cf0"))
    sign = Rect(500, 440, 700, 610, 22)
    cv.fill(sign, rgb("#140c30"))
    drive, _ = fitted_word("DRIVE", 600, 525, 170, 60, weight=1.0, spacing=1.6, slant=0.12)
    neon_line(cv, lambda w: sign.grown(w / 2) - sign.grown(-w / 2), 5, rgb("#3cf0ff"))
    neon_line(cv, lambda w: drive.grown(w / 2 - 3), 5, rgb("#3cf0ff"))
    note_head = Ellipse(330, 360, 26, 19, math.radians(-22))
    neon_line(cv, lambda w: Union([note_head.grown(w / 2 - 1) - note_head.grown(-w / 2 - 1),
                               Stroke([(353, 352), (353, 270), (396, 292), (396, 320)], w)]), 6, rgb("#b6ff3c"))
    # Street: pavement, road with dashes in perspective, lamps.
    walk = 940
    cv.fill(Rect(0, horizon - 10, W, walk), vgrad(horizon - 10, walk, rgb("#3b2c6a"), rgb("#2a1f52")))
    cv.fill(Rect(0, walk, W, H), vgrad(walk, H, rgb("#2e2650"), rgb("#16122c")))
    cv.fill(Rect(-10, walk - 6, W + 10, walk + 10).grown(3), OUTLINE)
    cv.fill(Rect(-10, walk - 6, W + 10, walk + 10), rgb("#6a5c9c"))
    vp = (W / 2, 700)
    for k in range(6):
        y0 = walk + 40 + k * k * 16 + k * 30
        y1 = y0 + 18 + k * 9
        t0 = (y0 - vp[1]) / (H - vp[1])
        t1 = (y1 - vp[1]) / (H - vp[1])
        cv.fill(Polygon([(vp[0] - 6 * t0 * 3, y0), (vp[0] + 6 * t0 * 3, y0), (vp[0] + 6 * t1 * 3, y1),
                         (vp[0] - 6 * t1 * 3, y1)]), rgb("#ffd23f", 220))
    for lx, side in ((60, 1), (660, -1)):
        cone = Polygon([(lx + side * 30, 640), (lx + side * 30 - 90, walk + 60), (lx + side * 30 + 110, walk + 60)])
        cv.fill(cone, (255, 220, 140, 38))
        cv.fill(Ellipse(lx + side * 30, walk + 40, 120, 26), (255, 220, 140, 45))
        pole = Stroke([(lx, walk), (lx, 630), (lx + side * 30, 620)], 9)
        cv.fill(pole.grown(4), OUTLINE)
        cv.fill(pole, rgb("#4d4478"))
        cv.fill(Circle(lx + side * 30, 636, 40), (255, 220, 140, 50))
        lamp = Ellipse(lx + side * 30, 632, 22, 12)
        cv.fill(lamp.grown(4), OUTLINE)
        cv.fill(lamp, rgb("#fff1b0"))
    # Neon light pooled on the wet road.
    for cx, col in ((130, rgb("#ff3cf0")), (600, rgb("#3cf0ff"))):
        for k in range(5):
            cv.fill(Rect(cx - 60 + k * 6, walk + 30 + k * 40, cx + 60 - k * 6, walk + 40 + k * 40, 5),
                    with_alpha(col, 50 - k * 8))
    cv.fill(Ellipse(W / 2, 1090, 330, 90), (0, 0, 0, 40))
    return cv


def nightdrive_strip() -> Canvas:
    top = 160
    cv = _ledge(top, rgb("#5a4d8c"), rgb("#2c2550"), rgb("#8f82c8"), 14)
    for bx in range(0, W + 90, 90):
        cv.fill(Rect(bx, top + 14, bx + 4, STRIP_H), (20, 10, 40, 120))
    for cx, col in ((180, rgb("#ff3cf0")), (520, rgb("#3cf0ff"))):
        puddle = Ellipse(cx, top + 60, 110, 22)
        cv.fill(puddle.grown(3), (20, 10, 40, 160))
        cv.fill(puddle, rgb("#231c44"))
        for dy, half, a in ((-8, 70, 90), (2, 54, 120), (11, 34, 90)):
            cv.fill(Ellipse(cx, top + 60 + dy, half, 3.5), with_alpha(mix(col, WHITE, 0.3), a))
    # A traffic cone at each end.
    for x in (60, 665):
        cone = Polygon([(x - 10, top - 60), (x + 10, top - 60), (x + 32, top + 10), (x - 32, top + 10)])
        cv.fill(cone.grown(5), OUTLINE)
        cv.fill(cone, rgb("#ff8a2e"))
        cv.fill(Intersection(cone, Rect(x - 40, top - 36, x + 40, top - 18)), WHITE)
        base = Rect(x - 44, top + 6, x + 44, top + 22, 5)
        cv.fill(base.grown(4), OUTLINE)
        cv.fill(base, rgb("#e06a1e"))
    return cv


def stage_pictures(name: str) -> list[Picture]:
    if name == "sunrise":
        back, strip = sunrise(), sunrise_strip()
        what = ("sunny rooftop at dawn: sky, sun, clouds, skyline, water tank, antenna, string lights; "
                "the floor (where singers stand) from y 930 down")
        front = "rooftop ledge of bricks with two potted plants; transparent above y 150"
    else:
        back, strip = nightdrive(), nightdrive_strip()
        what = ("neon street at night: stars, moon, towers with lit windows, OPEN and DRIVE neon signs, lamps; "
                "the pavement (where singers stand) from y 940 down")
        front = "kerb with neon puddles and two traffic cones; transparent above y 100"
    return [Picture.of(f"Stages/{name}/background.png", back, what, indexed=False),
            Picture.of(f"Stages/{name}/foreground.png", strip,
                       front + "; drawn in front of the singers along the bottom of the screen",
                       "bottom centre (0.5, 0)")]
