"""The singers and the companion: round-bodied characters drawn from a few parameters and a pose.

A character is a body (an egg or a rounded box) standing on two shoes, with big eyes, a mouth,
stubby arms, a microphone and one accessory. A pose moves, leans and squashes the body, points
the arms, sets the eyes and the mouth and adds small effects (sweat, sound waves, sparkles).
Frames of one character share one cell size and stand on the same foot point, so a frame drawn
around its centre never jumps.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, replace

from .output import Frame, Picture
from . import png
from .palette import OUTLINE, WHITE
from .raster import (Canvas, Circle, Color, Ellipse, Intersection, Polygon, Rect, Shape, Stroke, Union, Xf,
                     arc, mix, rgb, shade, star_points, vgrad, with_alpha)

CELL_W, CELL_H = 344, 308  # singer frames
FOOT_Y = 286  # the foot point's height in a singer frame
GF_W, GF_H = 320, 340
GF_FOOT_Y = 200
ICON = 150
PAD = 2  # transparent pixels between atlas frames
LINE = 6.0  # outline width of the body
THIN = 4.5  # outline width of small parts
MISS_TINT = rgb("#6f6a9c")


@dataclass
class Singer:
    id: str
    body: str  # "egg" or "box"
    rx: float
    ry: float
    colour: Color
    belly: Color
    shoe: Color
    iris: Color
    accent: Color  # mic handle, bow tie, small details
    faces: int = -1  # -1 looks to the screen's left, 1 to its right
    face_dx: float = 10.0  # how far the face sits towards where the character looks
    eye_dx: float = 27.0
    eye_y: float = 28.0  # above the body centre
    eye_rx: float = 19.0
    eye_ry: float = 24.0
    mouth_y: float = -16.0  # below the body centre
    brow: float = 0.0  # resting brow tilt, degrees (positive: stern)
    rest_eyes: str = "open"
    mic: bool = True
    health_colour: str = "#ffffff"
    looks: str = ""  # a line for ART.md


@dataclass
class Pose:
    lean: float = 0.0  # degrees, positive to the right
    dx: float = 0.0
    dy: float = 0.0
    sx: float = 1.0
    sy: float = 1.0
    look_x: float = 0.0
    look_y: float = 0.0
    mic_arm: float = 150.0  # screen angle of the mic arm (0 right, 90 down), for a left-facing singer
    free_arm: float = 115.0
    mouth_open: float = 0.0
    brow: float = 0.0
    brow_up: float = 0.0
    tint: float = 0.0  # miss colouring, 0..1
    wave: float = 0.0  # phase of the sound waves
    sweat_dy: float = 0.0
    eyes: str = "open"  # open, wide, happy, hurt, half
    mouth: str = "smile"  # smile, open, o, wide, frown, wobble, grin
    extras: tuple[str, ...] = ()


NUMERIC = ("lean", "dx", "dy", "sx", "sy", "look_x", "look_y", "mic_arm", "free_arm", "mouth_open", "brow",
           "brow_up", "tint", "wave", "sweat_dy")


def lerp_pose(a: Pose, b: Pose, t: float) -> Pose:
    """Numbers blended from a to b; the discrete choices stay a's."""
    return replace(a, **{k: getattr(a, k) + (getattr(b, k) - getattr(a, k)) * t for k in NUMERIC})


def mirrored(p: Pose) -> Pose:
    return replace(p, lean=-p.lean, dx=-p.dx, look_x=-p.look_x, mic_arm=180 - p.mic_arm, free_arm=180 - p.free_arm)


# ----------------------------------------------------------------------------- the cast

