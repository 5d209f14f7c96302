"""Achievement icons: round badges with a white symbol, in the style of the round buttons."""

from __future__ import annotations

from .output import Picture
from .raster import Circle, Ellipse, Polygon, Rect, Stroke, Union, rgb, rounded_polygon, star_points
from .ui import _icon, icon_replay, round_button

SIZE = 128


def icon_star(cv, cx: float, cy: float, r: float) -> None:
    _icon(cv, Polygon(rounded_polygon(star_points(cx, cy + r * 0.05, r * 0.62, r * 0.27, 5, -90), r * 0.06, 4)))


def icon_note(cv, cx: float, cy: float, r: float) -> None:
    s = r * 0.5
    head = Ellipse(cx - s * 0.35, cy + s * 0.6, s * 0.5, s * 0.36, -0.4)
    stem = Rect(cx + s * 0.02, cy - s * 1.0, cx + s * 0.26, cy + s * 0.6, s * 0.08)
    flag = Polygon(rounded_polygon([(cx + s * 0.2, cy - s * 1.0), (cx + s * 0.95, cy - s * 0.45),
                                    (cx + s * 0.8, cy - s * 0.15), (cx + s * 0.2, cy - s * 0.5)], s * 0.1))
    _icon(cv, Union([head, stem, flag]))


def icon_three(cv, cx: float, cy: float, r: float) -> None:
    s = r * 0.16
    _icon(cv, Union([Circle(cx + dx * s * 2.6, cy + dy * s * 2.2, s * 1.05) for dx, dy in ((-1, 0.6), (0, -0.9), (1, 0.6))]))


def icon_flag(cv, cx: float, cy: float, r: float) -> None:
    s = r * 0.5
    pole = Rect(cx - s * 0.8, cy - s * 1.0, cx - s * 0.55, cy + s * 1.0, s * 0.1)
    cloth = Polygon(rounded_polygon([(cx - s * 0.6, cy - s * 1.0), (cx + s * 0.95, cy - s * 0.55),
                                     (cx - s * 0.6, cy - s * 0.05)], s * 0.12))
    _icon(cv, Union([pole, cloth]))


def icon_unlock(cv, cx: float, cy: float, r: float) -> None:
    s = r * 0.5
    body = Rect(cx - s * 0.8, cy - s * 0.1, cx + s * 0.8, cy + s * 0.95, s * 0.18)
    shackle = Stroke([(cx - s * 0.5, cy - s * 0.1), (cx - s * 0.5, cy - s * 0.75), (cx + s * 0.05, cy - s * 1.05),
                      (cx + s * 0.55, cy - s * 0.8)], s * 0.26)
    _icon(cv, Union([body, shackle]))


BADGES = [
    ("unlock_mode_icon", "#3c9bff", icon_unlock, "a mode is unlocked (the built-in mode achievements)"),
    ("first_song", "#ffb52e", icon_note, "finish a given song"),
    ("flawless", "#a058f0", icon_star, "hidden: a song without a miss"),
    ("try_again", "#ff4d5e", icon_replay, "a lost song"),
    ("three_songs", "#2bc6b0", icon_three, "finish three songs"),
    ("harbour_week", "#3fd26b", icon_flag, "clear a story week"),
]


def badges() -> list[Picture]:
    return [Picture.of(f"achievements/{name}.png", round_button(SIZE, rgb(color), icon), f"achievement icon: {what}")
            for name, color, icon, what in BADGES]
