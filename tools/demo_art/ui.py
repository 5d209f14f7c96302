"""HUD and panel art: bars, countdown, ratings, combo digits, buttons, panels, stars, loading
pictures and the stand-in advert. Text that changes (titles, scores, prices) is left to the
engine's font; only the fixed words are drawn here.
"""

from __future__ import annotations

import math
import random
from typing import Callable

from . import characters
from .font import fitted_word
from .notes import arrow
from .output import Picture
from .palette import GOLD, LANES, OPPONENT_BAR, OUTLINE, PLAYER_BAR, WHITE
from .raster import (Canvas, Circle, Color, Ellipse, Intersection, Polygon, Rect, Shape, Stroke, Union, Xf, arc,
                     rgb, rounded_polygon, shade, star_points, vgrad, with_alpha)

W, H = 720, 1280


# ----------------------------------------------------------------------------- words

def sticker_word(cv: Canvas, text: str, cx: float, cy: float, max_w: float, max_h: float, top: Color,
                 bottom: Color, slant: float = 0.14, weight: float = 1.5, rim: Color = WHITE) -> None:
    """A bold word with a gradient face, a light rim, a dark edge and a drop shadow."""
    shape, k = fitted_word(text, cx, cy, max_w - 26, max_h - 30, weight=weight, spacing=1.9 + weight - 1.3,
                           slant=slant)
    y0, y1 = shape.y0, shape.y1
    shadow, _ = fitted_word(text, cx + 5, cy + 8, max_w - 26, max_h - 30, weight=weight,
                            spacing=1.9 + weight - 1.3, slant=slant)
    cv.fill(shadow.grown(12), with_alpha(OUTLINE, 110))
    cv.fill(shape.grown(12), OUTLINE)
    cv.fill(shape.grown(6), rim)
    cv.fill(shape, vgrad(y0, y1, top, bottom))
    cv.fill(Intersection(shape, Rect(0, y0 - 10, cv.w, y0 + (y1 - y0) * 0.36)), with_alpha(WHITE, 80))


def word_picture(text: str, w: int, h: int, top: Color, bottom: Color, slant: float = 0.14,
                 weight: float = 1.5) -> Canvas:
    cv = Canvas(w, h)
    sticker_word(cv, text, w / 2, h / 2 - 3, w, h, top, bottom, slant, weight)
    return cv


RATINGS = {
    "perfect": ("PERFECT", rgb("#fff27a"), rgb("#ff9a1f")),
    "good": ("GOOD", rgb("#b8ff8a"), rgb("#22b24c")),
    "cool": ("COOL", rgb("#a8f4ff"), rgb("#1f8fe0")),
    "bad": ("BAD", rgb("#e2c8ff"), rgb("#7a4cc8")),
}

COUNTDOWN = {
    "ready": ("READY", 560, 220, rgb("#ffe6f4"), rgb("#ff5fa8")),
    "set": ("SET", 560, 220, rgb("#e0f7ff"), rgb("#2fb0f5")),
    "go": ("GO!", 560, 220, rgb("#fff27a"), rgb("#ff7a1a")),
    "3": ("3", 240, 280, rgb("#ffe6f4"), rgb("#ff5fa8")),
    "2": ("2", 240, 280, rgb("#e0f7ff"), rgb("#2fb0f5")),
    "1": ("1", 240, 280, rgb("#e6ffe0"), rgb("#3fd26b")),
}


def digit(d: int) -> Canvas:
    cv = Canvas(90, 112)
    shape, _ = fitted_word(str(d), 45, 54, 60, 84, weight=1.6, slant=0.1)
    cv.fill(shape.grown(9), OUTLINE)
    cv.fill(shape, vgrad(shape.y0, shape.y1, WHITE, rgb("#bfe6ff")))
    cv.fill(Intersection(shape, Rect(0, shape.y0, 90, shape.y0 + 20)), with_alpha(WHITE, 120))
    return cv


# ----------------------------------------------------------------------------- bars