SINGERS: dict[str, Singer] = {
    "bf": Singer("bf", "egg", 76, 88, rgb("#4cc2ff"), rgb("#c9f1ff"), rgb("#ff4d5e"), rgb("#1f4fb8"),
                 rgb("#ff4d5e"), faces=-1, health_colour="#31b0ff",
                 looks="sky-blue egg with a leaf sprout, red sneakers, red microphone"),
    "Morvask": Singer("Morvask", "egg", 72, 96, rgb("#a058f0"), rgb("#dcc4ff"), rgb("#3a2456"), rgb("#d4148a"),
                      rgb("#ffc629"), faces=1, eye_y=32, eye_rx=18, eye_ry=22, brow=14, rest_eyes="half",
                      health_colour="#a45cff",
                      looks="tall violet egg with curled cream horns, a gold bow tie and a smug look, gold microphone"),
    "Grelt": Singer("Grelt", "box", 80, 80, rgb("#ff9d3b"), rgb("#ffe0b5"), rgb("#2a6a8f"), rgb("#3b2a1a"),
                    rgb("#2bc6b0"), faces=1, eye_dx=29, eye_y=18, eye_rx=20, eye_ry=25, mouth_y=-22,
                    health_colour="#ff9d3b",
                    looks="orange rounded box with a teal beanie and freckles, teal microphone"),
    "gf": Singer("gf", "egg", 70, 80, rgb("#ff7eb6"), rgb("#ffd6e8"), rgb("#7a3cff"), rgb("#7a2a9e"),
                 rgb("#ffd23f"), faces=-1, face_dx=0, eye_dx=25, eye_y=24, eye_rx=18, eye_ry=23, mouth_y=-18,
                 mic=False, health_colour="#ff7eb6",
                 looks="pink egg with two hair puffs and a yellow bow, dancing on a speaker"),
}


# ----------------------------------------------------------------------------- drawing

class Ink:
    """A canvas with the pose's miss tint applied to every colour but the outline."""

    def __init__(self, cv: Canvas, tint: float):
        self.cv = cv
        self.tint = tint

    def c(self, col: Color) -> Color:
        if self.tint <= 0:
            return col
        grey = int(0.3 * col[0] + 0.59 * col[1] + 0.11 * col[2])
        return mix(mix(col, (grey, grey, grey, col[3]), self.tint * 0.8), with_alpha(MISS_TINT, col[3]),
                   self.tint * 0.35)

    def fill(self, shape: Shape, col: Color, tinted: bool = True) -> None:
        self.cv.fill(shape, self.c(col) if tinted else col)

    def part(self, shape: Shape, col: Color, line: float = THIN) -> None:
        """A filled part with its dark edge."""
        self.cv.fill(shape.grown(line), OUTLINE)
        self.cv.fill(shape, self.c(col))


def body_shape(s: Singer, xf: Xf, shift: tuple[float, float] = (0.0, 0.0)) -> Shape:
    ox, oy = shift
    cy = -s.ry - 6
    if s.body == "box":
        return xf.rect(-s.rx + ox, cy - s.ry + oy, s.rx + ox, cy + s.ry + oy, 42)
    return xf.ellipse(ox, cy + oy, s.rx, s.ry)


def _body_xf(s: Singer, p: Pose, foot: tuple[float, float], scale: float) -> Xf:
    return Xf.at(foot[0] + p.dx * scale, foot[1] + p.dy * scale, scale * p.sx, scale * p.sy, p.lean)


def _arm(ink: Ink, s: Singer, bxf: Xf, side: int, ang: float, scale: float) -> tuple[float, float]:
    """Draws an arm from the body's side; answers where the hand is."""
    cy = -s.ry - 6
    shoulder = bxf.pt(side * s.rx * 0.9, cy + 4)
    a = math.radians(ang)
    length = 50 * scale
    hand = (shoulder[0] + math.cos(a) * length, shoulder[1] + math.sin(a) * length)
    arm = Stroke([shoulder, hand], 21 * scale)
    ink.part(arm, shade(s.colour, -0.08), THIN * scale)
    return hand


def _hand(ink: Ink, s: Singer, at: tuple[float, float], scale: float) -> None:
    ink.part(Circle(at[0], at[1], 14 * scale), shade(s.colour, -0.02), THIN * scale)
    ink.fill(Circle(at[0] - 4 * scale, at[1] - 5 * scale, 4 * scale), with_alpha(WHITE, 120))


def _mic(ink: Ink, s: Singer, hand: tuple[float, float], mouth: tuple[float, float], side: int,
         scale: float) -> tuple[float, float]:
    # Aimed just below and beside the mouth, so the mouth stays in sight.
    vx, vy = mouth[0] + side * 24 * scale - hand[0], mouth[1] + 14 * scale - hand[1]
    d = math.hypot(vx, vy) or 1.0
    vx, vy = vx / d, vy / d
    tail = (hand[0] - vx * 16 * scale, hand[1] - vy * 16 * scale)
    neck = (hand[0] + vx * 16 * scale, hand[1] + vy * 16 * scale)
    head = (hand[0] + vx * 30 * scale, hand[1] + vy * 30 * scale)
    handle = Stroke([tail, neck], 13 * scale)
    ink.part(handle, s.accent, THIN * scale)
    ball = Circle(head[0], head[1], 15 * scale)
    ink.cv.fill(ball.grown(THIN * scale), OUTLINE)
    ink.fill(ball, rgb("#cfd6e6"))
    for k in (-1, 0, 1):
        ink.fill(Intersection(ball, Stroke([(head[0] - 20 * scale, head[1] + k * 7 * scale),
                                            (head[0] + 20 * scale, head[1] + k * 7 * scale)], 2.2 * scale)),
                 rgb("#8a93ad"))
    ink.fill(Circle(head[0] - 5 * scale, head[1] - 6 * scale, 4.5 * scale), with_alpha(WHITE, 200))
    _hand(ink, s, hand, scale)
    return head


