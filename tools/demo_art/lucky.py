"""Art of the lucky items, the boost buttons and the week event's rewards: the falling lucky star,
the lucky-star boost item (lit and unlit) with its pointing hand, one icon per boost kind and one
badge per reward kind. Numbers on the buttons (x2, x0.8) are the engine's text.
"""

from __future__ import annotations

from .font import fitted_word
from .notes import ANGLE, arrow
from .output import Picture
from .palette import GOLD, LANES, OUTLINE, WHITE
from .raster import (Canvas, Circle, Color, Ellipse, Intersection, Polygon, Rect, Stroke, Union, Xf, rgb,
                     rounded_polygon, shade, star_points, vgrad, with_alpha)


def _star_shape(cx: float, cy: float, r: float) -> Polygon:
    return Polygon(rounded_polygon(star_points(cx, cy, r, r * 0.45, 5, -90), r * 0.1, 4))


def _shiny_star(cv: Canvas, cx: float, cy: float, r: float, top: Color, mid: Color, bottom: Color) -> None:
    shape = _star_shape(cx, cy, r)
    cv.fill(shape.grown(6), OUTLINE)
    cv.fill(shape, vgrad(shape.y0, shape.y1, top, mid, bottom))
    cv.fill(Intersection(shape.grown(-6), Ellipse(cx - r * 0.25, cy - r * 0.3, r * 0.45, r * 0.22, -0.5)),
            with_alpha(WHITE, 150))


def _sparkle(cv: Canvas, x: float, y: float, r: float) -> None:
    four = Polygon(star_points(x, y, r, r * 0.28, 4, -90))
    cv.fill(four.grown(2), with_alpha(OUTLINE, 160))
    cv.fill(four, WHITE)


def lucky_star() -> Canvas:
    """The star that drops after a health loss: gold, with a soft glow and two sparkles."""
    cv = Canvas(160, 160)
    cv.fill(Circle(80, 82, 74), with_alpha(rgb("#fff27a"), 70))
    _shiny_star(cv, 80, 84, 62, rgb("#fffbd0"), GOLD, rgb("#ff9a1f"))
    _sparkle(cv, 132, 30, 14)
    _sparkle(cv, 24, 128, 10)
    return cv


def boost_item(lit: bool) -> Canvas:
    """The lucky-star boost item: a round badge holding a star, grey until it is tapped."""
    cv = Canvas(160, 160)
    face = rgb("#7b3cff") if lit else rgb("#4a3c86")
    cv.fill(Circle(80, 84, 70), OUTLINE)
    cv.fill(Circle(80, 80, 64), vgrad(16, 144, shade(face, 0.35), face))
    if lit:
        _shiny_star(cv, 80, 84, 46, rgb("#fffbd0"), GOLD, rgb("#ff9a1f"))
        _sparkle(cv, 130, 34, 13)
    else:
        _shiny_star(cv, 80, 84, 46, rgb("#d8d2f0"), rgb("#9a90c0"), rgb("#6c6396"))
    return cv


def hand() -> Canvas:
    """A hand pointing up with its finger, drawn below the boost item."""
    cv = Canvas(100, 120)
    skin = rgb("#ffd7a8")
    finger = Rect(40, 8, 60, 62, 10)
    palm = Rect(24, 50, 80, 108, 18)
    knuckles = Union([Circle(34, 56, 10), Circle(52, 58, 10), Circle(70, 58, 10)])
    thumb = Ellipse(22, 74, 10, 16, 0.5)
    shape = Union([finger, palm, knuckles, thumb])
    cv.fill(shape.grown(5), OUTLINE)
    cv.fill(shape, vgrad(8, 108, shade(skin, 0.2), skin))
    cv.fill(Rect(44, 12, 52, 34, 4), with_alpha(WHITE, 120))
    cv.fill(Rect(26, 100, 78, 116, 6).grown(3), OUTLINE)
    cv.fill(Rect(26, 100, 78, 116, 6), rgb("#3c9bff"))
    return cv


def _badge(c: Color, size: int = 120) -> Canvas:
    cv = Canvas(size, size)
    r = size / 2 - 8
    cv.fill(Circle(size / 2, size / 2 + 3, r).grown(5), OUTLINE)
    cv.fill(Circle(size / 2, size / 2, r), vgrad(8, size - 8, shade(c, 0.35), c))
    cv.fill(Intersection(Circle(size / 2, size / 2, r - 5), Ellipse(size / 2 - r * 0.2, size / 2 - r * 0.55,
                                                                   r * 0.7, r * 0.32)), with_alpha(WHITE, 90))
    return cv


