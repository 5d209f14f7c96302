"""Note skins: arrows, hold bodies and ends, receptors, hit splashes and the miss mark.

Two skins share one set of file names ("default": chunky outlined arrows; "neon": glowing
chevrons on dark plates), so a skin is switched by its folder alone.
"""

from __future__ import annotations

import math

from .output import Picture
from .palette import LANE_NAMES, LANES, NEON, OUTLINE, WHITE, opponent
from .raster import (Canvas, Capsule, Circle, Color, Intersection, Polygon, Rect, Shape, Union, Xf,
                     rgb, rounded_polygon, shade, star_points, vgrad, with_alpha, mix)

NOTE = 140  # note heads and the miss mark
RECEPTOR = 200  # receptors leave room for the glow
SPLASH = 256
SPLASH_FRAMES = 6
HOLD_W, HOLD_H = 60, 64
END_H = 48
ANGLE = (-90.0, 180.0, 0.0, 90.0)  # lane -> turn of the up-pointing drawing

# An up-pointing arrow around (0, 0), 116 x 112 pixels.
_ARROW = [(0, -58), (58, 0), (25, 0), (25, 54), (-25, 54), (-25, 0), (-58, 0)]
_ARROW_RADII = [12, 10, 5, 9, 9, 5, 10]


def arrow(xf: Xf) -> Polygon:
    return xf.poly(rounded_polygon(_ARROW, _ARROW_RADII, 5))


def _lane_xf(size: int, lane: int, scale: float = 1.0) -> Xf:
    return Xf.at(size / 2, size / 2, scale, ang=ANGLE[lane])


# ----------------------------------------------------------------------------- default skin

def _default_arrow(cv: Canvas, xf: Xf, c: Color, glow: bool = False) -> None:
    shape = arrow(xf)
    top, bottom = shape.y0, shape.y1
    cv.fill(shape.grown(7), OUTLINE)
    cv.fill(shape, vgrad(top, bottom, shade(c, 0.25), shade(c, -0.3)))
    inner = shape.grown(-9)
    cv.fill(inner, vgrad(top, bottom, shade(c, 0.55 if glow else 0.4), c))
    cx, cy = (shape.x0 + shape.x1) / 2, (top + bottom) / 2
    cv.fill(Intersection(inner, Circle(cx - 18, cy - 30, 34)), with_alpha(WHITE, 95))
    cv.fill(Circle(cx - 14, cy - 12, 5), with_alpha(WHITE, 200))


def default_note(lane: int, opponent_side: bool) -> Canvas:
    cv = Canvas(NOTE, NOTE)
    c = opponent(LANES[lane]) if opponent_side else LANES[lane]
    _default_arrow(cv, _lane_xf(NOTE, lane), c)
    return cv


def _hold_columns(c: Color, shape_of: "callable[[float, float], Shape]", cv: Canvas) -> None:
    cv.fill(shape_of(6, 54), OUTLINE)
    cv.fill(shape_of(12, 48), c)
    cv.fill(shape_of(16, 25), shade(c, 0.45))
    cv.fill(shape_of(38, 48), shade(c, -0.22))


def default_hold(lane: int, opponent_side: bool) -> Canvas:
    cv = Canvas(HOLD_W, HOLD_H)
    c = opponent(LANES[lane]) if opponent_side else LANES[lane]
    # Rectangles run past both edges, so every row is the same and the strip tiles.
    _hold_columns(c, lambda x0, x1: Rect(x0, -2, x1, HOLD_H + 2), cv)
    return cv


def default_hold_end(lane: int, opponent_side: bool) -> Canvas:
    cv = Canvas(HOLD_W, END_H)
    c = opponent(LANES[lane]) if opponent_side else LANES[lane]
    cap = Union([Circle(30, 26, 18), Rect(12, 26, 48, END_H + 2)])

    def shape_of(x0: float, x1: float) -> Shape:
        if x0 <= 6:
            return cap.grown(6)
        return Intersection(cap, Rect(x0, 0, x1, END_H + 2))

    _hold_columns(c, shape_of, cv)
    return cv