def _eye(ink: Ink, s: Singer, bxf: Xf, side: int, p: Pose, style: str) -> None:
    cx = side * s.eye_dx + s.face_dx * (-1 if s.faces < 0 else 1)
    cy = -s.ry - 6 - s.eye_y
    k = bxf.scale
    rx, ry = s.eye_rx, s.eye_ry
    if style == "wide":
        rx, ry = rx * 1.12, ry * 1.12
    if style == "happy":
        ink.cv.fill(bxf.stroke(arc(cx, cy + ry * 0.35, rx * 0.85, ry * 0.65, 200, 340, 12), 6.5), OUTLINE)
        return
    if style == "hurt":
        # Squeezed shut: ">" on the left eye, "<" on the right.
        pts = [(cx + side * rx * 0.7, cy - ry * 0.55), (cx - side * rx * 0.55, cy), (cx + side * rx * 0.7, cy + ry * 0.55)]
        ink.cv.fill(bxf.stroke(pts, 6.5), OUTLINE)
        return
    white = bxf.ellipse(cx, cy, rx, ry)
    ink.cv.fill(white.grown(THIN * k), OUTLINE)
    ink.fill(white, WHITE)
    ir = rx * (0.5 if style == "wide" else 0.64)
    ix = cx + p.look_x * rx * 0.36 + s.faces * rx * 0.1
    iy = cy + p.look_y * ry * 0.34 + 2
    ink.fill(Intersection(white, bxf.circle(ix, iy, ir)), s.iris)
    ink.fill(Intersection(white, bxf.circle(ix, iy, ir * 0.55)), rgb("#120c22"))
    ink.fill(bxf.circle(ix - ir * 0.36, iy - ir * 0.42, ir * 0.36), WHITE, tinted=False)
    ink.fill(bxf.circle(ix + ir * 0.4, iy + ir * 0.38, ir * 0.17), WHITE, tinted=False)
    if style == "half":
        lid_y = cy - ry * 0.12
        lid = Intersection(white.grown(THIN * k + 1), bxf.rect(cx - rx * 2, cy - ry * 2, cx + rx * 2, lid_y))
        ink.fill(lid, shade(s.colour, -0.06))
        ink.cv.fill(Intersection(white.grown(THIN * k), bxf.stroke([(cx - rx * 1.3, lid_y), (cx + rx * 1.3, lid_y)], 5)),
                    OUTLINE)


def _brow(ink: Ink, s: Singer, bxf: Xf, side: int, p: Pose) -> None:
    cx = side * s.eye_dx + s.face_dx * (-1 if s.faces < 0 else 1)
    by = -s.ry - 6 - s.eye_y - s.eye_ry - 10 - p.brow_up
    half = s.eye_rx * 0.7
    tilt = math.tan(math.radians(s.brow + p.brow)) * half
    inner = (cx - side * half, by + tilt)
    outer = (cx + side * half, by - tilt)
    ink.cv.fill(bxf.stroke([outer, inner], 7), OUTLINE)


def _mouth_centre(s: Singer) -> tuple[float, float]:
    return (s.face_dx * (-1 if s.faces < 0 else 1) * 0.8, -s.ry - 6 - s.mouth_y)


