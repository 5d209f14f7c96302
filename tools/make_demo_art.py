#!/usr/bin/env python3
"""Makes tapline's demo art: note skins, singer sprite sheets, stage backdrops, the HUD/panels and
the achievement icons.

Everything is drawn here, with nothing but the standard library (a small scanline rasteriser in
tools/demo_art/raster.py and a PNG writer on zlib), so the pictures under content/resources can
be rebuilt at any time and come out byte for byte the same:

    python3 tools/make_demo_art.py              # writes into content/resources, and ART.md there
    python3 tools/make_demo_art.py --out DIR    # writes into DIR (same layout) instead
    python3 tools/make_demo_art.py --check      # draws into a temporary folder and compares

It also writes content/resources/ART.md, the list of every file with its size and pivot, so the
list cannot drift from the pictures. Pictures are drawn in worker processes (--jobs, default up
to 6); each picture depends only on its own inputs, so the count of workers never changes a byte.
Under a minute on one core, about ten seconds on six.

What it owns, relative to the output folder: Notes/, Characters/, Stages/, UI/, achievements/ and
ART.md. Stale
.png/.xml files in those folders are removed; nothing else is touched.
"""

from __future__ import annotations

import argparse
import filecmp
import os
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from demo_art import badges, characters, guns, hop, lucky, notes, puzzle, shop, stages, ui  # noqa: E402
from demo_art.doc import art_md  # noqa: E402
from demo_art.output import Picture  # noqa: E402
from demo_art.raster import Canvas, ink_bounds  # noqa: E402
from demo_art import tutorial  # noqa: E402

OWNED = ("Notes", "Characters", "Stages", "UI", "achievements")
SINGER_IDS = ("bf", "Morvask", "Grelt", "gf")


# Job functions live at module level so worker processes can find them by name.

def job_skin_lane(skin: str, lane: int) -> list[Picture]:
    return notes.skin_lane(skin, lane)


def job_skin_miss(skin: str) -> list[Picture]:
    return notes.skin_miss(skin)


def job_frame(sid: str, anim: str, index: int) -> bytes:
    data = characters.frame_job(sid, anim, index)
    gf = sid == "gf"
    w, h = (characters.GF_W, characters.GF_H) if gf else (characters.CELL_W, characters.CELL_H)
    cv = Canvas(w, h)
    cv.buf = bytearray(data)
    box = ink_bounds(cv)
    if box is None or box[0] < 1 or box[1] < 1 or box[2] > w - 1 or box[3] > h - 1:
        raise RuntimeError(f"{sid} {anim} {index}: the drawing leaves its {w}x{h} frame ({box}); "
                         "grow the cell or tame the pose")
    return data


def job_sheet(sid: str, frames: list[bytes]) -> list[Picture]:
    return [characters.sheet(sid, frames)]


def job_icons(sid: str) -> list[Picture]:
    return characters.icons(sid)


def job_stage(name: str) -> list[Picture]:
    return stages.stage_pictures(name)


def job_hud() -> list[Picture]:
    return ui.hud()


def job_panels() -> list[Picture]:
    return ui.panels()


def job_puzzle() -> list[Picture]:
    return puzzle.pictures()


def job_lucky() -> list[Picture]:
    return lucky.pictures()


def job_guns() -> list[Picture]:
    return guns.pictures()


def job_screen(which: str) -> list[Picture]:
    return ui.screens(which)


def job_tutorial() -> list[Picture]:
    return tutorial.pictures()


def job_badges() -> list[Picture]:
    return badges.badges()


def job_shop() -> list[Picture]:
    return shop.pictures()


def job_hop() -> list[Picture]:
    return hop.pictures()