def default_receptor(lane: int, state: str) -> Canvas:
    cv = Canvas(RECEPTOR, RECEPTOR)
    c = LANES[lane]
    if state == "idle":
        shape = arrow(_lane_xf(RECEPTOR, lane))
        cv.fill(shape.grown(7), with_alpha(OUTLINE, 235))
        cv.fill(shape, rgb("#aeb4cc"))
        cv.fill(shape.grown(-9), rgb("#3a3e5c", 165))
    elif state == "pressed":
        shape = arrow(_lane_xf(RECEPTOR, lane, 0.88))
        cv.fill(shape.grown(7), OUTLINE)
        cv.fill(shape, shade(c, -0.15))
        cv.fill(shape.grown(-9), with_alpha(shade(c, -0.45), 215))
    else:  # glow
        xf = _lane_xf(RECEPTOR, lane, 1.04)
        shape = arrow(xf)
        for d, a in ((30, 36), (21, 56), (13, 90)):
            cv.fill(shape.grown(d), with_alpha(shade(c, 0.2), a))
        _default_arrow(cv, xf, shade(c, 0.2), glow=True)
    return cv


def _spark(cx: float, cy: float, r: float, rot: float) -> Polygon:
    return Polygon(star_points(cx, cy, r, r * 0.38, 4, rot))


def default_splash(lane: int, frame: int) -> Canvas:
    cv = Canvas(SPLASH, SPLASH)
    c = LANES[lane]
    p = frame / (SPLASH_FRAMES - 1)
    fade = 1.0 - 0.8 * p ** 1.6
    cx = cy = SPLASH / 2
    if frame < 3:
        flash = 1.0 - frame / 3
        cv.fill(Circle(cx, cy, 30 + 30 * p), with_alpha(shade(c, 0.7), int(200 * flash)))
    r = 30 + 66 * p
    w = 18 * (1 - p) + 4
    ring = Circle(cx, cy, r + w / 2) - Circle(cx, cy, r - w / 2)
    cv.fill(ring.grown(3), with_alpha(OUTLINE, int(200 * fade)))
    cv.fill(ring, with_alpha(shade(c, 0.25), int(255 * fade)))
    for k in range(8):
        a = math.radians(22.5 + 45 * k + 10 * p)
        dist = 40 + 80 * p ** 0.7
        size = (26 if k % 2 == 0 else 17) * (1 - 0.55 * p)
        sx, sy = cx + math.cos(a) * dist, cy + math.sin(a) * dist
        spark = _spark(sx, sy, size, 45 * k + 90 * p)
        cv.fill(spark.grown(2.5), with_alpha(OUTLINE, int(220 * fade)))
        cv.fill(spark, with_alpha(shade(c, 0.55) if k % 2 else WHITE, int(255 * fade)))
    return cv


def _cross(xf: Xf, arm: float, w: float) -> Shape:
    return Union([xf.capsule((-arm, -arm), (arm, arm), w), xf.capsule((arm, -arm), (-arm, arm), w)])


def default_miss() -> Canvas:
    cv = Canvas(NOTE, NOTE)
    shape = _cross(Xf.at(NOTE / 2, NOTE / 2, ang=6), 36, 28)
    cv.fill(shape.grown(7), OUTLINE)
    cv.fill(shape, vgrad(shape.y0, shape.y1, rgb("#ff8a8a"), rgb("#d3263f")))
    cv.fill(Intersection(shape.grown(-7), Circle(NOTE / 2 - 18, NOTE / 2 - 22, 30)), with_alpha(WHITE, 90))
    return cv


# ----------------------------------------------------------------------------- neon skin

_CHEVRON = [(-34, 16), (0, -20), (34, 16)]
_PLATE_DARK = rgb("#120f2e")


