"""Colours shared by every picture, so notes, receptors, splashes and the HUD agree."""

from __future__ import annotations

from .raster import Color, desaturate, rgb

OUTLINE = rgb("#1d1433")  # the dark edge every piece of art carries
WHITE = rgb("#ffffff")
LANE_NAMES = ("left", "down", "up", "right")  # lane order 0..3

# Default skin: one bright colour a lane.
LANES: tuple[Color, ...] = (rgb("#b15cff"), rgb("#2fd0f5"), rgb("#45dd62"), rgb("#ff4d6a"))
LANE_HEX = ("#b15cff", "#2fd0f5", "#45dd62", "#ff4d6a")
# Neon skin: hotter colours that read as light on the dark plates.
NEON: tuple[Color, ...] = (rgb("#ff3cf0"), rgb("#3c9bff"), rgb("#b6ff3c"), rgb("#ff9a2e"))
NEON_HEX = ("#ff3cf0", "#3c9bff", "#b6ff3c", "#ff9a2e")


def opponent(c: Color) -> Color:
    """The opponent's duller version of a lane colour."""
    return desaturate(c, 0.6, 0.12)


PLAYER_BAR = rgb("#3fd26b")  # the player's side of the health bar
OPPONENT_BAR = rgb("#ff4d5e")  # the opponent's side
GOLD = rgb("#ffc629")