def _mouth(ink: Ink, s: Singer, bxf: Xf, p: Pose) -> None:
    mx, my = _mouth_centre(s)
    k = bxf.scale
    style = p.mouth
    if style == "smile":
        ink.cv.fill(bxf.stroke(arc(mx, my - 7, 15, 10, 25, 155, 10), 5.5), OUTLINE)
        return
    if style == "frown":
        ink.cv.fill(bxf.stroke(arc(mx, my + 9, 13, 8, 205, 335, 10), 5.5), OUTLINE)
        return
    if style == "wobble":
        pts = [(mx - 15 + 6 * i, my + (3 if i % 2 else -3)) for i in range(6)]
        ink.cv.fill(bxf.stroke(pts, 5), OUTLINE)
        return
    o = max(0.2, p.mouth_open)
    if style == "o":
        shape = bxf.ellipse(mx, my, 9 + 4 * o, 11 + 6 * o)
        top = my - 11 - 6 * o
        depth = 2 * (11 + 6 * o)
    else:
        w = {"open": 15.0, "wide": 21.0, "grin": 20.0}.get(style, 15.0) * (0.75 + 0.25 * o)
        h = {"open": 17.0, "wide": 25.0, "grin": 15.0}.get(style, 17.0) * (0.55 + 0.45 * o)
        top = my - 6
        shape = bxf.poly(arc(mx, top, w, h, 0, 180, 16))
        depth = h
    ink.cv.fill(shape.grown(THIN * k), OUTLINE)
    ink.fill(shape, rgb("#4a0f2a"))
    ink.fill(Intersection(shape, bxf.ellipse(mx, top + depth * 1.05, 13, depth * 0.5)), rgb("#ff7a9a"))
    if style == "grin":
        ink.fill(Intersection(shape, bxf.rect(mx - 40, top - 5, mx + 40, top + depth * 0.3)), WHITE)
    if s.id == "Morvask" and style != "o":
        fx = mx + 6
        ink.fill(Intersection(shape, bxf.poly([(fx - 5, top - 2), (fx + 5, top - 2), (fx, top + 9)])), WHITE)


def _cheeks(ink: Ink, s: Singer, bxf: Xf) -> None:
    base_x = s.face_dx * (-1 if s.faces < 0 else 1)
    cy = -s.ry - 6 - s.eye_y + s.eye_ry + 9
    for side in (-1, 1):
        ink.fill(bxf.ellipse(base_x + side * (s.eye_dx + 9), cy, 11, 6.5), rgb("#ff5d8f", 105))
    if s.id == "Grelt":
        for side in (-1, 1):
            for i, (fx, fy) in enumerate(((-5, -2), (3, 1), (-1, 5))):
                ink.fill(bxf.circle(base_x + side * (s.eye_dx + 9) + fx * side, cy + fy, 2.2), rgb("#b4572a"))


def _accessory_back(ink: Ink, s: Singer, bxf: Xf, p: Pose) -> None:
    top = -2 * s.ry - 6
    if s.id == "bf":
        sway = -p.lean * 0.8
        stem = bxf.stroke([(0, top + 8), (2 + sway * 0.3, top - 10), (6 + sway, top - 22)], 7)
        ink.part(stem, rgb("#3aa84a"), 3.5)
        ink.part(bxf.ellipse(20 + sway, top - 30, 18, 9, -28), rgb("#5fe06f"), 3.5)
        ink.part(bxf.ellipse(-8 + sway, top - 26, 12, 6.5, 30), rgb("#5fe06f"), 3.5)
    elif s.id == "Morvask":
        for side in (-1, 1):
            bx = side * s.rx * 0.48
            horn = [(bx - side * 14, top + 24), (bx + side * 12, top + 18)]
            horn += [(bx + side * 18, top - 2), (bx + side * 10, top - 20), (bx - side * 6, top - 26)]
            horn += [(bx - side * 1, top - 12), (bx - side * 8, top + 2)]
            ink.part(bxf.poly(horn), rgb("#ffe9b8"), THIN)
    elif s.id == "gf":
        for side in (-1, 1):
            ink.part(bxf.circle(side * s.rx * 0.72, top + 22, 30), rgb("#e24d92"), LINE)
            ink.fill(bxf.circle(side * s.rx * 0.72 - 9, top + 12, 8), with_alpha(WHITE, 90))


