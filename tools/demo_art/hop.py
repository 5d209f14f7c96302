"""Ball-hop art: the ball, its landing ring and the soft shadow under it.

The ball and the ring are drawn in light greys so the road theme's tint (which multiplies the
sprite colour) decides their hue; the platforms and road strips are flat quads coloured by the
theme's materials and need no picture.
"""

from __future__ import annotations

from .output import Picture
from .palette import OUTLINE, WHITE
from .raster import Canvas, Circle, Ellipse, rgb, vgrad, with_alpha

BALL = 100  # one world unit at 100 px per unit
RING = 100
SHADOW_W, SHADOW_H = 100, 100


def ball() -> Canvas:
    cv = Canvas(BALL, BALL)
    c = BALL / 2
    body = Circle(c, c, 44)
    cv.fill(body.grown(4), OUTLINE)
    cv.fill(body, vgrad(c - 44, c + 44, rgb("#ffffff"), rgb("#d9d6e8"), rgb("#8f89ad")))
    # A darker band low on the ball and a highlight up left read as a lit sphere.
    cv.fill(body - Circle(c - 6, c - 8, 44), with_alpha(rgb("#5d567d"), 110))
    cv.fill(Ellipse(c - 15, c - 17, 13, 9, -30.0), with_alpha(WHITE, 230))
    cv.fill(Circle(c + 2, c - 24, 4), with_alpha(WHITE, 200))
    return cv


def ring() -> Canvas:
    cv = Canvas(RING, RING)
    c = RING / 2
    cv.fill(Circle(c, c, 48) - Circle(c, c, 40), WHITE)
    cv.fill(Circle(c, c, 40) - Circle(c, c, 36), with_alpha(WHITE, 110))
    return cv


def shadow() -> Canvas:
    cv = Canvas(SHADOW_W, SHADOW_H)
    c = SHADOW_W / 2
    for r, a in ((46, 40), (38, 60), (28, 80)):
        cv.fill(Circle(c, c, r), with_alpha(OUTLINE, a))
    return cv


def pictures() -> list[Picture]:
    return [
        Picture.of("UI/hop/ball.png", ball(),
                   f"ball-hop ball, {BALL}x{BALL} (1 unit): a lit light-grey sphere the road theme tints"),
        Picture.of("UI/hop/ring.png", ring(),
                   f"ball-hop landing ring, {RING}x{RING}: a white ring the theme tints; laid flat, it grows and fades"),
        Picture.of("UI/hop/shadow.png", shadow(),
                   f"ball-hop ball shadow, {SHADOW_W}x{SHADOW_H}: soft dark rings, laid flat under the ball"),
    ]