def draw_all(jobs: int) -> list[Picture]:
    plain = [(job_skin_lane, (skin, lane)) for skin in notes.SKINS for lane in range(4)]
    plain += [(job_skin_miss, (skin,)) for skin in notes.SKINS]
    plain += [(job_icons, (sid,)) for sid in SINGER_IDS]
    plain += [(job_stage, (name,)) for name in ("sunrise", "nightdrive")]
    plain += [(job_hud, ()), (job_panels, ()), (job_puzzle, ()), (job_badges, ()), (job_lucky, ())]
    plain += [(job_guns, ()), (job_shop, ()), (job_hop, ())]
    plain += [(job_screen, (which,)) for which in ("loading_1", "loading_2", "advert")]
    plain += [(job_tutorial, ())]
    frames = [(sid, anim, i) for sid in SINGER_IDS for anim, i in characters.frame_list(sid)]

    with ProcessPoolExecutor(max_workers=jobs) as pool:
        frame_futures = [pool.submit(job_frame, *f) for f in frames]
        plain_futures = [pool.submit(fn, *args) for fn, args in plain]
        by_singer: dict[str, list[bytes]] = {sid: [] for sid in SINGER_IDS}
        for (sid, _, _), fut in zip(frames, frame_futures):
            by_singer[sid].append(fut.result())
        sheet_futures = [pool.submit(job_sheet, sid, by_singer[sid]) for sid in SINGER_IDS]
        pictures: list[Picture] = []
        for fut in sheet_futures + plain_futures:
            pictures.extend(fut.result())
    return pictures


def atlas_xml(pic: Picture) -> str:
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             f'<TextureAtlas imagePath="{Path(pic.path).name}">']
    for f in pic.frames:
        lines.append(f'  <SubTexture name="{f.name}" x="{f.x}" y="{f.y}" width="{f.w}" height="{f.h}"/>')
    lines.append("</TextureAtlas>")
    return "\n".join(lines) + "\n"


def write(pictures: list[Picture], out: Path) -> None:
    produced = set()
    for pic in pictures:
        target = out / pic.path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(pic.data)
        produced.add(target.resolve())
        if pic.atlas:
            xml = out / pic.atlas
            xml.write_text(atlas_xml(pic), encoding="utf-8", newline="\n")
            produced.add(xml.resolve())
    (out / "ART.md").write_text(art_md(pictures), encoding="utf-8", newline="\n")
    for folder in OWNED:
        for stale in sorted((out / folder).rglob("*")):
            if stale.suffix in (".png", ".xml") and stale.resolve() not in produced:
                stale.unlink()


def compare(fresh: Path, committed: Path) -> list[str]:
    differ = []
    for path in sorted(fresh.rglob("*")):
        if path.is_file():
            rel = path.relative_to(fresh)
            other = committed / rel
            if not other.exists() or not filecmp.cmp(path, other, shallow=False):
                differ.append(str(rel))
    for folder in OWNED:
        for path in sorted((committed / folder).rglob("*")):
            if path.is_file() and path.suffix in (".png", ".xml") and not (fresh / path.relative_to(committed)).exists():
                differ.append(f"{path.relative_to(committed)} (not made any more)")
    return differ


def main() -> int:
    repo = Path(__file__).resolve().parent.parent
    resources = repo / "content" / "resources"
    parser = argparse.ArgumentParser(description="Makes tapline's demo art.")
    parser.add_argument("--out", type=Path, default=resources, help="output folder (default: content/resources)")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1), help="worker processes")
    parser.add_argument("--check", action="store_true",
                        help="draw into a temporary folder and report files that differ from --out")
    args = parser.parse_args()
    pictures = draw_all(max(1, args.jobs))
    if args.check:
        with tempfile.TemporaryDirectory() as tmp:
            write(pictures, Path(tmp))
            differ = compare(Path(tmp), args.out)
        for rel in differ:
            print(f"differs: {rel}")
        print(f"{len(pictures)} pictures drawn, {len(differ)} differ from {args.out}")
        return 1 if differ else 0
    write(pictures, args.out)
    total = sum(len(p.data) for p in pictures)
    print(f"{len(pictures)} pictures, {total / 1e6:.2f} MB, in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