def _white(cv: Canvas, shape) -> None:
    cv.fill(shape.grown(4), OUTLINE)
    cv.fill(shape, WHITE)


def _word(cv: Canvas, text: str, cy: float, max_w: float, max_h: float) -> None:
    shape, _ = fitted_word(text, cv.w / 2, cy, max_w, max_h, weight=1.6, spacing=2.2)
    _white(cv, shape)


def boost_icon(kind: str) -> Canvas:
    """One boost button's icon: a heart (health), a slow or fast arrow, a ghost, a star."""
    colours = {"health": rgb("#ff4d6a"), "speed_down": rgb("#2fd0f5"), "speed_up": rgb("#ff9a2e"),
               "ghost_tap": rgb("#a058f0"), "lucky_star": rgb("#3fd26b")}
    cv = _badge(colours[kind], 96)
    cx, cy = 48, 48
    if kind == "health":
        heart = Union([Circle(cx - 12, cy - 6, 14), Circle(cx + 12, cy - 6, 14),
                       Polygon([(cx - 25, cy), (cx + 25, cy), (cx, cy + 26)])])
        _white(cv, heart)
    elif kind in ("speed_down", "speed_up"):
        up = kind == "speed_up"
        for k in range(2 if up else 1):
            x = cx - (9 if up else 0) + k * 18
            _white(cv, Polygon([(x - 12, cy - 18), (x + 12, cy), (x - 12, cy + 18)]))
        if not up:
            _white(cv, Rect(cx + 14, cy - 18, cx + 20, cy + 18, 2))
    elif kind == "ghost_tap":
        body = Union([Circle(cx, cy - 6, 20), Rect(cx - 20, cy - 6, cx + 20, cy + 18)])
        tail = Polygon([(cx - 20, cy + 18), (cx - 13, cy + 26), (cx - 6, cy + 18), (cx + 1, cy + 26),
                        (cx + 8, cy + 18), (cx + 15, cy + 26), (cx + 20, cy + 18)])
        _white(cv, Union([body, tail]))
        cv.fill(Circle(cx - 7, cy - 6, 4), OUTLINE)
        cv.fill(Circle(cx + 7, cy - 6, 4), OUTLINE)
    else:
        _shiny_star(cv, cx, cy + 2, 26, rgb("#fffbd0"), GOLD, rgb("#ff9a1f"))
    return cv


def reward_icon(kind: str) -> Canvas:
    """A week event's reward, one badge per kind: the player's character, the companion, the
    opponent and a note skin."""
    if kind == "arrow":
        cv = _badge(rgb("#2bc6b0"))
        shape = arrow(Xf.at(60, 60, 0.5, ang=ANGLE[2]))
        cv.fill(shape.grown(5), OUTLINE)
        cv.fill(shape, LANES[2])
        return cv
    face = {"boyfriend": rgb("#31b0ff"), "girlfriend": rgb("#ff7eb6"), "opponent": rgb("#a45cff")}[kind]
    cv = _badge(face)
    head = Circle(60, 52, 26)
    cv.fill(head.grown(4), OUTLINE)
    cv.fill(head, vgrad(26, 78, shade(face, 0.5), shade(face, 0.15)))
    for x in (50, 70):
        cv.fill(Circle(x, 50, 5), OUTLINE)
    cv.fill(Stroke([(52, 62), (60, 66), (68, 62)], 3), OUTLINE)
    _word(cv, {"boyfriend": "BF", "girlfriend": "GF", "opponent": "OP"}[kind], 94, 54, 22)
    return cv


BOOSTS = ("health", "speed_down", "speed_up", "ghost_tap", "lucky_star")
REWARDS = ("boyfriend", "girlfriend", "opponent", "arrow")


def pictures() -> list[Picture]:
    out = [
        Picture.of("UI/lucky/star.png", lucky_star(), "lucky star that drops after a health loss"),
        Picture.of("UI/lucky/boost_on.png", boost_item(True), "lucky-star boost item, tapped (lit)"),
        Picture.of("UI/lucky/boost_off.png", boost_item(False), "lucky-star boost item, waiting for a tap"),
        Picture.of("UI/lucky/hand.png", hand(), "hand pointing up at the boost item"),
    ]
    out += [Picture.of(f"UI/boost/{k}.png", boost_icon(k), f"boost button icon: {k.replace('_', ' ')}")
            for k in BOOSTS]
    out += [Picture.of(f"UI/reward/{k}.png", reward_icon(k), f"week event reward icon: {k}") for k in REWARDS]
    return out
