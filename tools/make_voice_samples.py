#!/usr/bin/env python3
"""Makes the character test's voice samples: one short sung syllable per lane for each demo
character that has voices, written as small 8-bit mono WAV files at 22050 Hz (a few KB each) to
content/resources/PianoSound/Voices/<character>-<lane>.wav. Also the character test's charts,
LevelCharacterTest/<song>[-easy|-hard].json: the songs' own charts (Level/), copied, so the
melody the player sings is the song's.

Each sample sings its character's base note unshifted; the character list (CharacterConfig.json)
gives that note as the lane's instrument offset, so the piano player pitches the sample from it.
The voices reuse the formant tables and the note shaper of make_demo_content.py, and the same
run gives the same bytes.

    python3 tools/make_voice_samples.py            # rewrites the files below
    python3 tools/make_voice_samples.py --out DIR  # writes them under DIR/PianoSound/Voices
"""
from __future__ import annotations

import argparse
import random
import shutil
import sys
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_demo_content import SR, low_pass, noise, tone, voice_table  # noqa: E402

OUT_RATE = 22050
SONGS = ["demo-sunrise"]  # the songs of CharacterConfig.json
SECONDS = 0.22  # sung part; the release adds a little

# character id, base note (the lanes' instrument offset in CharacterConfig.json), vowel per lane.
# Grelt has two voices only: its other lanes keep the instruments the piano player already has.
VOICES = [
    ("bf", 62, ["ah", "eh", "oh", "oo"]),
    ("Grelt", 55, ["oh", "ah"]),
    ("Morvask", 58, ["eh", "ah", "oo", "oh"]),
]


def syllable(midi: int, vowel: str, seed: str) -> list[float]:
    body = tone(voice_table(midi, vowel), 440.0 * 2.0 ** ((midi - 69) / 12.0), SECONDS, 0.012, 0.25, 0.6, 0.05,
                vibrato=0.004, glide=0.4)
    rng = random.Random(seed)
    breath = low_pass(noise(rng, int(0.02 * SR)), 0.35)  # a soft consonant at the onset
    for i, b in enumerate(breath):
        body[i] += b * 0.2 * (1 - i / len(breath))
    peak = max(abs(x) for x in body) or 1.0
    return [x * 0.8 / peak for x in body]


def write_wav8(path: Path, samples: list[float]) -> None:
    step = SR // OUT_RATE
    # Each output sample is the mean of the `step` it stands for (a plain low-pass before thinning).
    thinned = [sum(samples[i:i + step]) / step for i in range(0, len(samples) - step + 1, step)]
    data = bytes(max(0, min(255, int(round(128 + x * 127)))) for x in thinned)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(OUT_RATE)
        w.writeframes(data)


def main() -> int:
    repo = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description="Makes the character test's voice samples.")
    parser.add_argument("--out", type=Path, default=repo / "content" / "resources",
                        help="resources folder to write into (default: content/resources)")
    args = parser.parse_args()
    folder = args.out / "PianoSound" / "Voices"
    folder.mkdir(parents=True, exist_ok=True)
    for character, midi, vowels in VOICES:
        for lane, vowel in enumerate(vowels):
            path = folder / f"{character}-{lane}.wav"
            write_wav8(path, syllable(midi, vowel, f"{character}-{lane}"))
            print(f"{path.relative_to(args.out)}: {path.stat().st_size} bytes")
    charts = args.out / "LevelCharacterTest"
    charts.mkdir(parents=True, exist_ok=True)
    for song in SONGS:
        for suffix in ("-easy", "", "-hard"):
            source = repo / "content" / "resources" / "Level" / f"{song}{suffix}.json"
            shutil.copyfile(source, charts / source.name)
            print(f"LevelCharacterTest/{source.name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