def neon_line(cv: Canvas, shape_of: "callable[[float], Shape]", w: float, c: Color, level: float = 1.0) -> None:
    """A glowing tube: wide faint halos, the coloured tube, a pale core."""
    for extra, a in ((30, 30), (18, 55), (8, 110)):
        cv.fill(shape_of(w + extra * level), with_alpha(c, int(a * min(1.0, level))))
    cv.fill(shape_of(w), c)
    cv.fill(shape_of(w * 0.36), mix(c, WHITE, 0.7))


def _plate(xf: Xf) -> Shape:
    return xf.rect(-50, -50, 50, 50, 26)


def _plate_ring(xf: Xf, w: float) -> Shape:
    return _plate(xf).grown(w / 2) - _plate(xf).grown(-w / 2)


def neon_note(lane: int, opponent_side: bool) -> Canvas:
    cv = Canvas(NOTE, NOTE)
    c = opponent(NEON[lane]) if opponent_side else NEON[lane]
    xf = _lane_xf(NOTE, lane)
    cv.fill(_plate(xf).grown(3), with_alpha(c, 70))
    cv.fill(_plate(xf), with_alpha(_PLATE_DARK, 225))
    cv.fill(_plate_ring(xf, 4), c)
    neon_line(cv, lambda w: xf.stroke(_CHEVRON, w), 16, c, 0.6)
    neon_line(cv, lambda w: xf.circle(0, 30, w / 2), 12, c, 0.4)
    return cv


def neon_hold(lane: int, opponent_side: bool) -> Canvas:
    cv = Canvas(HOLD_W, HOLD_H)
    c = opponent(NEON[lane]) if opponent_side else NEON[lane]
    neon_line(cv, lambda w: Rect(30 - w / 2, -2, 30 + w / 2, HOLD_H + 2), 14, c, 0.9)
    return cv


def neon_hold_end(lane: int, opponent_side: bool) -> Canvas:
    cv = Canvas(HOLD_W, END_H)
    c = opponent(NEON[lane]) if opponent_side else NEON[lane]
    neon_line(cv, lambda w: Capsule((30, 24), (30, END_H + 40), w), 14, c, 0.9)
    neon_line(cv, lambda w: Circle(30, 24, w / 2), 20, c, 0.3)
    return cv


def neon_receptor(lane: int, state: str) -> Canvas:
    cv = Canvas(RECEPTOR, RECEPTOR)
    c = NEON[lane]
    if state == "idle":
        xf = _lane_xf(RECEPTOR, lane)
        grey = rgb("#8c93b8")
        cv.fill(_plate(xf), with_alpha(_PLATE_DARK, 140))
        cv.fill(_plate_ring(xf, 4), grey)
        cv.fill(xf.stroke(_CHEVRON, 16).grown(2), with_alpha(_PLATE_DARK, 200))
        cv.fill(xf.stroke(_CHEVRON, 16) - xf.stroke(_CHEVRON, 8), grey)
    elif state == "pressed":
        xf = _lane_xf(RECEPTOR, lane, 0.9)
        cv.fill(_plate(xf), with_alpha(mix(_PLATE_DARK, c, 0.35), 220))
        cv.fill(_plate_ring(xf, 4), c)
        neon_line(cv, lambda w: xf.stroke(_CHEVRON, w), 16, shade(c, -0.1), 0.5)
    else:  # glow
        xf = _lane_xf(RECEPTOR, lane, 1.04)
        for d, a in ((36, 30), (24, 50), (12, 85)):
            cv.fill(_plate(xf).grown(d), with_alpha(c, a))
        cv.fill(_plate(xf), with_alpha(mix(_PLATE_DARK, c, 0.5), 235))
        cv.fill(_plate_ring(xf, 6), mix(c, WHITE, 0.4))
        neon_line(cv, lambda w: xf.stroke(_CHEVRON, w), 18, mix(c, WHITE, 0.25), 1.0)
    return cv


