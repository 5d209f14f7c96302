"""content/resources/ART.md, written from the pictures themselves so sizes and names stay true."""

from __future__ import annotations

from . import characters, notes, stages
from .output import Picture
from .palette import LANE_HEX, LANE_NAMES, NEON_HEX, OPPONENT_BAR, PLAYER_BAR

_ANIM_WHAT = {
    "Idle": "bob on the beat, loops",
    "Sing": "short sing, lane pose (0 left, 1 down, 2 up, 3 right); frame 0 the hit, frame 1 settling",
    "MissNote": "missed note: eyes squeezed shut, sweat, colours greyed",
    "SingLongStart": "held note, mouth wide, sound waves; loop the two frames while the note is held",
    "SingLongEnd": "end of a held note: happy eyes, sparkle then a music note; plays once",
    "DanceLeft": "one beat of dancing leaning left",
    "DanceRight": "one beat of dancing leaning right",
}


def _hex(c: tuple[int, int, int, int]) -> str:
    return "#%02x%02x%02x" % c[:3]


def _intro() -> str:
    return f"""# Demo art

Every picture in `Notes/`, `Characters/`, `Stages/` and `UI/` is drawn by
`tools/make_demo_art.py` (Python 3.11, standard library only). Do not edit them by hand: change
the tool and run it again. This file is written by the same run.

    python3 tools/make_demo_art.py            # rewrites the pictures and this file
    python3 tools/make_demo_art.py --out DIR  # writes a copy into DIR, e.g. to compare
    python3 tools/make_demo_art.py --check    # exits 1 when the committed files differ from a fresh run

A run takes about ten seconds on six cores (under a minute on one) and gives the same bytes every
time, whatever the number of worker processes.

## Conventions

- Sprites are made for 100 pixels per world unit (the engine's default): a 140 px note head is
  1.4 units, and lanes are 1.6 units apart. The screen pictures are the 720x1280 portrait
  reference screen.
- The pivot is the centre (0.5, 0.5) unless the file table says otherwise; pivots count from the
  bottom left as the engine's `Sprite` does, so (0.5, 0) is the middle of the bottom edge.
- Style: flat bright colours, top-lit, with a dark outline ({_hex((0x1d, 0x14, 0x33, 255))}) on everything.
- Sprites are 8-bit palette PNGs with alpha (flat art loses nothing visible at 256 colours);
  the full-screen pictures are full-colour RGB or RGBA. All of them load as RGBA through the
  engine's picture loader.
- Resource paths drop the extension: `Notes/default/note0` is `Notes/default/note0.png`.

## Lanes

Lane order is 0..3 = left, down, up, right everywhere (notes, receptors, splashes, sing poses).

| lane | direction | default skin | neon skin |
|---|---|---|---|
""" + "".join(f"| {i} | {LANE_NAMES[i]} | {LANE_HEX[i]} | {NEON_HEX[i]} |\n" for i in range(4)) + """
Opponent variants (`*_opponent.png`) are the same drawings in greyer, darker colours.
"""


def _notes() -> str:
    return f"""
## Note skins

`Notes/default/` (chunky outlined arrows) and `Notes/neon/` (glowing chevrons on dark plates)
hold the same file names, so a skin is switched by its folder alone. For lane L:

| file | what |
|---|---|
| `noteL.png`, `noteL_opponent.png` | note head, {notes.NOTE}x{notes.NOTE} |
| `holdL.png`, `holdL_opponent.png` | long-note body, {notes.HOLD_W}x{notes.HOLD_H}: every row is the same, so it tiles or stretches vertically |
| `holdendL.png`, `holdendL_opponent.png` | long-note tail cap, {notes.HOLD_W}x{notes.END_H}: rounded end up, its flat bottom edge meets the body (pivot bottom centre); flip it vertically for notes that rise |
| `receptorL_idle.png` | tap-area receptor at rest, {notes.RECEPTOR}x{notes.RECEPTOR} (the arrow is the note head's size; the margin leaves room for the glow) |
| `receptorL_pressed.png` | receptor while a finger is down: smaller, in the lane colour |
| `receptorL_glow.png` | receptor flash for a hit in time |
| `splashL_0.png` .. `splashL_{notes.SPLASH_FRAMES - 1}.png` | hit splash, {notes.SPLASH_FRAMES} frames of {notes.SPLASH}x{notes.SPLASH}, about 0.04 s each; the last frame is faint |
| `miss.png` | miss mark, an X, {notes.NOTE}x{notes.NOTE} |

Notes fall towards the tap line at the bottom, so a long note's body runs up from its head and
ends in the cap.
"""


