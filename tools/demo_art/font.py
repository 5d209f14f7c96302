"""A hand-drawn stroke alphabet for the few words baked into pictures (ratings, countdown, titles).

Each glyph is a set of centre lines on a grid 6 units high (y down); words are drawn as thick
round-ended strokes, so one glyph serves every weight. Only the letters the art needs are here.
"""

from __future__ import annotations

from typing import Sequence

from .raster import Point, Shape, Union, Xf, arc, bezier

Glyph = tuple[float, list[list[Point]]]


def _g(width: float, *strokes: Sequence[Point]) -> Glyph:
    return (width, [list(s) for s in strokes])


GLYPHS: dict[str, Glyph] = {
    "A": _g(4.4, [(0, 6), (2.2, 0), (4.4, 6)], [(0.8, 4.0), (3.6, 4.0)]),
    "B": _g(3.9, [(0, 6), (0, 0), (2.2, 0)] + arc(2.2, 1.45, 1.45, 1.45, -90, 90, 10) + [(0, 2.9)],
            [(0, 2.9), (2.4, 2.9)] + arc(2.4, 4.45, 1.55, 1.55, -90, 90, 10) + [(0, 6)]),
    "C": _g(4.2, arc(2.6, 3, 2.6, 3, -50, -310, 24)),
    "D": _g(4.3, [(0, 0), (0, 6), (1.3, 6)] + arc(1.3, 3, 3, 3, 90, -90, 18) + [(0, 0)]),
    "E": _g(3.6, [(3.6, 0), (0, 0), (0, 6), (3.6, 6)], [(0, 3), (2.9, 3)]),
    "F": _g(3.5, [(3.5, 0), (0, 0), (0, 6)], [(0, 3), (2.8, 3)]),
    "G": _g(4.6, arc(2.6, 3, 2.6, 3, -50, -360, 26) + [(5.2, 3.2), (2.9, 3.2)]),
    "H": _g(4.0, [(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]),
    "I": _g(0.0, [(0, 0), (0, 6)]),
    "K": _g(3.9, [(0, 0), (0, 6)], [(3.9, 0), (0, 3.6)], [(1.3, 2.6), (3.9, 6)]),
    "L": _g(3.4, [(0, 0), (0, 6), (3.4, 6)]),
    "M": _g(5.0, [(0, 6), (0, 0), (2.5, 4.0), (5, 0), (5, 6)]),
    "N": _g(4.0, [(0, 6), (0, 0), (4, 6), (4, 0)]),
    "O": _g(5.0, arc(2.5, 3, 2.5, 3, 0, 360, 32)),
    "P": _g(3.8, [(0, 6), (0, 0), (2.1, 0)] + arc(2.1, 1.65, 1.65, 1.65, -90, 90, 12) + [(0, 3.3)]),
    "R": _g(3.9, [(0, 6), (0, 0), (2.1, 0)] + arc(2.1, 1.65, 1.65, 1.65, -90, 90, 12) + [(0, 3.3)],
            [(1.7, 3.3), (3.9, 6)]),
    "S": _g(3.9, bezier((3.7, 0.9), (3.2, -0.3), (0.3, -0.4), (0.2, 1.5), 10)
            + bezier((0.2, 1.5), (0.1, 3.0), (3.8, 2.7), (3.8, 4.4), 10)
            + bezier((3.8, 4.4), (3.8, 6.4), (0.6, 6.5), (0.1, 5.0), 10)),
    "T": _g(4.2, [(0, 0), (4.2, 0)], [(2.1, 0), (2.1, 6)]),
    "U": _g(4.0, [(0, 0), (0, 4)] + arc(2, 4, 2, 2, 180, 0, 14) + [(4, 0)]),
    "V": _g(4.4, [(0, 0), (2.2, 6), (4.4, 0)]),
    "W": _g(5.6, [(0, 0), (1.3, 6), (2.8, 1.6), (4.3, 6), (5.6, 0)]),
    "X": _g(4.0, [(0, 0), (4, 6)], [(4, 0), (0, 6)]),
    "Y": _g(4.2, [(0, 0), (2.1, 3.0), (4.2, 0)], [(2.1, 3.0), (2.1, 6)]),
    "0": _g(3.8, arc(1.9, 3, 1.9, 3, 0, 360, 32)),
    "1": _g(2.0, [(0.0, 1.3), (1.6, 0), (1.6, 6)]),
    "2": _g(3.8, bezier((0.2, 1.6), (0.3, -0.5), (3.7, -0.5), (3.6, 1.7), 10)
            + bezier((3.6, 1.7), (3.5, 3.2), (1.0, 4.4), (0.0, 6.0), 8) + [(3.8, 6)]),
    "3": _g(3.7, bezier((0.1, 0.9), (1.0, -0.5), (3.6, -0.2), (3.4, 1.5), 8)
            + bezier((3.4, 1.5), (3.3, 2.6), (2.3, 2.8), (1.3, 2.8), 6),
            bezier((1.3, 2.8), (2.6, 2.8), (3.8, 3.3), (3.7, 4.4), 6)
            + bezier((3.7, 4.4), (3.6, 6.4), (0.6, 6.5), (0.0, 5.0), 10)),
    "4": _g(3.9, [(3.0, 6), (3.0, 0), (0, 4.2), (3.9, 4.2)]),
    "5": _g(3.8, [(3.5, 0), (0.6, 0), (0.3, 2.7)]
            + bezier((0.3, 2.7), (1.4, 2.0), (3.9, 2.2), (3.8, 4.1), 8)
            + bezier((3.8, 4.1), (3.7, 6.5), (0.6, 6.5), (0.0, 5.1), 8)),
    "6": _g(3.8, arc(1.9, 4.15, 1.85, 1.85, 0, 360, 24),
            bezier((3.3, 0.5), (2.1, -0.4), (0.0, 0.2), (0.05, 4.0), 10)),
    "7": _g(3.8, [(0, 0), (3.8, 0), (1.3, 6)]),
    "8": _g(3.8, arc(1.9, 1.5, 1.5, 1.5, 0, 360, 20), arc(1.9, 4.4, 1.85, 1.6, 0, 360, 24)),
    "9": _g(3.8, arc(1.9, 1.85, 1.85, 1.85, 0, 360, 24),
            bezier((0.5, 5.5), (1.7, 6.4), (3.8, 5.8), (3.75, 2.0), 10)),
    "!": _g(0.0, [(0, 0), (0, 3.9)], [(0, 6.0)]),
    "?": _g(3.6, bezier((0.1, 1.4), (0.2, -0.5), (3.6, -0.5), (3.5, 1.5), 10)
            + bezier((3.5, 1.5), (3.4, 2.8), (1.8, 2.6), (1.8, 4.0), 8), [(1.8, 6.0)]),
    "-": _g(2.4, [(0, 3.2), (2.4, 3.2)]),
}

CAP = 6.0


def word_shape(text: str, xf: Xf, weight: float = 1.3, spacing: float = 1.9) -> Shape:
    """The word as one shape in the glyph grid's units placed by xf; weight is the stroke width."""
    parts: list[Shape] = []
    x = 0.0
    for ch in text:
        if ch == " ":
            x += 2.6
            continue
        width, strokes = GLYPHS[ch]
        for s in strokes:
            parts.append(xf.stroke([(x + px, py) for px, py in s], weight))
        x += width + spacing
    return Union(parts)


def word_width(text: str, spacing: float = 1.9) -> float:
    """Width of the word's centre lines in grid units (add the stroke weight for the ink)."""
    x = 0.0
    for i, ch in enumerate(text):
        if ch == " ":
            x += 2.6
            continue
        x += GLYPHS[ch][0] + (spacing if i < len(text) - 1 else 0.0)
    return x


def fitted_word(text: str, cx: float, cy: float, max_w: float, max_h: float, weight: float = 1.3,
                spacing: float = 1.9, slant: float = 0.0) -> tuple[Shape, float]:
    """The word centred on (cx, cy) and scaled to fit max_w x max_h pixels of ink; answers the shape
    and the pixels per grid unit. slant leans the letters (grid units of x per unit of height)."""
    w = word_width(text, spacing) + weight + slant * CAP
    h = CAP + weight
    k = min(max_w / w, max_h / h)
    ox = cx - k * w / 2 + k * weight / 2
    oy = cy - k * h / 2 + k * weight / 2
    # x' = ox + k (x + slant (CAP - y)), y' = oy + k y
    xf = Xf(k, -k * slant, 0.0, k, ox + k * slant * CAP, oy)
    return word_shape(text, xf, weight, spacing), k
