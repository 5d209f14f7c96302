"""What a drawing job hands back: encoded pictures with the facts ART.md lists about them."""

from __future__ import annotations

from dataclasses import dataclass, field

from . import png
from .raster import Canvas

CENTRE = "centre (0.5, 0.5)"


@dataclass
class Frame:
    name: str
    x: int
    y: int
    w: int
    h: int


@dataclass
class Picture:
    path: str  # under content/resources, with its extension
    width: int
    height: int
    data: bytes
    what: str
    pivot: str = CENTRE
    frames: list[Frame] = field(default_factory=list)  # atlas frames, when the picture is a sheet
    atlas: str = ""  # the atlas XML's path next to the sheet

    @staticmethod
    def of(path: str, canvas: Canvas, what: str, pivot: str = CENTRE, indexed: bool = True) -> "Picture":
        """Sprites are stored with a 256-colour palette (a third of the size, no visible loss on
        flat art); large smooth pictures keep full colour so their gradients do not band."""
        data = (png.encode_indexed if indexed else png.encode)(canvas.w, canvas.h, canvas.buf)
        return Picture(path, canvas.w, canvas.h, data, what, pivot)