def bar_frame(w: int, h: int, hole: tuple[int, int, int, int]) -> Canvas:
    cv = Canvas(w, h)
    outer = Rect(4, 4, w - 4, h - 4, (h - 8) / 2)
    x0, y0, x1, y1 = hole
    inner = Rect(x0, y0, x1, y1, (y1 - y0) / 2)
    cv.fill(outer, OUTLINE)
    cv.fill(outer.grown(-4) - inner.grown(2), vgrad(0, h, rgb("#4a3c86"), rgb("#2a2050")))
    cv.fill(Intersection(outer.grown(-5), Rect(0, 0, w, 4 + (h - 8) * 0.3)) - inner.grown(2), with_alpha(WHITE, 70))
    cv.fill(inner.grown(2) - inner, OUTLINE)
    cv.fill(inner, (10, 6, 24, 120))
    return cv


def bar_fill(w: int, h: int, c: Color) -> Canvas:
    cv = Canvas(w, h)
    body = Rect(0, 0, w, h, h / 2)
    cv.fill(body, vgrad(0, h, shade(c, 0.35), c, shade(c, -0.2)))
    cv.fill(Rect(h / 2, h * 0.18, w - h / 2, h * 0.36, h * 0.09), with_alpha(WHITE, 130))
    return cv


# ----------------------------------------------------------------------------- buttons

def round_button(size: int, c: Color, icon: Callable[[Canvas, float, float, float], None]) -> Canvas:
    cv = Canvas(size, size)
    r = size / 2 - 8
    cx, cy = size / 2, size / 2 - 2
    cv.fill(Circle(cx, cy + 5, r).grown(5), OUTLINE)
    cv.fill(Circle(cx, cy + 5, r), shade(c, -0.35))
    cv.fill(Circle(cx, cy, r).grown(5), OUTLINE)
    cv.fill(Circle(cx, cy, r), vgrad(cy - r, cy + r, shade(c, 0.3), c))
    cv.fill(Intersection(Circle(cx, cy, r - 5), Ellipse(cx - r * 0.2, cy - r * 0.55, r * 0.7, r * 0.35)),
            with_alpha(WHITE, 90))
    icon(cv, cx, cy, r)
    return cv


def _icon(cv: Canvas, shape: Shape) -> None:
    cv.fill(shape.grown(5), OUTLINE)
    cv.fill(shape, WHITE)


def icon_play(cv: Canvas, cx: float, cy: float, r: float) -> None:
    s = r * 0.5
    _icon(cv, Polygon(rounded_polygon([(cx - s * 0.7, cy - s), (cx + s * 1.0, cy), (cx - s * 0.7, cy + s)], s * 0.2)))


def icon_pause(cv: Canvas, cx: float, cy: float, r: float) -> None:
    s = r * 0.45
    _icon(cv, Union([Rect(cx - s * 0.85, cy - s, cx - s * 0.2, cy + s, s * 0.2),
                     Rect(cx + s * 0.2, cy - s, cx + s * 0.85, cy + s, s * 0.2)]))


def icon_replay(cv: Canvas, cx: float, cy: float, r: float) -> None:
    s = r * 0.5
    ring = Stroke(arc(cx, cy, s, s, -40, 250, 30), s * 0.36)
    tip = arc(cx, cy, s, s, -40, -40, 1)[0]
    head = Polygon([(tip[0] - s * 0.5, tip[1] - s * 0.15), (tip[0] + s * 0.42, tip[1] - s * 0.2),
                    (tip[0] + s * 0.05, tip[1] + s * 0.62)])
    _icon(cv, Union([ring, head]))


def icon_home(cv: Canvas, cx: float, cy: float, r: float) -> None:
    s = r * 0.52
    roof = Polygon(rounded_polygon([(cx, cy - s * 1.0), (cx + s * 1.05, cy - s * 0.05), (cx - s * 1.05, cy - s * 0.05)],
                                   s * 0.12))
    house = Rect(cx - s * 0.7, cy - s * 0.3, cx + s * 0.7, cy + s * 0.85, s * 0.12)
    door = Rect(cx - s * 0.22, cy + s * 0.2, cx + s * 0.22, cy + s * 0.9, s * 0.1)
    _icon(cv, Union([roof, house]) - door)


