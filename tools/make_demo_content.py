#!/usr/bin/env python3
"""Makes tapline's demo content: the demo songs, a tutorial song, their charts and the effect sounds.

Everything is synthesised here from nothing but this script, so the files under
content/resources can be rebuilt at any time and come out the same:

    python3 tools/make_demo_content.py            # writes into content/resources
    python3 tools/make_demo_content.py --out DIR  # writes into DIR (same layout) instead
    python3 tools/make_demo_content.py --songs demo-lanterns  # only these songs' tracks

Needs Python 3.11 (standard library only) and the `lame` and `sox` commands
(`scripts/install-deps --tools` installs them). A run takes about two minutes.

What it writes, relative to the output folder:

    MusicData/<id>_Inst.mp3, MusicData/<id>_Voices.mp3   instrumental and vocals of each song
    Level/<id>-easy.json, Level/<id>.json, Level/<id>-hard.json   charts of the demo songs
    packs/<pack>/<id>...                                 charts and tracks of a song served from an asset pack
    Level/tutorial.json                                  the tutorial chart (own track "tutorial")
    Audio/<name>.wav                                     effect sounds (16-bit PCM, 44.1 kHz, mono)
    PianoSound/<name>.wav, PianoSound/PianoMixer.mixer.json   the piano player's instruments and mixer

Timing contract between the audio and the charts: beat k of a song sounds at
LEAD_IN + k * 60 / bpm seconds of the decoded track (the first beat at LEAD_IN), and every chart
time is a music time in those same seconds. The mp3 files keep LAME's Xing/LAME header, which
records the encoder delay and padding; a gapless decoder (libmpg123, `lame --decode`) gives back
exactly the synthesised samples. The script decodes every track again and refuses to finish when
the length or the first onset moved.
"""

from __future__ import annotations

import argparse
import array
import json
import math
import random
import shutil
import subprocess
import sys
import tempfile
import wave
from dataclasses import dataclass, field
from pathlib import Path

SR = 44100
LEAD_IN = 0.5  # seconds of silence before the first beat of every song

# The match's own numbers the charts are made to suit.
BASE_BOX_SPEED = 6.25  # world units per second at speed offset 0
BOX_SIZE = 1.6  # world length of one touch unit
LONG_NOTE_SIZE = 2.8  # a note at least this long is a hold
OPPONENT_NOTE_MIN_GAP = 0.5  # an opponent note this soon after the player's last note is hidden
SAME_LANE_MIN_GAP = 0.01
STAGE_MIN_TIME_BETWEEN_NOTES = {"easy": 0.2, "normal": -1.0, "hard": -1.0}  # a stage's defaults
TIMING_OFFSET = 0.05 + 0.175  # music time past a note's start at which it crosses the tap line
DIFFICULTY_NUMBER = {"easy": 0, "normal": 1, "hard": 2}

# The chart loader expands these by blind text replacement, in this order.
SHORT_FORMS = [
    ("a1", "singer"), ("b1", "start_time"), ("c1", "min_length"), ("d1", "max_length"),
    ("e1", "num_note"), ("f1", "mustHitSection"), ("g1", "track_1"), ("h1", "note_id"),
    ("i1", "sub_size_y"), ("k1", "size_y"), ("l1", "extra_notes"), ("n1", "length"),
    ("o1", "notes"), ("p1", "num"), ("q1", "note_tag"),
]
SHORT_OF = {long: short for short, long in SHORT_FORMS}


# --------------------------------------------------------------------------------------------
# Song plans


@dataclass
class VocalNote:
    beat: float  # from the first beat of the song
    beats: float  # sung length
    midi: int
    player: bool  # the player's side sings it (else the opponent)
    hold: bool | None = None  # hand-written charts say which notes are holds


@dataclass
class SongPlan:
    id: str
    name: str
    singer: str
    bpm: int
    style: str  # "sunrise", "nightdrive" or "tutorial": the arrangement
    chords: list[list[int]]  # one chord per bar, repeated
    intro_bars: int
    outro_bars: int
    blocks: list[str] = field(default_factory=list)  # two-bar phrases: "O" opponent, "P" player
    segments: list[tuple[str, int]] = field(default_factory=list)  # (name, blocks) chart segments
    vowels: tuple[str, str] = ("oo", "ah")  # opponent's and player's voice
    bitrate_inst: int = 96
    bitrate_voices: int = 64
    seed: int = 1
    vocals: list[VocalNote] = field(default_factory=list)
    pack: str = ""  # asset pack (named by the song's week id) that carries the song instead of the build

    def folder(self, out: Path, kind: str) -> Path:
        """Where the song's files of one kind ("Level" or "MusicData") go: a packed song keeps
        its charts and tracks together in its pack folder."""
        return out / "packs" / self.pack if self.pack else out / kind

    @property
    def beat_seconds(self) -> float:
        return 60.0 / self.bpm

    def time_of(self, beat: float) -> float:
        return LEAD_IN + beat * self.beat_seconds

    @property
    def total_bars(self) -> int:
        return self.intro_bars + 2 * len(self.blocks) + self.outro_bars

    @property
    def length_seconds(self) -> float:
        # The last chord rings for the final bar; a little silence closes the file.
        return self.time_of(self.total_bars * 4) + 0.6

    def chord_of_bar(self, bar: int) -> list[int]:
        # The progression starts with the first phrase; the intro plays its last chords.
        if bar >= self.total_bars - 1:
            return self.chords[0]
        return self.chords[(bar - self.intro_bars) % len(self.chords)]


def triad(root: int, minor: bool = False) -> list[int]:
    return [root, root + (3 if minor else 4), root + 7]


SUNRISE_PATTERNS = [  # (start, length) in eighths within a two-bar phrase; all end by eighth 12
    [(0, 2), (2, 2), (4, 2), (6, 2), (8, 4)],
    [(0, 1), (1, 1), (2, 2), (4, 1), (5, 1), (6, 2), (8, 4)],
    [(0, 3), (3, 1), (4, 2), (6, 1), (7, 1), (8, 4)],
    [(0, 2), (2, 1), (3, 1), (4, 2), (6, 2), (8, 2), (10, 2)],
    [(1, 1), (2, 2), (4, 1), (5, 1), (6, 2), (8, 4)],
]
NIGHTDRIVE_PATTERNS = [
    [(0, 2), (2, 2), (4, 1), (5, 1), (6, 2), (8, 4)],
    [(0, 1), (1, 1), (2, 1), (3, 1), (4, 2), (6, 2), (8, 4)],
    [(0, 2), (2, 1), (3, 1), (4, 1), (5, 1), (6, 1), (7, 1), (8, 4)],
    [(0, 3), (3, 1), (4, 2), (6, 2), (8, 2), (10, 2)],
    [(0, 1), (1, 1), (2, 2), (4, 1), (5, 1), (6, 1), (7, 1), (8, 4)],
]