def neon_splash(lane: int, frame: int) -> Canvas:
    cv = Canvas(SPLASH, SPLASH)
    c = NEON[lane]
    p = frame / (SPLASH_FRAMES - 1)
    fade = 1.0 - 0.8 * p ** 1.4
    cx = cy = SPLASH / 2
    for r0, w0 in ((30 + 84 * p, 8 * (1 - p) + 3), (18 + 56 * p, 5 * (1 - p) + 2)):
        ring = Circle(cx, cy, r0 + w0 / 2) - Circle(cx, cy, r0 - w0 / 2)
        for extra, a in ((14, 45), (6, 100)):
            ring_glow = Circle(cx, cy, r0 + (w0 + extra) / 2) - Circle(cx, cy, max(0.0, r0 - (w0 + extra) / 2))
            cv.fill(ring_glow, with_alpha(c, int(a * fade)))
        cv.fill(ring, with_alpha(mix(c, WHITE, 0.45), int(255 * fade)))
    for k in range(8):
        a = math.radians(45 * k)
        r_in = 40 + 70 * p
        r_out = r_in + 30 * (1 - p) + 6
        p0 = (cx + math.cos(a) * r_in, cy + math.sin(a) * r_in)
        p1 = (cx + math.cos(a) * r_out, cy + math.sin(a) * r_out)
        cv.fill(Capsule(p0, p1, 12), with_alpha(c, int(90 * fade)))
        cv.fill(Capsule(p0, p1, 5), with_alpha(mix(c, WHITE, 0.6), int(255 * fade)))
    return cv


def neon_miss() -> Canvas:
    cv = Canvas(NOTE, NOTE)
    xf = Xf.at(NOTE / 2, NOTE / 2, ang=6)
    red = rgb("#ff3b5c")
    neon_line(cv, lambda w: _cross(xf, 34, w), 14, red, 0.8)
    return cv


# ----------------------------------------------------------------------------- file sets

SKINS = {
    "default": (default_note, default_hold, default_hold_end, default_receptor, default_splash, default_miss,
                "chunky outlined arrows, top-lit, bright lane colours"),
    "neon": (neon_note, neon_hold, neon_hold_end, neon_receptor, neon_splash, neon_miss,
             "glowing chevrons on dark rounded plates"),
}


def skin_lane(skin: str, lane: int) -> list[Picture]:
    """Every picture of one lane of a skin."""
    note, hold, hold_end, receptor, splash, _, _ = SKINS[skin]
    d = f"Notes/{skin}/"
    name = LANE_NAMES[lane]
    out = [
        Picture.of(f"{d}note{lane}.png", note(lane, False), f"lane {lane} ({name}) note head, player"),
        Picture.of(f"{d}note{lane}_opponent.png", note(lane, True), f"lane {lane} ({name}) note head, opponent"),
        Picture.of(f"{d}hold{lane}.png", hold(lane, False),
                   f"lane {lane} long-note body, player; tiles vertically (scale y freely)"),
        Picture.of(f"{d}hold{lane}_opponent.png", hold(lane, True), f"lane {lane} long-note body, opponent"),
        Picture.of(f"{d}holdend{lane}.png", hold_end(lane, False),
                   f"lane {lane} long-note tail cap, player; rounded end up, flat bottom edge meets the body",
                   "bottom centre (0.5, 0)"),
        Picture.of(f"{d}holdend{lane}_opponent.png", hold_end(lane, True), f"lane {lane} long-note tail cap, opponent",
                   "bottom centre (0.5, 0)"),
    ]
    for state, what in (("idle", "outline, at rest"), ("pressed", "pressed (smaller, lane colour)"),
                        ("glow", "glow, a hit in time")):
        out.append(Picture.of(f"{d}receptor{lane}_{state}.png", receptor(lane, state),
                              f"lane {lane} receptor (tap area), {what}"))
    for f in range(SPLASH_FRAMES):
        out.append(Picture.of(f"{d}splash{lane}_{f}.png", splash(lane, f),
                              f"lane {lane} hit splash, frame {f} of {SPLASH_FRAMES}"))
    return out


def skin_miss(skin: str) -> list[Picture]:
    return [Picture.of(f"Notes/{skin}/miss.png", SKINS[skin][5](), "miss mark (an X)")]