def icon_next(cv: Canvas, cx: float, cy: float, r: float) -> None:
    s = r * 0.42
    a = Polygon(rounded_polygon([(cx - s * 1.1, cy - s), (cx + s * 0.2, cy), (cx - s * 1.1, cy + s)], s * 0.15))
    b = Polygon(rounded_polygon([(cx - s * 0.15, cy - s), (cx + s * 1.15, cy), (cx - s * 0.15, cy + s)], s * 0.15))
    _icon(cv, Union([a, b]))


def icon_close(cv: Canvas, cx: float, cy: float, r: float) -> None:
    s = r * 0.4
    _icon(cv, Union([Stroke([(cx - s, cy - s), (cx + s, cy + s)], s * 0.55),
                     Stroke([(cx + s, cy - s), (cx - s, cy + s)], s * 0.55)]))


def advert_icon() -> Canvas:
    size = 120
    cv = Canvas(size, size)
    box = Rect(10, 12, size - 10, size - 14, 24)
    cv.fill(Rect(10, 18, size - 10, size - 8, 24).grown(5), OUTLINE)
    cv.fill(Rect(10, 18, size - 10, size - 8, 24), shade(GOLD, -0.35))
    cv.fill(box.grown(5), OUTLINE)
    cv.fill(box, vgrad(12, size - 14, shade(GOLD, 0.3), GOLD))
    screen = Rect(24, 24, size - 24, 72, 10)
    cv.fill(screen.grown(3), OUTLINE)
    cv.fill(screen, rgb("#2a2050"))
    cv.fill(Polygon(rounded_polygon([(52, 36), (72, 48), (52, 60)], 3)), WHITE)
    word, _ = fitted_word("AD", size / 2, 88, 50, 22, weight=1.6, spacing=2.2)
    cv.fill(word.grown(3), OUTLINE)
    cv.fill(word, WHITE)
    return cv


def slice_button(c: Color) -> Canvas:
    """A wide button for 9-slicing: corners and edges lie within 44 px of each side."""
    w, h = 240, 104
    cv = Canvas(w, h)
    cv.fill(Rect(8, 14, w - 8, h - 6, 38).grown(5), OUTLINE)
    cv.fill(Rect(8, 14, w - 8, h - 6, 38), shade(c, -0.35))
    face = Rect(8, 6, w - 8, h - 14, 38)
    cv.fill(face.grown(5), OUTLINE)
    cv.fill(face, vgrad(6, h - 14, shade(c, 0.3), c))
    cv.fill(Rect(30, 14, w - 30, 30, 8), with_alpha(WHITE, 110))
    return cv


# ----------------------------------------------------------------------------- panels

def panel(w: int, h: int, header: Color | None, header_h: int = 110) -> Canvas:
    """A rounded, see-through panel; the header band is where the engine writes the title."""
    cv = Canvas(w, h)
    body = Rect(8, 8, w - 8, h - 8, 44)
    cv.fill(body.grown(6) - body.grown(-2), OUTLINE)
    cv.fill(body, vgrad(8, h - 8, rgb("#2e2466", 225), rgb("#1a1440", 235)))
    cv.fill(body - body.grown(-6), rgb("#7b6cff"))
    if header is not None:
        band = Intersection(body.grown(-6), Rect(0, 0, w, 8 + header_h))
        cv.fill(band, vgrad(8, 8 + header_h, shade(header, 0.25), header))
        cv.fill(Rect(8, 8 + header_h, w - 8, 14 + header_h), OUTLINE)
        cv.fill(Intersection(band, Rect(0, 0, w, 8 + header_h * 0.4)), with_alpha(WHITE, 50))
    for x, y in ((40, h - 40), (w - 40, h - 40)):
        cv.fill(Circle(x, y, 5), with_alpha(WHITE, 70))
    return cv


def popup() -> Canvas:
    """A light 9-slice popup card: keep 64 px of each side unstretched."""
    w, h = 620, 440
    cv = Canvas(w, h)
    body = Rect(8, 8, w - 8, h - 8, 40)
    cv.fill(Rect(8, 18, w - 8, h - 2, 40), with_alpha(OUTLINE, 90))
    cv.fill(body.grown(6) - body.grown(-1), OUTLINE)
    cv.fill(body, vgrad(8, h - 8, rgb("#ffffff", 245), rgb("#e9e4ff", 245)))
    cv.fill(body - body.grown(-8), rgb("#b9acff"))
    return cv