def _accessory_front(ink: Ink, s: Singer, bxf: Xf, p: Pose) -> None:
    top = -2 * s.ry - 6
    if s.id == "Grelt":
        cap_y = top + 30
        dome = Intersection(bxf.ellipse(0, cap_y, s.rx * 0.98, 50), bxf.rect(-200, cap_y - 80, 200, cap_y))
        band = bxf.rect(-s.rx - 4, cap_y - 6, s.rx + 4, cap_y + 16, 10)
        pom = bxf.circle(0, cap_y - 54, 15)
        ink.part(pom, rgb("#e8fffb"))
        ink.part(dome, s.accent, LINE)
        for k in (-2, -1, 0, 1, 2):
            ink.fill(Intersection(dome, bxf.stroke([(k * 24, cap_y - 60), (k * 30, cap_y)], 5)), shade(s.accent, -0.15))
        ink.part(band, shade(s.accent, 0.25), THIN)
    elif s.id == "Morvask":
        mx, my = _mouth_centre(s)
        by = my + 42
        left = bxf.poly([(mx, by), (mx - 24, by - 13), (mx - 24, by + 13)])
        right = bxf.poly([(mx, by), (mx + 24, by - 13), (mx + 24, by + 13)])
        bow = Union([left, right])
        ink.cv.fill(bow.grown(THIN), OUTLINE)
        ink.fill(bow, s.accent)
        ink.part(bxf.circle(mx, by, 7), shade(s.accent, -0.2), 3.5)
    elif s.id == "gf":
        by = top + 6
        left = bxf.poly([(0, by), (-24, by - 14), (-22, by + 12)])
        right = bxf.poly([(0, by), (24, by - 14), (22, by + 12)])
        ink.cv.fill(Union([left, right]).grown(THIN), OUTLINE)
        ink.fill(Union([left, right]), s.accent)
        ink.part(bxf.circle(0, by, 7), shade(s.accent, -0.2), 3.5)


def _lashes(ink: Ink, s: Singer, bxf: Xf) -> None:
    cy = -s.ry - 6 - s.eye_y
    for side in (-1, 1):
        cx = side * s.eye_dx + s.face_dx * (-1 if s.faces < 0 else 1)
        ox = cx + side * s.eye_rx * 0.75
        oy = cy - s.eye_ry * 0.65
        ink.cv.fill(bxf.stroke([(ox, oy), (ox + side * 9, oy - 8)], 4.5), OUTLINE)


def _sweat(ink: Ink, s: Singer, bxf: Xf, p: Pose) -> None:
    x = s.rx * 0.78 * (1 if s.faces < 0 else -1)
    y = -s.ry - 6 - s.ry * 0.55 + p.sweat_dy
    drop = Union([bxf.circle(x, y, 9), bxf.poly([(x - 8.4, y - 3), (x, y - 23), (x + 8.4, y - 3)])])
    ink.cv.fill(drop.grown(3.5), OUTLINE)
    ink.cv.fill(drop, rgb("#9fe8ff"))
    ink.cv.fill(bxf.circle(x - 3, y - 1, 3), WHITE)


def _sparkle(cv: Canvas, x: float, y: float, r: float, col: Color) -> None:
    star = Polygon(star_points(x, y, r, r * 0.32, 4, -90))
    cv.fill(star.grown(3), OUTLINE)
    cv.fill(star, col)


def _waves(cv: Canvas, head: tuple[float, float], mouth: tuple[float, float], phase: float, scale: float) -> None:
    ang = math.degrees(math.atan2(head[1] - mouth[1], head[0] - mouth[0]))
    for i in range(3):
        r = (20 + 11 * i + 5 * phase) * scale
        pts = arc(head[0], head[1], r, r, ang - 38, ang + 38, 10)
        a = int(255 * (1 - i * 0.25))
        cv.fill(Stroke(pts, 9 * scale), with_alpha(OUTLINE, a))
        cv.fill(Stroke(pts, 4 * scale), with_alpha(rgb("#fff3a0"), a))


def music_note(cv: Canvas, x: float, y: float, col: Color, scale: float = 1.0) -> None:
    head = Ellipse(x, y, 9 * scale, 6.5 * scale, math.radians(-22))
    stem = Stroke([(x + 7.5 * scale, y - 2 * scale), (x + 7.5 * scale, y - 27 * scale)], 4 * scale)
    flag = Stroke([(x + 7.5 * scale, y - 27 * scale), (x + 17 * scale, y - 19 * scale), (x + 16 * scale, y - 11 * scale)],
                  4 * scale)
    shape = Union([head, stem, flag])
    cv.fill(shape.grown(3 * scale), OUTLINE)
    cv.fill(shape, col)