def compose(plan: SongPlan, scale: list[int], low: int, high: int, patterns: list) -> None:
    """Fills plan.vocals: the opponent sings a phrase, the player sings it back.

    Every second answer keeps the rhythm but changes its second half, so the player does not
    only copy."""
    rng = random.Random(plan.seed)
    pool = [m for m in range(low, high + 1) if m % 12 in scale]
    pitch = pool[len(pool) // 2]
    call: list[tuple[int, int, int]] = []
    for index, owner in enumerate(plan.blocks):
        first_bar = plan.intro_bars + 2 * index
        if owner == "O" or not call:
            pattern = patterns[rng.randrange(len(patterns))]
            call = []
            for start, length in pattern:
                pitch = _next_pitch(rng, pool, pitch, plan.chord_of_bar(first_bar + start // 8), start)
                call.append((start, length, pitch))
            phrase = call
        else:
            phrase = list(call)
            if index % 4 == 3:  # a changed answer
                pitch = phrase[len(phrase) // 2 - 1][2]
                for i in range(len(phrase) // 2, len(phrase)):
                    start, length, _ = phrase[i]
                    pitch = _next_pitch(rng, pool, pitch, plan.chord_of_bar(first_bar + start // 8), start)
                    phrase[i] = (start, length, pitch)
        for start, length, midi in phrase:
            plan.vocals.append(VocalNote(first_bar * 4 + start / 2, length / 2, midi, owner == "P"))


def _next_pitch(rng: random.Random, pool: list[int], pitch: int, chord: list[int], start8: int) -> int:
    i = min(range(len(pool)), key=lambda j: abs(pool[j] - pitch))
    step = rng.choices([-2, -1, 0, 1, 2], weights=[2, 4, 1, 4, 2])[0]
    i += step
    if i < 0 or i >= len(pool):
        i -= 2 * step
    i = max(0, min(len(pool) - 1, i))
    if start8 % 4 == 0:  # strong beats land on a chord tone
        tones = {c % 12 for c in chord}
        near = [j for j in range(len(pool)) if pool[j] % 12 in tones]
        i = min(near, key=lambda j: (abs(j - i), j))
    return pool[i]


# Answers that push against the beat, for the quicker songs.
OFFBEAT_PATTERNS = [
    [(0, 2), (3, 1), (4, 2), (6, 2), (8, 4)],
    [(0, 1), (2, 1), (3, 2), (5, 1), (6, 2), (8, 4)],
    [(1, 2), (3, 1), (4, 1), (5, 1), (6, 2), (8, 2), (10, 2)],
    [(0, 3), (3, 3), (6, 2), (8, 4)],
]
# Long, singing lines for the slow songs.
BALLAD_PATTERNS = [
    [(0, 4), (4, 2), (6, 2), (8, 4)],
    [(0, 2), (2, 2), (4, 4), (8, 4)],
    [(0, 3), (3, 1), (4, 4), (8, 2), (10, 2)],
]

TUTORIAL_LANE_PITCH = [60, 64, 67, 72]  # the tutorial sings C E G C, one pitch per lane


def make_plans() -> list[SongPlan]:
    sunrise = SongPlan(
        id="demo-sunrise", name="Sunrise Run", singer="Tapline Demo Band", bpm=100, style="sunrise",
        chords=[triad(50), triad(57), triad(59, True), triad(55)],  # D A Bm G
        intro_bars=2, outro_bars=2, blocks=list("OPOPOPOP"),
        segments=[("verse", 4), ("chorus", 4)], vowels=("oo", "ah"), seed=2024)
    compose(sunrise, [2, 4, 6, 7, 9, 11, 1], 62, 76, SUNRISE_PATTERNS)

    night = SongPlan(
        id="demo-nightdrive", name="Night Drive", singer="Tapline Demo Band", bpm=140, style="nightdrive",
        chords=[triad(45, True), triad(41), triad(48), triad(43)],  # Am F C G
        intro_bars=2, outro_bars=2, blocks=list("OPOPOPOPOPOPOP"),
        segments=[("verse", 4), ("chorus", 4), ("bridge", 2), ("finale", 4)], vowels=("oh", "eh"), seed=77)
    compose(night, [9, 11, 0, 2, 4, 5, 7], 57, 72, NIGHTDRIVE_PATTERNS)

    tutorial = SongPlan(
        id="tutorial", name="Tutorial", singer="Tapline Demo Band", bpm=80, style="tutorial",
        chords=[triad(48), triad(53), triad(55), triad(48)],  # C F G C
        intro_bars=1, outro_bars=1, blocks=list("POPOP"),
        segments=[("lesson", 5)], vowels=("oo", "ah"), bitrate_inst=80, bitrate_voices=64, seed=5)
    # Written out by hand: slow taps through the four lanes, an opponent phrase, a hold, and so on.
    tut = [  # (beat, beats, lane, player, hold)
        (4, 2, 0, True, False), (6, 2, 1, True, False), (8, 2, 2, True, False), (10, 2, 3, True, False),
        (12, 1, 3, False, False), (13, 1, 2, False, False), (14, 1, 1, False, False), (15, 1, 0, False, False),
        (16, 2, 1, False, True),
        (20, 2, 1, True, False), (22, 2, 2, True, False), (24, 2, 0, True, True),
        (28, 1, 0, False, False), (29, 1, 1, False, False), (30, 1, 2, False, False), (31, 2, 3, False, True),
        (36, 1, 3, True, False), (37, 1, 2, True, False), (38, 1, 1, True, False), (39, 1, 0, True, False),
        (40, 2, 2, True, True),
    ]
    tutorial.vocals = [VocalNote(b, n, TUTORIAL_LANE_PITCH[lane], p, h) for b, n, lane, p, h in tut]
    return [sunrise, night, tutorial] + make_week_plans()


MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]


def key_of(tonic: int, mode: list[int]) -> list[int]:
    return [(tonic + step) % 12 for step in mode]


def make_week_plans() -> list[SongPlan]:
    """The songs of the later weeks: shorter and at a lower bitrate than the first two, each in a
    key, tempo and rhythm of its own, from a slow ballad to a 180 bpm sprint."""
    def plan(id_, name, bpm, style, chords, blocks, segments, vowels, seed, pack=""):
        return SongPlan(id=id_, name=name, singer="Tapline Demo Band", bpm=bpm, style=style, chords=chords,
                        intro_bars=2, outro_bars=2, blocks=list(blocks), segments=segments, vowels=vowels,
                        bitrate_inst=64, bitrate_voices=56, seed=seed, pack=pack)

    lanterns = plan("demo-lanterns", "Paper Lanterns", 90, "sunrise",
                    [triad(53), triad(48), triad(50, True), triad(46)],  # F C Dm Bb
                    "OPOPOP", [("verse", 2), ("chorus", 4)], ("oo", "ah"), 13)
    compose(lanterns, key_of(5, MAJOR), 60, 74, BALLAD_PATTERNS)

    tideline = plan("demo-tideline", "Tideline", 115, "nightdrive",
                    [triad(52, True), triad(48), triad(43), triad(50)],  # Em C G D
                    "OPOPOPOP", [("verse", 4), ("chorus", 4)], ("oh", "ah"), 23)
    compose(tideline, key_of(4, MINOR), 59, 74, SUNRISE_PATTERNS)

    neon = plan("demo-neonrain", "Neon Rain", 128, "nightdrive",
                [triad(43, True), triad(39), triad(46), triad(41)],  # Gm Eb Bb F
                "OPOPOPOP", [("verse", 4), ("chorus", 4)], ("eh", "oh"), 31)
    compose(neon, key_of(7, MINOR), 55, 70, NIGHTDRIVE_PATTERNS)

    copper = plan("demo-copperhill", "Copper Hill", 155, "sunrise",
                  [triad(45), triad(52), triad(54, True), triad(50)],  # A E F#m D
                  "OPOPOPOPOP", [("verse", 4), ("chorus", 4), ("tag", 2)], ("ah", "oo"), 47)
    compose(copper, key_of(9, MAJOR), 61, 76, OFFBEAT_PATTERNS)

    skyline = plan("demo-skyline", "Skyline Sprint", 168, "nightdrive",
                   [triad(47, True), triad(43), triad(50), triad(45)],  # Bm G D A
                   "OPOPOPOPOP", [("verse", 4), ("chorus", 4), ("finale", 2)], ("oh", "eh"), 59)
    compose(skyline, key_of(11, MINOR), 59, 74, OFFBEAT_PATTERNS)

    afterglow = plan("demo-afterglow", "Afterglow", 180, "sunrise",
                     [triad(48), triad(55), triad(57, True), triad(53)],  # C G Am F
                     "OPOPOPOPOPOP", [("verse", 4), ("chorus", 4), ("finale", 4)], ("ah", "eh"), 67,
                     pack="week-summit")
    compose(afterglow, key_of(0, MAJOR), 60, 76, NIGHTDRIVE_PATTERNS)
    return [lanterns, tideline, neon, copper, skyline, afterglow]


# --------------------------------------------------------------------------------------------
# Charts


@dataclass
class Note:
    time: float  # music seconds, rounded as written
    lane: int
    length: float  # 0 for a tap
    player: bool
    midi: int

    @property
    def end(self) -> float:
        return self.time + self.length


@dataclass
class Rules:
    """How a difficulty turns the sung notes into chart notes."""
    name: str
    beats_only: bool  # keep only notes that start on a beat
    min_start_gap: float  # seconds between two kept notes of one side
    min_start_beats: float  # and beats between them
    same_lane_gap: float  # seconds between two starts in one lane
    hold_gap: float  # a hold ends this long before the side's next note
    min_hold: float  # shorter holds become taps
    chords: bool
    fills: bool  # extra taps between the sung notes
    speed_offset: float


RULES = {
    "easy": Rules("easy", True, 0.55, 2, 0.9, 0.35, 0.65, False, False, -0.5),
    "normal": Rules("normal", False, 0.2, 0, 0.4, 0.12, 0.62, False, False, 0.0),
    "hard": Rules("hard", False, 0.1, 0, 0.28, 0.12, 0.62, True, True, 0.5),
}
TUTORIAL_SPEED_OFFSET = -0.5


def round_time(t: float) -> float:
    return round(t, 4)


def make_chart_notes(plan: SongPlan, rules: Rules) -> list[Note]:
    beat_s = plan.beat_seconds
    notes: list[Note] = []
    for side in (False, True):
        sung = [v for v in plan.vocals if v.player == side]
        kept: list[VocalNote] = []
        for v in sung:
            if rules.beats_only and abs(v.beat - round(v.beat)) > 1e-9:
                continue
            if kept and (plan.time_of(v.beat) - plan.time_of(kept[-1].beat) < rules.min_start_gap - 1e-9
                         or v.beat - kept[-1].beat < rules.min_start_beats - 1e-9):
                continue
            kept.append(v)
        last_in_lane = [-10.0] * 4
        end_in_lane = [-10.0] * 4
        wanted = _phrase_lanes(plan, sung, kept)
        for i, v in enumerate(kept):
            t = round_time(plan.time_of(v.beat))
            nxt = plan.time_of(kept[i + 1].beat) if i + 1 < len(kept) else t + 10
            length = min(v.beats * beat_s - 0.1, nxt - t - rules.hold_gap)
            length = round_time(length) if length >= rules.min_hold else 0.0
            lane = _free_lane(wanted[i], t, last_in_lane, end_in_lane, rules)
            if lane is None:  # every lane is busy: the least recently used one serves
                lane = min(range(4), key=lambda l: last_in_lane[l])
            notes.append(Note(t, lane, length, side, v.midi))
            last_in_lane[lane] = t
            end_in_lane[lane] = t + length
            # A chord under a hold longer than a second would lose its second note to the spawner's
            # player-gap test, so long holds stay single.
            if rules.chords and length <= 0.9 and (i == 0 or length > 0 or _phrase_start(kept, i)):
                other = _free_lane((lane + 2) % 4, t, last_in_lane, end_in_lane, rules)
                if other is not None:
                    notes.append(Note(t, other, length, side, v.midi + 7))
                    last_in_lane[other] = t
                    end_in_lane[other] = t + length
            if rules.fills and length == 0 and v.beats >= 1 and i + 1 < len(kept):
                tf = round_time(plan.time_of(v.beat + 0.5))
                if nxt - tf >= rules.min_start_gap - 1e-9:
                    step = 1 if (kept[i + 1].midi >= v.midi) else -1
                    fill = _free_lane((lane + step) % 4, tf, last_in_lane, end_in_lane, rules)
                    if fill is not None:
                        notes.append(Note(tf, fill, 0.0, side, v.midi))
                        last_in_lane[fill] = tf
                        end_in_lane[fill] = tf
    notes.sort(key=lambda n: (n.time, not n.player, n.lane))
    return notes


def _phrase_start(kept: list[VocalNote], i: int) -> bool:
    return i > 0 and kept[i].beat - (kept[i - 1].beat + kept[i - 1].beats) >= 1.5


def _phrase_lanes(plan: SongPlan, sung: list[VocalNote], kept: list[VocalNote]) -> list[int]:
    """The lane each note would like: within a phrase the lowest pitch goes left, the highest
    right, the others spread between, and a repeated pitch keeps its lane, so the chart follows
    the tune."""
    phrases: dict[int, list[int]] = {}
    for v in sung:
        phrases.setdefault(int((v.beat / 4 - plan.intro_bars) // 2), []).append(v.midi)
    lanes = []
    for v in kept:
        pitches = sorted(set(phrases[int((v.beat / 4 - plan.intro_bars) // 2)]))
        if len(pitches) == 1:
            lanes.append(1)
        else:
            lanes.append(round(pitches.index(v.midi) * 3 / (len(pitches) - 1)))
    return lanes


def _free_lane(want: int, t: float, last: list[float], end: list[float], rules: Rules) -> int | None:
    """The lane nearest to the wanted one whose last note is far enough behind, or none."""
    for l in sorted(range(4), key=lambda l: (abs(l - want), l)):
        if t - last[l] >= rules.same_lane_gap and t - end[l] >= 0.15:
            return l
    return None


def check_chart(plan: SongPlan, notes: list[Note], difficulties: list[str]) -> None:
    """Plays the chart through the spawner's rules: no player note may be dropped, every opponent
    note must be shown, holds must be holds, and the song must go on past the last note."""
    for difficulty in difficulties:
        min_between = STAGE_MIN_TIME_BETWEEN_NOTES[difficulty]
        lane_time = [-10.0] * 4
        lane_len = [0.0] * 4
        lane_start = [None] * 4
        last_end = -10.0
        for n in notes:
            if not n.player:
                if n.time - last_end <= OPPONENT_NOTE_MIN_GAP:
                    raise SystemExit(f"{plan.id} ({difficulty}): opponent note at {n.time} would be hidden")
                continue
            l = n.lane
            dropped = (n.time - lane_time[l] <= SAME_LANE_MIN_GAP
                       or n.end < lane_time[l] + lane_len[l]
                       or n.time - last_end < min_between
                       or lane_start[l] == n.time)
            if dropped:
                raise SystemExit(f"{plan.id} ({difficulty}): player note at {n.time} lane {l} would be dropped")
            last_end = n.end
            lane_time[l], lane_len[l], lane_start[l] = n.time, n.length, n.time
    for n in notes:
        if 0 < n.length * (BASE_BOX_SPEED - 0.5) < LONG_NOTE_SIZE:
            raise SystemExit(f"{plan.id}: hold at {n.time} is too short to be drawn as one")
    last = max(n.end for n in notes)
    if last + TIMING_OFFSET > plan.length_seconds - 2.5:
        raise SystemExit(f"{plan.id}: the last note ends too close to the end of the song")
    for side in (False, True):
        lanes = {n.lane for n in notes if n.player == side}
        if lanes != {0, 1, 2, 3}:
            raise SystemExit(f"{plan.id}: the {'player' if side else 'opponent'} does not use every lane")


def best_score(notes: list[Note], difficulty: str, speed_offset: float) -> int:
    """Points of a run with every player note PERFECT."""
    d = DIFFICULTY_NUMBER.get(difficulty, 0)
    speed = BASE_BOX_SPEED + speed_offset
    score = 0
    combo = 0
    for n in notes:
        if not n.player:
            continue
        combo += 1
        bonus = combo + 2
        size = max(n.length * speed, BOX_SIZE)
        if size >= LONG_NOTE_SIZE:
            score += math.ceil(size / BOX_SIZE) + bonus + d
        else:
            score += bonus + d + 1
    return score


def chart_document(plan: SongPlan, notes: list[Note], difficulty: str, speed_offset: float) -> dict:
    rows: dict[float, list[Note]] = {}
    for n in notes:
        rows.setdefault(n.time, []).append(n)
    ordered = [rows[t] for t in sorted(rows)]
    # Each chart segment covers a run of two-bar blocks.
    bounds = []
    block = 0
    for name, count in plan.segments:
        start_beat = (plan.intro_bars + 2 * block) * 4
        block += count
        end_beat = (plan.intro_bars + 2 * block) * 4
        start = plan.time_of(start_beat)
        if not bounds:  # the first note may round to just before the first beat
            start = min(start, round_time(start))
        bounds.append((name, start, plan.time_of(end_beat)))
    segments = []
    for name, start, end in bounds:
        seg_rows = [r for r in ordered if start - 1e-6 <= r[0].time < end - 1e-6]
        if not seg_rows:
            continue
        segments.append({
            "segment_name": name,
            "start_time": int(round(start * 1000)),
            "end_time": int(round(end * 1000)),
            "speed": 1.0,
            "offset_time": 0,
            "notes": [[section(n) for n in row] for row in seg_rows],
        })
    if sum(len(s["notes"]) for s in segments) != len(ordered):
        raise SystemExit(f"{plan.id}: some rows fall outside every segment")
    top = best_score(notes, difficulty, speed_offset)
    return {
        "songName": plan.name,
        "singer": plan.singer,
        "bpm": plan.bpm,
        "speed_offset": float(speed_offset),
        "min_length": 0,
        "max_length": math.ceil(max(n.length for n in notes)),
        "num_note": len(notes),
        "score_star_1": top * 35 // 100,
        "score_star_2": top * 65 // 100,
        "score_star_3": top * 90 // 100,
        "track_1": segments,
    }


def section(n: Note) -> dict:
    size = round_time(max(n.length * BASE_BOX_SPEED, BOX_SIZE))
    return {
        "num": 1,
        "note_id": n.lane,
        "mustHitSection": n.player,
        "note_tag": "",
        "length": float(n.length),
        "size_y": size,
        "start_time": n.time,
        "midi": n.midi,
        "notes": [{"note_id": n.lane, "start_time": n.time, "vol": 1.0, "length": float(n.length),
                   "sub_size_y": 0.0}],
        "extra_notes": [],
    }


# --------------------------------------------------------------------------------------------
# Chart writer: raw UTF-8, plain decimals, one row per line, optional short keys


def format_number(x) -> str:
    if isinstance(x, bool):
        return "true" if x else "false"
    if isinstance(x, int):
        return str(x)
    if not math.isfinite(x):
        raise ValueError("charts hold finite numbers only")
    text = f"{x:.4f}".rstrip("0")
    if text.endswith("."):
        text += "0"
    return "0.0" if text == "-0.0" else text


def write_value(v, short: set[str]) -> str:
    if isinstance(v, dict):
        return "{" + ",".join(f"{write_key(k, short)}:{write_value(x, short)}" for k, x in v.items()) + "}"
    if isinstance(v, list):
        return "[" + ",".join(write_value(x, short) for x in v) + "]"
    if isinstance(v, str):
        return json.dumps(v, ensure_ascii=False)
    if v is None:
        return "null"
    return format_number(v)


def write_key(k: str, short: set[str]) -> str:
    return json.dumps(SHORT_OF[k] if k in short and k in SHORT_OF else k, ensure_ascii=False)


def chart_text(doc: dict, short: set[str]) -> str:
    lines = ["{"]
    items = list(doc.items())
    for i, (k, v) in enumerate(items):
        comma = "," if i + 1 < len(items) else ""
        if k != "track_1":
            lines.append(f"{write_key(k, short)}:{write_value(v, short)}{comma}")
            continue
        lines.append(f"{write_key(k, short)}:[")
        for si, seg in enumerate(v):
            head = {key: x for key, x in seg.items() if key != "notes"}
            head_text = write_value(head, short)[:-1]
            lines.append(head_text + f",{write_key('notes', short)}:[")
            for ri, row in enumerate(seg["notes"]):
                lines.append(write_value(row, short) + ("," if ri + 1 < len(seg["notes"]) else ""))
            lines.append("]}" + ("," if si + 1 < len(v) else ""))
        lines.append("]" + comma)
    lines.append("}")
    return "\n".join(lines) + "\n"


def expand_short_forms(text: str) -> str:
    for short, long in SHORT_FORMS:
        text = text.replace(short, long)
    return text


def checked_chart_text(doc: dict, short: set[str]) -> str:
    long_text = chart_text(doc, set())
    for token, _ in SHORT_FORMS:
        if token in long_text:  # the loader's blind replacement would change a name or value
            raise SystemExit(f"chart text holds {token!r}, which the loader would expand")
    text = chart_text(doc, short)
    if json.loads(expand_short_forms(text)) != json.loads(long_text):
        raise SystemExit("a chart with short keys does not expand to the same chart")
    if "e+" in text or "e-" in text or "NaN" in text or "Infinity" in text:
        raise SystemExit("chart numbers must be plain decimals")
    return text


# --------------------------------------------------------------------------------------------
# Synthesis


def freq(midi: float) -> float:
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


TABLE = 2048
_tables: dict = {}


def wavetable(key, harmonics) -> list[float]:
    if key in _tables:
        return _tables[key]
    tab = [0.0] * TABLE
    for k, a in harmonics:
        w = 2 * math.pi * k / TABLE
        for i in range(TABLE):
            tab[i] += a * math.sin(w * i)
    peak = max(abs(x) for x in tab) or 1.0
    tab = [x / peak for x in tab]
    tab.append(tab[0])
    _tables[key] = tab
    return tab


def saw_table(f0: float, bright: float, key) -> list[float]:
    top = int(min(40, 9000 / f0))
    harmonics = [(k, (1.0 / k) * math.exp(-k * (1 - bright) * 0.35)) for k in range(1, top + 1)]
    return wavetable(("saw", key), harmonics)


VOWELS = {  # formant frequency, width, gain
    "ah": [(760, 130, 1.0), (1250, 150, 0.6), (2650, 250, 0.25)],
    "oo": [(330, 90, 1.0), (850, 120, 0.45), (2300, 250, 0.12)],
    "oh": [(520, 110, 1.0), (900, 130, 0.55), (2450, 250, 0.15)],
    "eh": [(560, 110, 1.0), (1800, 160, 0.5), (2550, 250, 0.25)],
}


def voice_table(midi: int, vowel: str) -> list[float]:
    f0 = freq(midi)
    harmonics = []
    k = 1
    while k * f0 < 6000 and k <= 40:
        f = k * f0
        g = sum(a * math.exp(-((f - fc) / bw) ** 2) for fc, bw, a in VOWELS[vowel]) + 0.03
        harmonics.append((k, g / k ** 0.4))
        k += 1
    return wavetable(("voice", midi, vowel), harmonics)


def tone(table: list[float], f0: float, seconds: float, attack: float, decay: float, sustain: float,
         release: float, vibrato: float = 0.0, glide: float = 0.0) -> list[float]:
    """One note read from a wavetable: linear attack, exponential fall to the sustain level, a
    linear release after `seconds`; optional vibrato (depth as a frequency ratio) and a glide up
    into the pitch (semitones below at the onset)."""
    n_on = int(seconds * SR)
    n = n_on + int(release * SR)
    out = [0.0] * n
    base = f0 * TABLE / SR
    inc = base
    phase = 0.0
    a_n = max(1, int(attack * SR))
    r_n = max(1, n - n_on)
    fall = math.exp(-1.0 / (decay * SR)) if decay > 0 else 0.0
    level = 0.0
    excess = 1.0 - sustain
    for i in range(n):
        if i & 63 == 0:
            t = i / SR
            ratio = 1.0
            if glide and t < 0.06:
                ratio *= 2.0 ** (-glide * (1 - t / 0.06) / 12.0)
            if vibrato and t > 0.18:
                ratio *= 1.0 + vibrato * min(1.0, (t - 0.18) * 4) * math.sin(2 * math.pi * 5.4 * t)
            inc = base * ratio
        if i < a_n:
            env = i / a_n
        else:
            excess *= fall
            env = sustain + excess
        if i >= n_on:
            if i == n_on:
                level = env
            env = level * (1 - (i - n_on) / r_n)
        phase += inc
        if phase >= TABLE:
            phase -= TABLE
        j = int(phase)
        out[i] = (table[j] + (table[j + 1] - table[j]) * (phase - j)) * env
    return out


class Mix:
    def __init__(self, seconds: float):
        self.buf = [0.0] * int(round(seconds * SR))

    def add(self, samples: list[float], at_seconds: float, gain: float = 1.0) -> None:
        s = int(round(at_seconds * SR))
        e = min(len(self.buf), s + len(samples))
        if s >= e:
            return
        self.buf[s:e] = [a + b * gain for a, b in zip(self.buf[s:e], samples)]


def noise(rng: random.Random, n: int) -> list[float]:
    return [rng.random() * 2 - 1 for _ in range(n)]


def high_pass(x: list[float], k: float) -> list[float]:
    out = [0.0] * len(x)
    prev_in = prev_out = 0.0
    for i, v in enumerate(x):
        prev_out = k * (prev_out + v - prev_in)
        prev_in = v
        out[i] = prev_out
    return out


def low_pass(x: list[float], k: float) -> list[float]:
    out = [0.0] * len(x)
    y = 0.0
    for i, v in enumerate(x):
        y += k * (v - y)
        out[i] = y
    return out


def kick() -> list[float]:
    n = int(0.4 * SR)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / SR
        phase += 2 * math.pi * (48 + 115 * math.exp(-t * 28)) / SR
        out[i] = math.sin(phase) * math.exp(-t * 7.5) * min(1.0, i / 20)
    return out


def snare(rng: random.Random, clap: bool) -> list[float]:
    n = int(0.3 * SR)
    body = high_pass(noise(rng, n), 0.7)
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        env = math.exp(-t * (18 if clap else 24))
        if clap:  # three quick smacks before the tail
            env *= 1.0 if t > 0.02 else (0.6 + 0.4 * math.cos(2 * math.pi * t / 0.0075))
        out[i] = body[i] * env * 0.8 + math.sin(2 * math.pi * 190 * t) * math.exp(-t * 35) * 0.45
    return out


def hat(rng: random.Random, open_: bool) -> list[float]:
    n = int((0.25 if open_ else 0.06) * SR)
    body = high_pass(high_pass(noise(rng, n), 0.45), 0.45)
    rate = 14 if open_ else 75
    return [body[i] * math.exp(-i / SR * rate) for i in range(n)]


def crash(rng: random.Random) -> list[float]:
    n = int(1.6 * SR)
    body = high_pass(noise(rng, n), 0.55)
    return [body[i] * math.exp(-i / SR * 2.6) for i in range(n)]


def fade_tail(buf: list[float], start_seconds: float) -> None:
    s = int(start_seconds * SR)
    n = len(buf) - s
    for i in range(max(0, n)):
        buf[s + i] *= 1 - i / n


def render_instrumental(plan: SongPlan) -> list[float]:
    rng = random.Random(plan.seed * 7 + 1)
    mix = Mix(plan.length_seconds)
    beat = plan.beat_seconds
    bar = 4 * beat
    k, sn, hc, ho, cr = kick(), snare(rng, plan.style == "nightdrive"), hat(rng, False), hat(rng, True), crash(rng)
    last_bar = plan.total_bars - 1
    chord_cache: dict = {}
    bass_cache: dict = {}
    for b in range(plan.total_bars):
        t0 = plan.time_of(b * 4)
        chord = plan.chord_of_bar(b)
        first_block = b == plan.intro_bars
        if b == last_bar:  # the final hit rings out
            mix.add(k, t0, 0.9)
            mix.add(cr, t0, 0.22)
            mix.add(_pad(plan, chord, bar * 0.9, chord_cache), t0, 1.0)
            mix.add(_bass_note(plan, chord[0], bar * 0.8), t0, 0.5)
            continue
        for q in range(4):  # four on the floor, backbeat on 2 and 4
            tq = t0 + q * beat
            mix.add(k, tq, 0.9)
            if q in (1, 3) and (b > 0 or plan.style == "tutorial"):
                mix.add(sn, tq, 0.42)
        eighths = 8
        for e in range(eighths):
            te = t0 + e * beat / 2
            if plan.style == "nightdrive" and b >= 1:
                mix.add(hc, te, 0.16)
                mix.add(hc, te + beat / 4, 0.08)
            elif e % 2 == 1 and plan.style != "tutorial":
                mix.add(ho, te, 0.1)
            else:
                mix.add(hc, te, 0.14)
        if b == plan.intro_bars - 1 and plan.style != "tutorial":  # a little roll into the first phrase
            for s in range(4):
                mix.add(sn, t0 + 3 * beat + s * beat / 4, 0.16 + 0.06 * s)
        if first_block or (b - plan.intro_bars) % 8 == 0 and b > plan.intro_bars:
            mix.add(cr, t0, 0.16)
        if b == 0 and plan.style != "tutorial":
            continue  # the first bar is drums only: a count-in
        mix.add(_pad(plan, chord, bar, chord_cache), t0, 1.0)
        mix.add(_bass_bar(plan, chord[0], bass_cache), t0, 1.0)
        if plan.style == "nightdrive":
            stab = _stab(plan, chord, chord_cache)
            for q in range(4):
                mix.add(stab, t0 + q * beat + beat / 2, 1.0)
    fade_tail(mix.buf, plan.time_of(last_bar * 4) + bar * 0.6)
    return mix.buf


def _pad(plan: SongPlan, chord: list[int], seconds: float, cache: dict) -> list[float]:
    key = ("pad", tuple(chord), round(seconds, 3))
    if key not in cache:
        voices = [m + 12 for m in chord] + [chord[0] + 24]
        out: list[float] = []
        level = 0.055 if plan.style == "nightdrive" else 0.075
        for m in voices:
            t = tone(saw_table(freq(m), 0.35, ("pad", m)), freq(m) * (1.0015 if m % 2 else 0.9985),
                     seconds, 0.09, 0.8, 0.7, 0.25)
            out = t if not out else [a + b for a, b in zip(out, t)] + out[len(t):]
        cache[key] = [x * level for x in out]
    return cache[key]


def _stab(plan: SongPlan, chord: list[int], cache: dict) -> list[float]:
    key = ("stab", tuple(chord))
    if key not in cache:
        out: list[float] = []
        for m in [c + 24 for c in chord]:
            t = tone(saw_table(freq(m), 0.8, ("stab", m)), freq(m), plan.beat_seconds * 0.3, 0.003, 0.08, 0.2, 0.05)
            out = t if not out else [a + b for a, b in zip(out, t)]
        cache[key] = [x * 0.06 for x in out]
    return cache[key]


def _bass_note(plan: SongPlan, midi: int, seconds: float) -> list[float]:
    return tone(saw_table(freq(midi), 0.25, ("bass", midi)), freq(midi), seconds, 0.004, 0.35, 0.55, 0.04)


def _bass_bar(plan: SongPlan, root: int, cache: dict) -> list[float]:
    if root in cache:
        return cache[root]
    beat = plan.beat_seconds
    mix = Mix(4 * beat + 0.1)
    if plan.style == "nightdrive":  # driving eighths, octave up on the off-beats
        for e in range(8):
            m = root - 12 + (12 if e % 2 else 0)
            mix.add(_bass_note(plan, m, beat * 0.42), e * beat / 2, 0.3)
    else:
        steps = [(0, root - 12, 0.9), (1, root - 5, 0.9), (2, root - 12, 0.9), (3, root, 0.45), (3.5, root - 5, 0.45)]
        for pos, m, length in steps:
            mix.add(_bass_note(plan, m, beat * length), pos * beat, 0.34)
    cache[root] = mix.buf
    return mix.buf


def render_vocals(plan: SongPlan) -> list[float]:
    mix = Mix(plan.length_seconds)
    rng = random.Random(plan.seed * 13 + 5)
    for v in plan.vocals:
        vowel = plan.vowels[1] if v.player else plan.vowels[0]
        seconds = v.beats * plan.beat_seconds - 0.03
        body = tone(voice_table(v.midi, vowel), freq(v.midi), seconds, 0.018, 0.5, 0.78, 0.07,
                    vibrato=0.006, glide=0.6)
        breath = low_pass(noise(rng, int(0.025 * SR)), 0.35)  # a soft consonant at each syllable
        for i, b in enumerate(breath):
            body[i] += b * 0.25 * (1 - i / len(breath))
        mix.add(body, plan.time_of(v.beat), 0.52 if v.player else 0.48)
    return mix.buf


# --------------------------------------------------------------------------------------------
# Files and tools


def write_wav(path: Path, samples: list[float], gain: float = 1.0) -> None:
    data = array.array("h", (max(-32767, min(32767, int(round(x * gain * 32767)))) for x in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


def read_wav(path: Path) -> list[float]:
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2 or w.getframerate() != SR:
            raise SystemExit(f"{path}: expected 16-bit audio at {SR} Hz")
        channels = w.getnchannels()
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return [data[i] / 32767 for i in range(0, len(data), channels)]


def run(cmd: list[str]) -> str:
    result = subprocess.run(cmd, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"{' '.join(cmd)} failed:\n{result.stderr}")
    return result.stderr


def add_reverb(src: Path, dst: Path) -> None:
    # Reverb adds no delay to the dry sound, so the vocal onsets stay on the chart's times. No
    # dither (-D): it is random, and the files must come out the same on every run.
    err = run(["sox", "-D", str(src), "-b", "16", str(dst), "reverb", "45", "55", "60", "100", "0", "-5"])
    if "clip" in err:
        raise SystemExit(f"sox clipped the vocals of {src.name}: {err}")


def encode(src: Path, dst: Path, kbps: int) -> None:
    # Plain lame writes its Xing/LAME header (encoder delay and padding): gapless decoding needs it.
    run(["lame", "--quiet", "--noreplaygain", "-q", "2", "-m", "m", "-b", str(kbps), "--resample", "44.1",
         str(src), str(dst)])


def first_onset(samples: list[float], threshold: float) -> int:
    for i, x in enumerate(samples):
        if abs(x) >= threshold:
            return i
    return -1


def verify_mp3(mp3: Path, wav: Path, expected_onset: float, work: Path) -> None:
    """Decodes the mp3 the gapless way and compares it with what was encoded."""
    decoded = work / (mp3.stem + "-decoded.wav")
    run(["lame", "--quiet", "--decode", str(mp3), str(decoded)])
    a, b = read_wav(wav), read_wav(decoded)
    if len(a) != len(b):
        raise SystemExit(f"{mp3.name}: decodes to {len(b)} samples, {len(a)} were encoded (LAME header lost?)")
    threshold = 0.15 * max(abs(x) for x in a[: int((expected_onset + 0.1) * SR)])
    want = expected_onset * SR
    onsets = []
    for name, s in (("source", a), ("decoded", b)):
        got = first_onset(s, threshold)
        onsets.append(got)
        if abs(got - want) > 0.005 * SR:
            raise SystemExit(f"{mp3.name}: {name} onset at {got / SR:.4f} s, expected {expected_onset:.4f} s")
    if abs(onsets[0] - onsets[1]) > 0.003 * SR:
        raise SystemExit(f"{mp3.name}: decoding moved the first onset by {onsets[1] - onsets[0]} samples")


def peak(*tracks: list[float]) -> float:
    return max(abs(sum(v)) for v in zip(*tracks))


def make_song_audio(plan: SongPlan, out: Path, work: Path) -> None:
    inst = render_instrumental(plan)
    voices = render_vocals(plan)
    gain = 0.85 / peak(inst, voices)
    inst_wav, dry_wav, voices_wav = work / f"{plan.id}_Inst.wav", work / f"{plan.id}_dry.wav", work / f"{plan.id}_Voices.wav"
    write_wav(inst_wav, inst, gain)
    write_wav(dry_wav, voices, gain * 0.8)
    add_reverb(dry_wav, voices_wav)
    music = plan.folder(out, "MusicData")
    music.mkdir(parents=True, exist_ok=True)
    encode(inst_wav, music / f"{plan.id}_Inst.mp3", plan.bitrate_inst)
    encode(voices_wav, music / f"{plan.id}_Voices.mp3", plan.bitrate_voices)
    verify_mp3(music / f"{plan.id}_Inst.mp3", inst_wav, plan.time_of(0), work)
    verify_mp3(music / f"{plan.id}_Voices.mp3", voices_wav, plan.time_of(plan.vocals[0].beat), work)


def make_charts(plan: SongPlan, out: Path) -> None:
    level = plan.folder(out, "Level")
    level.mkdir(parents=True, exist_ok=True)
    if plan.style == "tutorial":
        notes = []
        for v in plan.vocals:
            t = round_time(plan.time_of(v.beat))
            length = round_time(v.beats * plan.beat_seconds - 0.1) if v.hold else 0.0
            notes.append(Note(t, TUTORIAL_LANE_PITCH.index(v.midi), length, v.player, v.midi))
        # The tutorial is played at whatever difficulty is chosen, and stands in for missing charts.
        check_chart(plan, notes, ["easy", "normal", "hard"])
        doc = chart_document(plan, notes, "normal", TUTORIAL_SPEED_OFFSET)
        (level / "tutorial.json").write_text(checked_chart_text(doc, set()), encoding="utf-8")
        return
    counts = []
    for difficulty, suffix, short in (("easy", "-easy", {"start_time", "notes", "length", "note_id"}),
                                       ("normal", "", set()),
                                       ("hard", "-hard", set(SHORT_OF))):
        rules = RULES[difficulty]
        notes = make_chart_notes(plan, rules)
        check_chart(plan, notes, [difficulty])
        counts.append(len(notes))
        doc = chart_document(plan, notes, difficulty, rules.speed_offset)
        (level / f"{plan.id}{suffix}.json").write_text(checked_chart_text(doc, short), encoding="utf-8")
    if not counts[0] < counts[1] < counts[2]:
        raise SystemExit(f"{plan.id}: harder charts must hold more notes ({counts})")
    print(f"  {plan.id}: {counts[0]} / {counts[1]} / {counts[2]} notes")


# --------------------------------------------------------------------------------------------
# Effect sounds


def sfx_blip(f0: float, seconds: float, square: float = 0.3, sweep: float = 0.0, level: float = 0.7) -> list[float]:
    n = int(seconds * SR)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / SR
        f = f0 * (1 + sweep * t / seconds)
        phase += 2 * math.pi * f / SR
        s = math.sin(phase)
        s = (1 - square) * s + square * (1 if s >= 0 else -1) * 0.6
        env = min(1.0, i / 60) * math.exp(-t * 5 / seconds)
        out[i] = s * env * level
    return out


def sfx_join(*parts: tuple[float, list[float]]) -> list[float]:
    length = max(int(at * SR) + len(p) for at, p in parts)
    mix = Mix(length / SR + 0.01)
    for at, p in parts:
        mix.add(p, at)
    return mix.buf[:length]


def sfx_crowd(rng: random.Random, seconds: float = 2.2) -> list[float]:
    """A small crowd cheering: a swell of band-limited noise (the roar) under a scatter of short
    rising whoops and claps, fading out."""
    n = int(seconds * SR)
    roar = low_pass(high_pass(noise(rng, n), 0.35), 0.25)
    out = []
    for i, x in enumerate(roar):
        t = i / SR
        swell = min(1.0, t / 0.25) * (1.0 if t < seconds * 0.45 else math.exp(-(t - seconds * 0.45) * 2.2))
        out.append(x * 0.9 * swell)
    mix = Mix(seconds + 0.5)
    mix.add(out, 0.0)
    for _ in range(9):
        at = rng.uniform(0.05, seconds * 0.6)
        mix.add(sfx_blip(rng.uniform(520, 900), rng.uniform(0.18, 0.32), 0.1, sweep=rng.uniform(0.3, 0.7),
                         level=0.16), at)
    for _ in range(26):
        at = rng.uniform(0.0, seconds * 0.7)
        clap = high_pass(noise(rng, int(0.02 * SR)), 0.6)
        mix.add([c * math.exp(-j / SR * 220) * 0.35 for j, c in enumerate(clap)], at)
    return mix.buf[:n]


def make_effects(out: Path) -> list[str]:
    rng = random.Random(99)
    audio = out / "Audio"
    sounds: dict[str, list[float]] = {}
    # Countdown: four rising blips, then a brighter "go".
    for i, f in enumerate([523.25, 587.33, 659.26, 783.99]):
        sounds[f"intro{i + 1}"] = sfx_blip(f, 0.16, 0.25)
    sounds["intro5"] = sfx_join((0, sfx_blip(1046.5, 0.45, 0.3, level=0.5)), (0, sfx_blip(1567.98, 0.45, 0.2, level=0.3)))
    sounds["confirmMenu"] = sfx_join((0, sfx_blip(880, 0.09, 0.2, level=0.55)), (0.07, sfx_blip(1318.5, 0.2, 0.2, level=0.55)))
    sounds["gameOverEnd"] = sfx_join((0, sfx_blip(392, 0.3, 0.4, level=0.5)), (0.22, sfx_blip(311.1, 0.3, 0.4, level=0.5)),
                                     (0.44, sfx_blip(261.6, 0.7, 0.4, sweep=-0.15, level=0.55)))
    click = high_pass(noise(rng, int(0.03 * SR)), 0.5)
    sounds["clickText"] = [x * math.exp(-i / SR * 160) * 0.8 for i, x in enumerate(click)]
    thud = sfx_blip(110, 0.22, 0.6, sweep=-0.5, level=0.85)
    buzz = low_pass(noise(rng, len(thud)), 0.2)
    sounds["missnote1"] = [a + b * 0.5 * math.exp(-i / SR * 18) for i, (a, b) in enumerate(zip(thud, buzz))]
    sounds["pixelText"] = sfx_blip(740, 0.06, 0.9, level=0.35)  # the dialogue's typing blip
    # Button sounds: a plain tick, a rising pair that confirms, a falling pair that backs out.
    sounds["se_bt"] = sfx_blip(1200, 0.05, 0.5, level=0.45)
    sounds["se_bt_ok"] = sfx_join((0, sfx_blip(988, 0.06, 0.3, level=0.5)), (0.05, sfx_blip(1480, 0.12, 0.3, level=0.5)))
    sounds["se_bt_cancel"] = sfx_join((0, sfx_blip(660, 0.07, 0.4, level=0.5)),
                                      (0.06, sfx_blip(440, 0.14, 0.4, sweep=-0.2, level=0.5)))
    sounds["cheeringppl"] = sfx_crowd(rng)  # the two-player result's winner
    # The shooting mode's shot: a short crack of noise over a falling thump (its own seed, so the
    # sounds above stay as they were).
    shot_rng = random.Random(7)
    crack = high_pass(noise(shot_rng, int(0.12 * SR)), 0.3)
    kick = sfx_blip(160, 0.12, 0.5, sweep=-0.6, level=0.6)
    sounds["gunShot"] = [0.7 * c * math.exp(-i / SR * 40) + k for i, (c, k) in enumerate(zip(crack, kick))]
    for name, samples in sounds.items():
        write_wav(audio / f"{name}.wav", samples)
    return sorted(sounds)


# Instruments of the piano player: each sounds its note unshifted and is pitched by the player.
# Instrument1 is the fallback sample; lane<i> is lane i's instrument at its default offset.
PIANO_INSTRUMENTS = [  # name, note, harmonics (number, level), decay seconds
    ("Instrument1", 60, [(1, 1.0), (2, 0.45), (3, 0.2), (4, 0.1), (6, 0.04)], 0.5),
    ("lane0", 48, [(1, 1.0), (2, 0.5), (3, 0.3), (5, 0.1)], 0.45),
    ("lane1", 50, [(1, 1.0), (3, 0.33), (5, 0.2), (7, 0.14)], 0.35),
    ("lane2", 52, [(1, 1.0), (2, 0.25), (4, 0.12)], 0.6),
    ("lane3", 54, [(1, 0.8), (2, 0.6), (3, 0.45), (4, 0.3), (5, 0.2)], 0.3),
]


def make_piano(out: Path) -> list[str]:
    folder = out / "PianoSound"
    folder.mkdir(parents=True, exist_ok=True)
    for name, note, harmonics, decay in PIANO_INSTRUMENTS:
        table = wavetable(("piano", name), harmonics)
        samples = tone(table, freq(note), 0.6, 0.004, decay, 0.0, 0.15)
        write_wav(folder / f"{name}.wav", [x * 0.6 for x in samples])
    mixer = {"groups": [{"name": "Master"}, {"name": "Piano", "parent": "Master", "volume": -3}]}
    (folder / "PianoMixer.mixer.json").write_text(json.dumps(mixer, indent=2) + "\n")
    return [name for name, *_ in PIANO_INSTRUMENTS]


# --------------------------------------------------------------------------------------------


def main() -> int:
    repo = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description="Makes tapline's demo songs, charts and effect sounds.")
    parser.add_argument("--out", type=Path, default=repo / "content" / "resources",
                        help="resources folder to write into (default: content/resources)")
    parser.add_argument("--charts-only", action="store_true", help="write the charts and nothing else")
    parser.add_argument("--songs", nargs="+", metavar="ID",
                        help="make the tracks of these songs only (every chart and effect is still written)")
    args = parser.parse_args()
    for tool in ("lame", "sox"):
        if not args.charts_only and shutil.which(tool) is None:
            print(f"{tool} is missing: run scripts/install-deps --tools", file=sys.stderr)
            return 1
    out: Path = args.out
    for folder in ("Level", "MusicData", "Audio"):
        (out / folder).mkdir(parents=True, exist_ok=True)
    plans = make_plans()
    print("charts")
    for plan in plans:
        make_charts(plan, out)
    if args.charts_only:
        return 0
    with tempfile.TemporaryDirectory(prefix="tapline-content-") as tmp:
        for plan in plans:
            if args.songs and plan.id not in args.songs:
                continue
            print(f"audio {plan.id} ({plan.length_seconds:.1f} s)")
            make_song_audio(plan, out, Path(tmp))
    print("effects:", ", ".join(make_effects(out)))
    print("piano:", ", ".join(make_piano(out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