def toast() -> Canvas:
    """A dark pill for short messages: 9-slice with 48 px ends."""
    w, h = 560, 96
    cv = Canvas(w, h)
    pill = Rect(6, 6, w - 6, h - 6, (h - 12) / 2)
    cv.fill(pill.grown(3), with_alpha(OUTLINE, 200))
    cv.fill(pill, rgb("#1d1433", 200))
    cv.fill(pill - pill.grown(-3), rgb("#8f82c8", 200))
    return cv


def star(filled: bool) -> Canvas:
    cv = Canvas(140, 140)
    pts = rounded_polygon(star_points(70, 74, 62, 28, 5, -90), 6, 4)
    shape = Polygon(pts)
    cv.fill(shape.grown(7), OUTLINE)
    if filled:
        cv.fill(shape, vgrad(shape.y0, shape.y1, rgb("#fff6a0"), GOLD, rgb("#ff9a1f")))
        cv.fill(Intersection(shape.grown(-8), Ellipse(56, 52, 30, 18, -0.5)), with_alpha(WHITE, 140))
    else:
        cv.fill(shape, rgb("#4a3c86"))
        cv.fill(shape.grown(-8), rgb("#2a2050"))
    return cv


# ----------------------------------------------------------------------------- full-screen pictures

def _burst(cv: Canvas, cx: float, cy: float, a: Color, b: Color, rays: int = 18) -> None:
    cv.fill(Rect(0, 0, cv.w, cv.h), a)
    for k in range(rays):
        t0 = math.radians(k * 360 / rays)
        t1 = t0 + math.radians(180 / rays)
        cv.fill(Polygon([(cx, cy), (cx + math.cos(t0) * 2000, cy + math.sin(t0) * 2000),
                         (cx + math.cos(t1) * 2000, cy + math.sin(t1) * 2000)]), b)


def _logo(cv: Canvas, cy: float) -> None:
    sticker_word(cv, "TAPLINE", W / 2, cy, 640, 190, rgb("#fff27a"), rgb("#ff7a1a"), slant=0.16, weight=1.7)


def _arrows(cv: Canvas, rnd: random.Random, count: int, y0: float, y1: float) -> None:
    for i in range(count):
        lane = i % 4
        x, y = rnd.uniform(40, W - 40), rnd.uniform(y0, y1)
        k = rnd.uniform(0.4, 0.7)
        shape = arrow(Xf.at(x, y, k, ang=(-90.0, 180.0, 0.0, 90.0)[lane] + rnd.uniform(-15, 15)))
        cv.fill(shape.grown(5), OUTLINE)
        cv.fill(shape, LANES[lane])
        cv.fill(shape.grown(-6), shade(LANES[lane], 0.3))


def loading(which: int) -> Canvas:
    cv = Canvas(W, H)
    rnd = random.Random(90 + which)
    if which == 1:
        _burst(cv, W / 2, 760, rgb("#5a3cc8"), rgb("#6c4ce0"))
        _arrows(cv, rnd, 10, 420, 660)
        cv.fill(Ellipse(W / 2, 1150, 360, 60), (20, 10, 40, 90))
        characters.draw_singer(cv, characters.SINGERS["Morvask"],
                               characters.mirrored(characters.SING[3]), (210, 1140), 1.25)
        characters.draw_singer(cv, characters.SINGERS["bf"], characters.SING[2], (520, 1150), 1.3)
        _logo(cv, 230)
    else:
        cv.fill(Rect(0, 0, W, H), vgrad(0, H, rgb("#ffb0d8"), rgb("#ffd9a8"), rgb("#8fd4ff")))
        for k in range(8):
            y = 120 + k * 150
            cv.fill(Rect(-20, y, W + 20, y + 40), (255, 255, 255, 40))
        _arrows(cv, rnd, 8, 380, 640)
        gf = characters.SINGERS["gf"]
        pose = characters.gf_frames(1)[2]
        characters.speaker(cv, W / 2, 900, 0.03)
        characters.draw_singer(cv, gf, pose, (W / 2, 900), 1.0)
        characters.draw_singer(cv, characters.SINGERS["Grelt"], characters.mirrored(characters.SING[2]),
                               (150, 1200), 0.9)
        characters.music_note(cv, 560, 720, rgb("#7a3cff"), 2.2)
        characters.music_note(cv, 140, 650, rgb("#ff4d6a"), 1.6)
        _logo(cv, 230)
    return cv