def draw_singer(cv: Canvas, s: Singer, p: Pose, foot: tuple[float, float], scale: float = 1.0,
                body_only: bool = False) -> None:
    ink = Ink(cv, p.tint)
    bxf = _body_xf(s, p, foot, scale)
    if not body_only:
        cv.fill(Ellipse(foot[0] + p.dx * 0.5 * scale, foot[1] + 2 * scale, s.rx * 1.08 * scale, 11 * scale),
                (20, 10, 40, 60))
        for side in (-1, 1):
            fx = foot[0] + (p.dx * 0.35 + side * 30) * scale
            shoe = Ellipse(fx + side * 4 * scale, foot[1] - 9 * scale, 25 * scale, 13 * scale)
            ink.part(shoe, s.shoe, THIN * scale)
            ink.fill(Intersection(shoe, Rect(fx - 40 * scale, foot[1] - 4 * scale, fx + 40 * scale, foot[1] + 10 * scale)),
                     WHITE)
    mic_side = 1 if s.faces < 0 else -1
    mic_ang, free_ang = p.mic_arm, p.free_arm
    free_hand = None
    if not body_only:
        free_hand = _arm(ink, s, bxf, -mic_side, free_ang + p.lean, scale)
    _accessory_back(ink, s, bxf, p)
    body = body_shape(s, bxf)
    cv.fill(body.grown(LINE * scale), OUTLINE)
    ink.fill(body, s.colour)
    cy = -s.ry - 6
    ink.fill(Intersection(body, bxf.ellipse(s.face_dx * 0.4 * (-1 if s.faces < 0 else 1), cy + s.ry * 0.58,
                                            s.rx * 0.7, s.ry * 0.52)), s.belly)
    ink.fill(body - body_shape(s, bxf, (-11, -13)), with_alpha(shade(s.colour, -0.35), 110))
    ink.fill(Intersection(body, bxf.ellipse(-s.rx * 0.42, cy - s.ry * 0.6, 17, 10, -35)), with_alpha(WHITE, 150))
    if free_hand is not None:
        _hand(ink, s, free_hand, scale)
    _cheeks(ink, s, bxf)
    eyes = p.eyes if not (p.eyes == "open" and s.rest_eyes != "open" and p.mouth in ("smile",)) else s.rest_eyes
    for side in (-1, 1):
        _eye(ink, s, bxf, side, p, eyes)
        if eyes not in ("happy",):
            _brow(ink, s, bxf, side, p)
    if s.id == "gf" and eyes in ("open", "wide", "half"):
        _lashes(ink, s, bxf)
    _mouth(ink, s, bxf, p)
    _accessory_front(ink, s, bxf, p)
    mouth = bxf.pt(*_mouth_centre(s))
    head = None
    if not body_only:
        hand = _arm(ink, s, bxf, mic_side, mic_ang + p.lean, scale)
        if s.mic:
            head = _mic(ink, s, hand, mouth, mic_side, scale)
        else:
            _hand(ink, s, hand, scale)
    if "sweat" in p.extras:
        _sweat(ink, s, bxf, p)
    if "waves" in p.extras and head is not None:
        _waves(cv, head, mouth, p.wave, scale)
    if "sparkle" in p.extras:
        top = bxf.pt(0, -2 * s.ry - 6)
        _sparkle(cv, top[0] - 52 * scale, top[1] + 6 * scale, 14 * scale, rgb("#fff3a0"))
        _sparkle(cv, top[0] + 58 * scale, top[1] + 26 * scale, 10 * scale, WHITE)
    if "notes" in p.extras:
        top = bxf.pt(0, -2 * s.ry - 6)
        music_note(cv, top[0] + 64 * scale * (-mic_side), top[1] + 10 * scale, s.accent, scale)


# ----------------------------------------------------------------------------- poses

IDLE = Pose()
# A left-facing singer's pose for each lane (0 left, 1 down, 2 up, 3 right); the others mirror it.
SING = (
    Pose(lean=-10, dx=-12, look_x=-1, look_y=0.1, free_arm=188, mic_arm=160, mouth="open", mouth_open=1.0, brow=-4),
    Pose(sx=1.1, sy=0.87, dy=4, look_y=1, free_arm=95, mic_arm=130, mouth="o", mouth_open=1.0, brow=4),
    Pose(sx=0.94, sy=1.09, dy=-4, look_y=-1, free_arm=-118, mic_arm=-165, mouth="wide", mouth_open=1.0, brow=-8,
         brow_up=5),
    Pose(lean=10, dx=12, look_x=1, free_arm=150, mic_arm=-40, mouth="open", mouth_open=1.0, brow=-4),
)


