"""The shop's cell art: the card behind an item's icon, its lock, selection and in-use marks, and
the spotlit floor the preview stands on."""

from __future__ import annotations

from .output import Picture
from .palette import OUTLINE, WHITE
from .raster import Canvas, Ellipse, Polygon, Rect, Stroke, Union, rgb, rounded_polygon, shade, vgrad, with_alpha
from .ui import round_button
from .badges import icon_unlock

CELL = 140
BADGE = 56


def card() -> Canvas:
    cv = Canvas(CELL, CELL)
    cv.fill(Rect(6, 10, CELL - 6, CELL - 4, 22), OUTLINE)
    cv.fill(Rect(8, 8, CELL - 8, CELL - 10, 18), rgb("#3a2c6e"))
    cv.fill(Rect(14, 14, CELL - 14, CELL - 16, 14), rgb("#4d3d8f"))
    return cv


def selection_frame() -> Canvas:
    cv = Canvas(CELL, CELL)
    ring = Rect(2, 2, CELL - 2, CELL - 2, 24) - Rect(10, 10, CELL - 10, CELL - 10, 16)
    cv.fill(ring.grown(1), OUTLINE)
    cv.fill(ring, rgb("#ffd23f"))
    return cv


def icon_check(cv: Canvas, cx: float, cy: float, r: float) -> None:
    s = r * 0.5
    tick = Stroke([(cx - s * 0.75, cy), (cx - s * 0.15, cy + s * 0.6), (cx + s * 0.85, cy - s * 0.65)], s * 0.4)
    cv.fill(tick.grown(4), OUTLINE)
    cv.fill(tick, WHITE)


def lock_badge() -> Canvas:
    return round_button(BADGE, rgb("#ff4d5e"), lambda cv, cx, cy, r: _lock(cv, cx, cy, r))


def _lock(cv: Canvas, cx: float, cy: float, r: float) -> None:
    s = r * 0.5
    body = Rect(cx - s * 0.8, cy - s * 0.1, cx + s * 0.8, cy + s * 0.95, s * 0.18)
    shackle = Stroke([(cx - s * 0.5, cy - s * 0.1), (cx - s * 0.5, cy - s * 0.7), (cx, cy - s * 1.05),
                      (cx + s * 0.5, cy - s * 0.7), (cx + s * 0.5, cy - s * 0.1)], s * 0.26)
    shape = Union([body, shackle])
    cv.fill(shape.grown(4), OUTLINE)
    cv.fill(shape, WHITE)


def floor() -> Canvas:
    w, h = 420, 120
    cv = Canvas(w, h)
    cv.fill(Ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 8), with_alpha(rgb("#ffd23f"), 0.25))
    cv.fill(Ellipse(w / 2, h / 2, w / 2 - 40, h / 2 - 22), with_alpha(WHITE, 0.35))
    return cv


def pictures() -> list[Picture]:
    return [
        Picture.of("UI/shop/cell.png", card(), "shop: the card behind an item's icon"),
        Picture.of("UI/shop/select.png", selection_frame(), "shop: the frame round the item being previewed"),
        Picture.of("UI/shop/lock.png", lock_badge(), "shop: a locked item's badge"),
        Picture.of("UI/shop/inuse.png", round_button(BADGE, rgb("#3fd26b"), icon_check),
                   "shop: the badge of the item in use"),
        Picture.of("UI/shop/floor.png", floor(), "shop: the spotlit floor under the preview", indexed=False),
    ]