def advert() -> Canvas:
    """The stand-in advert network's full-screen picture."""
    cv = Canvas(W, H)
    rnd = random.Random(77)
    _burst(cv, W / 2, 600, rgb("#1fb6a0"), rgb("#29cdb5"), 24)
    for _ in range(60):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        c = (rgb("#ffd23f"), rgb("#ff7eb6"), rgb("#ffffff"), rgb("#7a3cff"))[rnd.randrange(4)]
        cv.fill(Polygon(rounded_polygon([(x, y - 9), (x + 7, y), (x, y + 9), (x - 7, y)], 2)), c)
    sticker_word(cv, "DEMO AD", W / 2, 150, 520, 130, rgb("#ffffff"), rgb("#ffe0f0"), slant=0.1, weight=1.6)
    # A big friendly gem.
    gx, gy = W / 2, 620
    outline = [(gx - 190, gy - 70), (gx - 110, gy - 170), (gx + 110, gy - 170), (gx + 190, gy - 70), (gx, gy + 200)]
    gem = Polygon(outline)
    cv.fill(Circle(gx, gy, 300), (255, 255, 255, 40))
    cv.fill(gem.grown(10), OUTLINE)
    cv.fill(gem, rgb("#ff4d8a"))
    facets = [
        ([(gx - 190, gy - 70), (gx - 110, gy - 170), (gx - 60, gy - 70)], rgb("#ff8ab4")),
        ([(gx - 60, gy - 70), (gx - 110, gy - 170), (gx + 110, gy - 170), (gx + 60, gy - 70)], rgb("#ffb3cf")),
        ([(gx + 60, gy - 70), (gx + 110, gy - 170), (gx + 190, gy - 70)], rgb("#ff6aa0")),
        ([(gx - 190, gy - 70), (gx - 60, gy - 70), (gx, gy + 200)], rgb("#e8306e")),
        ([(gx + 60, gy - 70), (gx + 190, gy - 70), (gx, gy + 200)], rgb("#c81e5a")),
    ]
    for pts, c in facets:
        cv.fill(Polygon(pts), c)
    for a, b in (((gx - 190, gy - 70), (gx + 190, gy - 70)), ((gx - 60, gy - 70), (gx, gy + 200)),
                 ((gx + 60, gy - 70), (gx, gy + 200)), ((gx - 60, gy - 70), (gx - 110, gy - 170)),
                 ((gx + 60, gy - 70), (gx + 110, gy - 170))):
        cv.fill(Stroke([a, b], 4), with_alpha(OUTLINE, 150))
    for x, y, r in ((gx - 120, gy - 140, 22), (gx + 200, gy - 200, 16), (gx - 230, gy + 40, 14)):
        star4 = Polygon(star_points(x, y, r, r * 0.3, 4, -90))
        cv.fill(star4.grown(3), OUTLINE)
        cv.fill(star4, WHITE)
    # The call to action.
    btn = Rect(110, 1010, W - 110, 1150, 64)
    cv.fill(Rect(110, 1024, W - 110, 1164, 64).grown(7), OUTLINE)
    cv.fill(Rect(110, 1024, W - 110, 1164, 64), shade(rgb("#ffc629"), -0.35))
    cv.fill(btn.grown(7), OUTLINE)
    cv.fill(btn, vgrad(1010, 1150, rgb("#fff27a"), rgb("#ffc629")))
    word, _ = fitted_word("PLAY NOW", W / 2, 1080, 400, 70, weight=1.6, spacing=2.0, slant=0.1)
    cv.fill(word.grown(6), OUTLINE)
    cv.fill(word, WHITE)
    return cv


# ----------------------------------------------------------------------------- file sets