def idle_frames() -> list[Pose]:
    bob = ((1.0, 1.0, 0, 115), (1.02, 0.965, 2, 119), (1.035, 0.945, 3, 122), (1.015, 0.975, 1.5, 118))
    return [replace(IDLE, sx=sx, sy=sy, dy=dy, free_arm=arm) for sx, sy, dy, arm in bob]


def sing_frames(lane: int) -> list[Pose]:
    p = SING[lane]
    return [p, lerp_pose(p, IDLE, 0.3)]


def miss_frames(lane: int) -> list[Pose]:
    p = SING[lane]
    hurt = replace(lerp_pose(p, IDLE, 0.55), eyes="hurt", mouth="wobble", tint=1.0, extras=("sweat",),
                   sy=p.sy * 0.95, free_arm=-150, mic_arm=100, brow=-14, brow_up=4)
    return [hurt, replace(hurt, dx=hurt.dx + 4, sweat_dy=8, lean=hurt.lean - 3)]


def long_start_frames(lane: int) -> list[Pose]:
    p = replace(SING[lane], mouth="wide", extras=("waves",))
    return [p, replace(p, sx=p.sx * 1.025, sy=p.sy * 0.975, dy=p.dy + 2, wave=1.0)]


def long_end_frames(lane: int) -> list[Pose]:
    p = replace(lerp_pose(SING[lane], IDLE, 0.5), eyes="happy", mouth="open", mouth_open=0.5, extras=("sparkle",))
    return [p, replace(lerp_pose(SING[lane], IDLE, 0.75), eyes="happy", mouth="smile", extras=("notes",))]


def singer_animations() -> list[tuple[str, list[Pose]]]:
    anims = [("Idle", idle_frames())]
    anims += [(f"Sing{d}", sing_frames(d)) for d in range(4)]
    anims += [(f"MissNote{d}", miss_frames(d)) for d in range(4)]
    anims += [(f"SingLongStart{d}", long_start_frames(d)) for d in range(4)]
    anims += [(f"SingLongEnd{d}", long_end_frames(d)) for d in range(4)]
    return anims


def pose_for(s: Singer, p: Pose) -> Pose:
    """Screen directions stay put for a right-facing singer: its lane 0 pose is the mirror of a
    left-facing singer's lane 3."""
    if s.faces < 0:
        return p
    return mirrored(p)


def _swapped_anims(anims: list[tuple[str, list[Pose]]]) -> dict[str, list[Pose]]:
    by = dict(anims)
    out = {}
    for name, frames in anims:
        digit = name[-1] if name[-1].isdigit() else None
        if digit is None:
            out[name] = frames
        else:
            other = name[:-1] + str(3 - int(digit) if int(digit) in (0, 3) else int(digit))
            out[name] = by[other]
    return out


def gf_frames(direction: int) -> list[Pose]:
    """One beat of dancing: a squash on the beat, a lean towards `direction` (-1 left, 1 right)."""
    out = []
    for f in range(6):
        t = f / 6
        squash = math.exp(-5 * t) * 0.09
        lean = direction * 9 * math.sin(math.pi * min(1.0, t * 1.4))
        wave = 20 * math.sin(2 * math.pi * t)
        # gf faces left, so her "mic" arm is her right one (on the screen's right).
        if direction < 0:
            free_arm, mic_arm = -125 + wave, 65
        else:
            free_arm, mic_arm = 115, -55 - wave
        out.append(Pose(lean=lean, dx=direction * 4 * math.sin(math.pi * t), sx=1 + squash, sy=1 - squash,
                        dy=squash * 30, look_x=direction * 0.8, mic_arm=mic_arm, free_arm=free_arm,
                        mouth="open" if f in (1, 2) else "smile", mouth_open=0.6,
                        eyes="happy" if f == 0 else "open"))
    return out


# ----------------------------------------------------------------------------- sheets

def _frame_canvas(s: Singer, p: Pose, gf: bool) -> Canvas:
    if gf:
        cv = Canvas(GF_W, GF_H)
        speaker(cv, GF_W / 2, GF_FOOT_Y, 1 - p.sy)
        draw_singer(cv, s, p, (GF_W / 2, GF_FOOT_Y))
    else:
        cv = Canvas(CELL_W, CELL_H)
        draw_singer(cv, s, p, (CELL_W / 2, FOOT_Y))
    return cv