def _characters(pictures: list[Picture]) -> str:
    anims = characters.singer_animations()
    rows = "".join(
        f"| `{name}` | {len(frames)} | `{name}_0000`" + (f" .. `{name}_{len(frames) - 1:04d}`" if len(frames) > 1 else "")
        + f" | {_ANIM_WHAT[name.rstrip('0123456789')]} |\n" for name, frames in anims)
    singers = "".join(
        f"| `{s.id}` | {s.looks} | {'left' if s.faces < 0 else 'right'} | {s.health_colour} |\n"
        for s in characters.SINGERS.values())
    return f"""
## Characters

Each character has a folder `Characters/<id>/` with a sprite sheet `<id>.png`, its atlas
`<id>.xml` (the common TextureAtlas format: one `<SubTexture name x y width height/>` per frame,
no trimming, no rotation) and three health-bar icons of {characters.ICON}x{characters.ICON}: `icon.png` (normal),
`icon_losing.png` and `icon_winning.png`.

| id | looks | faces | health-bar colour |
|---|---|---|---|
{singers}
Frames are named `<animation>_<four-digit index>` (split at the last `_`); every frame is a whole
cell, cells lie {characters.PAD} px apart and no two frames share a position. Singer cells are
{characters.CELL_W}x{characters.CELL_H} with the feet at ({characters.CELL_W // 2}, {characters.FOOT_Y}) from the cell's top left; `gf`'s
cells are {characters.GF_W}x{characters.GF_H} with her feet (on top of her speaker) at ({characters.GF_W // 2}, {characters.GF_FOOT_Y}). So frames drawn
around their centre never jump. Directions are the screen's: `Sing0` leans to the screen's left
whichever way the singer faces; a mirrored singer swaps lanes 0 and 3 as the game does.

Singers `bf`, `Morvask` and `Grelt` have these animations:

| animation | frames | names | what |
|---|---|---|---|
{rows}
`gf` has `DanceLeft` and `DanceRight`, 6 frames each (`DanceLeft_0000` .. `DanceLeft_0005`): one
beat each, a squash on the beat then a lean; alternate them beat by beat.

The `MissNote` frames are already greyed; the game's miss tint multiplies on top of them.
The health bar's own fills are {_hex(PLAYER_BAR)} for the player and {_hex(OPPONENT_BAR)} for the opponent.
"""


def _stages() -> str:
    return f"""
## Stages

`Stages/sunrise/` (for "Sunrise Run") and `Stages/nightdrive/` (for "Night Drive") each hold
`background.png` ({stages.W}x{stages.H}, opaque, the floor in its lower third) and `foreground.png`
({stages.W}x{stages.STRIP_H}, see-through at the top), drawn in front of the singers along the bottom
of the screen (pivot bottom centre).
"""


def _ui() -> str:
    return """
## HUD and panels

`UI/` holds the in-song HUD (health and time bars, the countdown, ratings, combo digits in
`UI/combo/`, the pause button) and the panels and buttons of the menus. Panels are see-through
and have a coloured header band where the title text goes; the text itself is drawn by the engine.
The 9-slice borders are listed in the file table; give them to `Sprite::Create` as the border.

`UI/puzzle/` holds the word puzzle of story stages: its panel, the answer slot, the slot's cover,
the letter tile and one image per letter in `letters/` (`A_0.png` .. `Y_0.png` for the letters of
the stroke alphabet, `1QUESTION_0.png` for the question mark); the puzzle finds a letter's images
by the start of their names. `UI/dialogue_box.png` is the story dialogue box.

`UI/lucky/` holds the lucky star that drops during a song and the lucky-star boost item (unlit
until tapped, lit while active) with the hand that points at it; `UI/boost/` one icon per boost
button; `UI/reward/` one badge per kind of week-event reward.
"""


def _badges() -> str:
    return """
## Achievement icons

`achievements/` holds round badges with a white symbol, one per authored achievement of
`achievements/AchievementCollection.json` (the data names them by path) and
`achievements/unlock_mode_icon` for the built-in mode unlocks.
"""


def _table(pictures: list[Picture]) -> str:
    lines = ["", "## Files", "", "| file | size | pivot | what |", "|---|---|---|---|"]
    for pic in sorted(pictures, key=lambda p: p.path):
        lines.append(f"| `{pic.path}` | {pic.width}x{pic.height} | {pic.pivot} | {pic.what} |")
        if pic.atlas:
            frames = ", ".join(sorted({f.name.rsplit('_', 1)[0] for f in pic.frames},
                                      key=lambda n: [f.name.rsplit('_', 1)[0] for f in pic.frames].index(n)))
            lines.append(f"| `{pic.atlas}` | {len(pic.frames)} frames | | atlas of `{pic.path}`: {frames} |")
    total = sum(len(p.data) for p in pictures)
    lines += ["", f"{len(pictures)} pictures, {total / 1e6:.2f} MB in all.", ""]
    return "\n".join(lines)


def art_md(pictures: list[Picture]) -> str:
    return _intro() + _notes() + _characters(pictures) + _stages() + _ui() + _badges() + _table(pictures)