def hud() -> list[Picture]:
    out = [
        Picture.of("UI/healthbar_frame.png", bar_frame(620, 48, (12, 11, 608, 37)),
                   "health bar frame; its see-through slot (12..608 x 11..37) takes a fill"),
        Picture.of("UI/healthbar_fill_player.png", bar_fill(596, 26, PLAYER_BAR), "health bar fill, player colour"),
        Picture.of("UI/healthbar_fill_opponent.png", bar_fill(596, 26, OPPONENT_BAR),
                   "health bar fill, opponent colour"),
        Picture.of("UI/healthbar_fill.png", bar_fill(596, 26, rgb("#f4f4ff")),
                   "health bar fill in near-white, to be tinted (e.g. a character's own bar colour)"),
        Picture.of("UI/timebar_frame.png", bar_frame(480, 30, (6, 6, 474, 24)),
                   "song time bar frame; slot 6..474 x 6..24"),
        Picture.of("UI/timebar_fill.png", bar_fill(468, 18, rgb("#ffe66b")), "song time bar fill"),
        Picture.of("UI/button_pause.png", round_button(110, rgb("#7a5cff"), icon_pause), "pause button"),
    ]
    for key, (text, w, h, top, bottom) in COUNTDOWN.items():
        out.append(Picture.of(f"UI/countdown_{key}.png", word_picture(text, w, h, top, bottom), f'countdown "{text}"'))
    for key, (text, top, bottom) in RATINGS.items():
        out.append(Picture.of(f"UI/rating_{key}.png", word_picture(text, 440, 150, top, bottom), f'rating "{text}"'))
    for d in range(10):
        out.append(Picture.of(f"UI/combo/num{d}.png", digit(d), f"combo digit {d}"))
    return out


def panels() -> list[Picture]:
    return [
        Picture.of("UI/panel_pause.png", panel(600, 720, rgb("#3c9bff")), "pause panel, blue header band (110 px)"),
        Picture.of("UI/panel_revive.png", panel(600, 820, rgb("#3fd26b")), "revive offer panel, green header band"),
        Picture.of("UI/panel_gameover.png", panel(600, 720, rgb("#ff4d5e")), "game over panel, red header band"),
        Picture.of("UI/panel_result.png", panel(640, 980, GOLD, 130), "song result panel, gold header band (130 px)"),
        Picture.of("UI/popup.png", popup(), "popup card, light; 9-slice border 64 px on every side"),
        Picture.of("UI/toast.png", toast(), "toast pill, dark see-through; 9-slice border 48 px on every side"),
        Picture.of("UI/button.png", slice_button(rgb("#e6e6f2")),
                   "generic button, near-white to be tinted; 9-slice border 44 px left/right, 40 px top/bottom"),
        Picture.of("UI/button_primary.png", slice_button(rgb("#3fd26b")),
                   "generic green button; 9-slice border 44 px left/right, 40 px top/bottom"),
        Picture.of("UI/button_play.png", round_button(140, rgb("#3fd26b"), icon_play), "play button"),
        Picture.of("UI/button_resume.png", round_button(140, rgb("#3c9bff"), icon_play), "resume button"),
        Picture.of("UI/button_replay.png", round_button(140, rgb("#ff9a2e"), icon_replay), "replay button"),
        Picture.of("UI/button_home.png", round_button(140, rgb("#a058f0"), icon_home), "home button"),
        Picture.of("UI/button_next.png", round_button(140, rgb("#2bc6b0"), icon_next), "next button"),
        Picture.of("UI/button_close.png", round_button(96, rgb("#ff4d5e"), icon_close), "close button"),
        Picture.of("UI/icon_advert.png", advert_icon(), "advert icon (watch an advert for a reward)"),
        Picture.of("UI/star_filled.png", star(True), "result star, earned"),
        Picture.of("UI/star_empty.png", star(False), "result star, not earned"),
    ]


def screens(which: str) -> list[Picture]:
    if which == "loading_1":
        return [Picture.of("UI/loading_1.png", loading(1),
                           "loading picture: logo, Morvask and bf singing, flying arrows", indexed=False)]
    if which == "loading_2":
        return [Picture.of("UI/loading_2.png", loading(2),
                           "loading picture: logo, gf dancing on her speaker, Grelt, music notes", indexed=False)]
    return [Picture.of("UI/advert.png", advert(),
                       'the stand-in advert network\'s full-screen advert ("DEMO AD", a gem, "PLAY NOW")',
                       indexed=False)]
