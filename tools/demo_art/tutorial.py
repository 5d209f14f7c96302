"""The tutorial's markers and lesson box: a hand that points up at the note to tap, a warning ring
around a note not to tap, and the lesson box the tutorial's texts are written on.
"""

from __future__ import annotations

from .output import Picture
from .palette import OUTLINE, WHITE
from .raster import Canvas, Circle, Polygon, Rect, Stroke, Union, rgb, rounded_polygon, vgrad, with_alpha
from .ui import panel

HAND_W, HAND_H = 200, 260
# Transparent room above the fingertip, so that with the pivot on the top edge the tip stops at
# the lower edge of a 140 px note head standing on the tap line.
HAND_TIP = 70
RING = 260
SKIN_TOP, SKIN_BOTTOM = rgb("#ffe0c2"), rgb("#f5b98a")
ALERT, ALERT_DARK = rgb("#ffc629"), rgb("#ff7a1a")


def hand() -> Canvas:
    """A hand from below with its index finger up and the other fingers curled beside it; the tip
    on the picture's middle line, HAND_TIP px down."""
    cv = Canvas(HAND_W, HAND_H)
    cx, tip = HAND_W / 2, HAND_TIP
    finger = Rect(cx - 21, tip, cx + 21, tip + 120, 21)
    palm = Rect(cx - 34, tip + 100, cx + 80, tip + 178, 30)
    curled = Union([Circle(cx + 30 + 22 * i, tip + 112 + 4 * i, 19) for i in range(3)])
    thumb = Polygon(rounded_polygon([(cx - 30, tip + 150), (cx - 76, tip + 112), (cx - 60, tip + 94),
                                     (cx - 20, tip + 122)], 10))
    wrist = Rect(cx - 20, tip + 164, cx + 64, HAND_H - 4, 10)
    body = Union([finger, palm, curled, thumb])
    cv.fill(wrist.grown(5), OUTLINE)
    cv.fill(wrist, vgrad(tip + 164, HAND_H, rgb("#45dd62"), rgb("#23a046")))
    cv.fill(body.grown(5), OUTLINE)
    cv.fill(body, vgrad(tip, tip + 178, SKIN_TOP, SKIN_BOTTOM))
    cv.fill(Rect(cx - 10, tip + 8, cx + 4, tip + 40, 7), with_alpha(WHITE, 140))  # the nail's shine
    for i in range(2):  # the curled fingers' folds
        x = cx + 41 + 22 * i
        cv.fill(Stroke([(x, tip + 104 + 4 * i), (x, tip + 128 + 4 * i)], 3), with_alpha(OUTLINE, 140))
    # Two short strokes beside the tip: the finger is tapping.
    for dx in (-1, 1):
        stroke = Stroke([(cx + dx * 34, tip - 6), (cx + dx * 58, tip - 40)], 10)
        cv.fill(stroke.grown(4), OUTLINE)
        cv.fill(stroke, WHITE)
    return cv


def warning() -> Canvas:
    """A ring around the note with a warning sign on its top right."""
    cv = Canvas(RING, RING)
    c, r = RING / 2, RING / 2 - 34
    ring = Circle(c, c, r) - Circle(c, c, r - 16)
    cv.fill(ring.grown(5), OUTLINE)
    cv.fill(ring, vgrad(c - r, c + r, ALERT, ALERT_DARK))
    sx, sy, s = RING - 56, 56, 44
    sign = Polygon(rounded_polygon([(sx, sy - s), (sx + s * 1.05, sy + s * 0.8), (sx - s * 1.05, sy + s * 0.8)], 10))
    cv.fill(sign.grown(5), OUTLINE)
    cv.fill(sign, vgrad(sy - s, sy + s, ALERT, ALERT_DARK))
    cv.fill(Rect(sx - 6, sy - s * 0.45, sx + 6, sy + s * 0.3, 6), OUTLINE)
    cv.fill(Circle(sx, sy + s * 0.55, 7), OUTLINE)
    return cv


def lesson_box() -> Canvas:
    return panel(660, 300, rgb("#45dd62"), 56)


def pictures() -> list[Picture]:
    return [
        Picture.of("UI/tutorial-hand.png", hand(),
                   f"tutorial hand pointing up at the note to tap; the fingertip {HAND_TIP} px below the top edge",
                   pivot="top centre (0.5, 1)"),
        Picture.of("UI/tutorial-warning.png", warning(), "tutorial warning ring around a note not to tap"),
        Picture.of("UI/tutorial-opponent-note.png", lesson_box(),
                   "tutorial lesson box, green header band (56 px) for the speaker"),
    ]