def speaker(cv: Canvas, cx: float, top: float, pump: float) -> None:
    box = Rect(cx - 108, top + 2, cx + 108, top + 118, 16)
    cv.fill(Ellipse(cx, top + 120, 120, 10), (20, 10, 40, 60))
    cv.fill(box.grown(LINE), OUTLINE)
    cv.fill(box, vgrad(top, top + 118, rgb("#4a4668"), rgb("#2c2942")))
    for wx, r in ((cx - 52, 36), (cx + 52, 36)):
        rr = r + pump * 40
        cone = Circle(wx, top + 62, rr)
        cv.fill(cone.grown(THIN), OUTLINE)
        cv.fill(cone, rgb("#1b1930"))
        cv.fill(Circle(wx, top + 62, rr * 0.62), rgb("#3b3758"))
        cv.fill(Circle(wx, top + 62, rr * 0.28).grown(2), OUTLINE)
        cv.fill(Circle(wx, top + 62, rr * 0.28), rgb("#8a86b0"))
    cv.fill(Rect(cx - 96, top + 10, cx + 96, top + 16, 3), with_alpha(WHITE, 60))


def frame_job(sid: str, anim: str, index: int) -> bytes:
    """One frame's pixels (premultiplied RGBA), for the sheet builder."""
    s = SINGERS[sid]
    if sid == "gf":
        p = gf_frames(-1 if anim == "DanceLeft" else 1)[index]
        return bytes(_frame_canvas(s, p, True).buf)
    anims = dict(singer_animations()) if s.faces < 0 else _swapped_anims(singer_animations())
    p = pose_for(s, anims[anim][index])
    return bytes(_frame_canvas(s, p, False).buf)


def frame_list(sid: str) -> list[tuple[str, int]]:
    if sid == "gf":
        return [("DanceLeft", i) for i in range(6)] + [("DanceRight", i) for i in range(6)]
    return [(name, i) for name, frames in singer_animations() for i in range(len(frames))]


def sheet(sid: str, frames: list[bytes]) -> Picture:
    """Lays the frames out on a grid, PAD pixels apart, in animation order."""
    gf = sid == "gf"
    w, h = (GF_W, GF_H) if gf else (CELL_W, CELL_H)
    names = frame_list(sid)
    cols = 6 if gf else 8  # gf: one dance a row
    rows = (len(names) + cols - 1) // cols
    cv = Canvas(cols * (w + PAD) + PAD, rows * (h + PAD) + PAD)
    placed = []
    for i, ((anim, index), data) in enumerate(zip(names, frames)):
        x = PAD + (i % cols) * (w + PAD)
        y = PAD + (i // cols) * (h + PAD)
        cell = Canvas(w, h)
        cell.buf = bytearray(data)
        cv.blit(cell, x, y)
        placed.append(Frame(f"{anim}_{index:04d}", x, y, w, h))
    s = SINGERS[sid]
    foot = GF_FOOT_Y if gf else FOOT_Y
    pic = Picture(f"Characters/{sid}/{sid}.png", cv.w, cv.h, png.encode_indexed(cv.w, cv.h, cv.buf),
                  f"{sid}: {s.looks}; {len(names)} frames of {w}x{h}, feet at ({w // 2}, {foot}) of each frame",
                  "centre (0.5, 0.5) of each frame")
    pic.frames = placed
    pic.atlas = f"Characters/{sid}/{sid}.xml"
    return pic


def icons(sid: str) -> list[Picture]:
    s = SINGERS[sid]
    faces = {
        "icon": (replace(IDLE, mouth="open", mouth_open=0.5), "normal"),
        "icon_losing": (replace(IDLE, eyes="hurt", mouth="wobble", tint=0.7, brow=-14, extras=("sweat",)), "losing"),
        "icon_winning": (replace(IDLE, eyes="happy", mouth="grin", mouth_open=1.0, extras=("sparkle",)), "winning"),
    }
    top_extra = {"bf": 40, "Morvask": 30, "Grelt": 42, "gf": 30}[sid]
    height = 2 * s.ry + 6 + top_extra
    width = 2 * s.rx + 40
    k = min(128 / height, 136 / width)
    out = []
    for name, (p, what) in faces.items():
        cv = Canvas(ICON, ICON)
        foot_y = ICON / 2 + k * (2 * s.ry + 6) / 2 + k * top_extra / 2
        draw_singer(cv, s, p, (ICON / 2, foot_y), k, body_only=True)
        out.append(Picture.of(f"Characters/{sid}/{name}.png", cv, f"{sid} health-bar icon, {what}"))
    return out
