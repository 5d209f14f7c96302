"""PNG files from premultiplied RGBA canvases, written with zlib and struct only."""

from __future__ import annotations

import array
import math
import struct
import sys
import zlib
from collections import Counter


def _chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def straight_rgba(premultiplied: bytes | bytearray) -> bytearray:
    """Undoes premultiplication. Only pixels with partial alpha need dividing, so they are found
    with a translate over the alpha bytes and visited one by one."""
    out = bytearray(premultiplied)
    alpha = bytes(out[3::4])
    partial = alpha.translate(bytes(0 if a in (0, 255) else 1 for a in range(256)))
    at = partial.find(1)
    while at >= 0:
        a = alpha[at]
        i = at * 4
        half = a // 2
        out[i] = min(255, (out[i] * 255 + half) // a)
        out[i + 1] = min(255, (out[i + 1] * 255 + half) // a)
        out[i + 2] = min(255, (out[i + 2] * 255 + half) // a)
        at = partial.find(1, at + 1)
    # Fully transparent pixels carry no colour: zero them so equal pictures give equal bytes.
    zero = alpha.translate(bytes(1 if a == 0 else 0 for a in range(256)))
    at = zero.find(1)
    while at >= 0:
        end = zero.find(0, at)
        if end < 0:
            end = len(zero)
        out[at * 4:end * 4] = bytes((end - at) * 4)
        at = zero.find(1, end)
    return out


def encode(width: int, height: int, premultiplied: bytes | bytearray) -> bytes:
    """An RGBA PNG, or RGB when every pixel is opaque (8 bits a channel, zlib level 9).

    No row filters: on flat art with soft edges they cost more than they save (sub and up both
    grew a character sheet by a third), while repeated rows and runs of one colour deflate well
    as they are."""
    rgba = straight_rgba(premultiplied)
    opaque = rgba[3::4].count(255) == width * height
    if opaque:  # no alpha channel needed: RGB is a quarter smaller
        del rgba[3::4]
    stride = width * (3 if opaque else 4)
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += rgba[y * stride:(y + 1) * stride]
    header = struct.pack(">IIBBBBB", width, height, 8, 2 if opaque else 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _chunk(b"IEND", b""))


# ----------------------------------------------------------------------------- indexed colour

def _pixels(rgba: bytes | bytearray) -> array.array:
    """Pixels as 32-bit keys r | g << 8 | b << 16 | a << 24, the same on any byte order."""
    px = array.array("I")
    px.frombytes(bytes(rgba))
    if sys.byteorder == "big":
        px.byteswap()
    return px


def _channels(key: int) -> tuple[int, int, int, int]:
    return (key & 255, (key >> 8) & 255, (key >> 16) & 255, key >> 24)


def _median_cut(colours: list[tuple[int, int]], boxes: int) -> list[list[tuple[int, int]]]:
    """Splits (key, count) colours into boxes, always the box whose widest channel spans most
    (weighted by its pixel count), at its weighted median."""
    def spread(box: list[tuple[int, int]]) -> tuple[float, int]:
        best = (-1.0, 0)
        chans = [_channels(k) for k, _ in box]
        weight = sum(c for _, c in box)
        for ch in range(4):
            vals = [c[ch] for c in chans]
            span = max(vals) - min(vals)
            score = span * math.sqrt(weight)
            if span > 0 and score > best[0]:
                best = (score, ch)
        return best

    work = [(spread(colours), colours)]
    while len(work) < boxes:
        work.sort(key=lambda item: (-item[0][0], item[1][0][0]))
        (score, ch), box = work[0]
        if score <= 0:
            break
        box = sorted(box, key=lambda kc: (_channels(kc[0])[ch], kc[0]))
        total = sum(c for _, c in box)
        run = 0
        cut = 1
        for i, (_, c) in enumerate(box):
            run += c
            if run * 2 >= total:
                cut = min(max(1, i + 1), len(box) - 1)
                break
        first, second = box[:cut], box[cut:]
        work[0:1] = [(spread(first), first), (spread(second), second)]
    return [box for _, box in work]


def _mean(box: list[tuple[int, int]]) -> tuple[int, int, int, int]:
    total = sum(c for _, c in box)
    sums = [0, 0, 0, 0]
    for key, c in box:
        for ch, v in enumerate(_channels(key)):
            sums[ch] += v * c
    return tuple((s + total // 2) // total for s in sums)  # type: ignore[return-value]


def encode_indexed(width: int, height: int, premultiplied: bytes | bytearray, colours: int = 256,
                   exact: int = 96) -> bytes:
    """A palette PNG. The `exact` most used colours (flat fills) keep their value; the rest (soft
    edges, gradients) are grouped by median cut and take their group's mean."""
    rgba = straight_rgba(premultiplied)
    px = _pixels(rgba)
    counts = Counter(px)
    ranked = sorted(counts.items(), key=lambda kc: (-kc[1], kc[0]))
    if len(ranked) <= colours:
        entries = [_channels(k) for k, _ in ranked]
        index = {k: i for i, (k, _) in enumerate(ranked)}
    else:
        keep = ranked[:exact]
        rest = sorted(ranked[exact:])
        boxes = _median_cut(rest, colours - exact)
        entries = [_channels(k) for k, _ in keep]
        index = {k: i for i, (k, _) in enumerate(keep)}
        for box in boxes:
            slot = len(entries)
            entries.append(_mean(box))
            for k, _ in box:
                index[k] = slot
    indices = bytes(map(index.__getitem__, px))
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += indices[y * width:(y + 1) * width]
    plte = b"".join(bytes(e[:3]) for e in entries)
    alphas = bytes(e[3] for e in entries).rstrip(b"\xff")
    header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
    out = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"PLTE", plte)
    if alphas:
        out += _chunk(b"tRNS", alphas)
    return out + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")
