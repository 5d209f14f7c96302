"""Story-stage art: the word puzzle's panel, answer slots, covers, letter tiles and letter images,
and the story dialogue box. Letters are drawn for every glyph of the stroke alphabet; the puzzle's
word lists use only those letters.
"""

from __future__ import annotations

from .font import GLYPHS
from .output import Picture
from .palette import OUTLINE, WHITE
from .raster import Canvas, Rect, rgb, vgrad, with_alpha
from .ui import panel, sticker_word

LETTER_W, LETTER_H = 84, 104
SLOT_W, SLOT_H = 92, 112
TILE = 100
LETTERS = [ch for ch in GLYPHS if "A" <= ch <= "Z"]


def letter(ch: str) -> Canvas:
    cv = Canvas(LETTER_W, LETTER_H)
    sticker_word(cv, ch, LETTER_W / 2, LETTER_H / 2, LETTER_W + 30, LETTER_H + 24, rgb("#fff27a"), rgb("#ff9a1f"),
                 slant=0.0, weight=1.6)
    return cv


def slot() -> Canvas:
    cv = Canvas(SLOT_W, SLOT_H)
    box = Rect(4, 4, SLOT_W - 4, SLOT_H - 4, 16)
    cv.fill(box, OUTLINE)
    cv.fill(box.grown(-5), vgrad(9, SLOT_H - 9, rgb("#3a2f7a"), rgb("#241c52")))
    cv.fill(Rect(14, SLOT_H - 22, SLOT_W - 14, SLOT_H - 14, 4), with_alpha(WHITE, 90))
    return cv


def cover() -> Canvas:
    cv = Canvas(SLOT_W, SLOT_H)
    box = Rect(4, 4, SLOT_W - 4, SLOT_H - 4, 16)
    cv.fill(box, OUTLINE)
    cv.fill(box.grown(-5), vgrad(9, SLOT_H - 9, rgb("#8a7cff"), rgb("#5a48d8")))
    sticker_word(cv, "?", SLOT_W / 2, SLOT_H / 2, SLOT_W, SLOT_H - 10, rgb("#ffffff"), rgb("#d8d0ff"), slant=0.0,
                 weight=1.4)
    return cv


def tile() -> Canvas:
    cv = Canvas(TILE, TILE)
    box = Rect(4, 4, TILE - 4, TILE - 4, 22)
    cv.fill(box, OUTLINE)
    cv.fill(box.grown(-5), vgrad(9, TILE - 9, rgb("#fff6e0"), rgb("#ffd08a")))
    cv.fill(Rect(16, 14, TILE - 16, 26, 6), with_alpha(WHITE, 150))
    return cv


def dialogue_box() -> Canvas:
    return panel(680, 300, rgb("#ff7eb6"), 56)


def pictures() -> list[Picture]:
    out = [
        Picture.of("UI/puzzle/panel.png", panel(660, 560, rgb("#ffb03c"), 90),
                   "word puzzle panel, orange header band (90 px) for the countdown"),
        Picture.of("UI/puzzle/slot.png", slot(), f"word puzzle answer slot, {SLOT_W}x{SLOT_H}"),
        Picture.of("UI/puzzle/cover.png", cover(), "word puzzle slot cover, a question mark over the hidden letter"),
        Picture.of("UI/puzzle/tile.png", tile(), "word puzzle letter tile; the engine writes the letter on it"),
        Picture.of("UI/puzzle/letters/1QUESTION_0.png", letter("?"), "word puzzle letter image: question mark"),
        Picture.of("UI/dialogue_box.png", dialogue_box(), "story dialogue box, pink header band (56 px) for the name"),
    ]
    for ch in LETTERS:
        out.append(Picture.of(f"UI/puzzle/letters/{ch}_0.png", letter(ch), f"word puzzle letter image: {ch}"))
    return out
