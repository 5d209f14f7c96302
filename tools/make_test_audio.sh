#!/usr/bin/env bash
# Makes the audio fixtures of the tests: a one-second mono clip at 44100 Hz, silent but for a short
# click that starts exactly at sample 22050, as a 16-bit WAV and as a LAME-encoded mp3. The mp3
# keeps LAME's encoder tag (its delay and padding), which is what lets the decoder trim the
# encoder's extra samples and give back exactly 44100 samples with the click where it was.
#
# Needs sox and lame (scripts/install-deps --tools). Run from anywhere; writes
# tests/fixtures/audio/click.wav and click.mp3.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/tests/fixtures/audio"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

rate=44100
# 3 ms of a 2 kHz square wave at 0.8: a click with a sharp, unambiguous onset.
sox -n -r $rate -c 1 -b 16 "$tmp/burst.wav" synth 0.003 square 2000 vol 0.8
# 22050 samples of silence before it, and enough after it for 44100 samples in all.
burst=$(soxi -s "$tmp/burst.wav")
sox "$tmp/burst.wav" "$tmp/click.wav" pad 22050s $((44100 - 22050 - burst))s
cp "$tmp/click.wav" "$out/click.wav"

# Tags kept: LAME writes its encoder tag by default (never pass -t); an ID3 title rides along.
lame --quiet -m m -b 128 --tt "tapline click fixture" "$tmp/click.wav" "$out/click.mp3"

echo "wrote $out/click.wav ($(soxi -s "$out/click.wav") samples) and $out/click.mp3"
