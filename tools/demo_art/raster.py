"""A small scanline rasteriser for flat vector art.

Shapes answer, for a horizontal line at height y, the sorted disjoint x intervals they cover.
The canvas samples SUB lines per pixel row and turns the intervals into runs of equal coverage:
only the pixels that hold an interval end are blended one by one, the runs between them are
filled with slice assignment (opaque) or a byte translate per channel (translucent), so the cost
follows the outline of a shape rather than its area.

Pixels are kept premultiplied, which makes "source over" linear in the destination: one 256-entry
table per channel blends a whole run. Coordinates are pixels, y downwards; a pixel (x, y) covers
[x, x+1) x [y, y+1).
"""

from __future__ import annotations

import math
from typing import Callable, Sequence

SUB = 4  # sample lines per pixel row

Interval = tuple[float, float]
Point = tuple[float, float]


# ----------------------------------------------------------------------------- interval lists

def merge(intervals: list[Interval]) -> list[Interval]:
    if len(intervals) < 2:
        return intervals
    intervals.sort()
    out = [intervals[0]]
    for a, b in intervals[1:]:
        la, lb = out[-1]
        if a <= lb:
            if b > lb:
                out[-1] = (la, b)
        else:
            out.append((a, b))
    return out


def intersect(p: list[Interval], q: list[Interval]) -> list[Interval]:
    out = []
    i = j = 0
    while i < len(p) and j < len(q):
        a = max(p[i][0], q[j][0])
        b = min(p[i][1], q[j][1])
        if a < b:
            out.append((a, b))
        if p[i][1] < q[j][1]:
            i += 1
        else:
            j += 1
    return out


def subtract(p: list[Interval], q: list[Interval]) -> list[Interval]:
    if not q:
        return p
    out = []
    for a, b in p:
        cur = a
        for c, d in q:
            if d <= cur or c >= b:
                continue
            if c > cur:
                out.append((cur, c))
            cur = max(cur, d)
            if cur >= b:
                break
        if cur < b:
            out.append((cur, b))
    return out


# ----------------------------------------------------------------------------- shapes

class Shape:
    y0: float
    y1: float
    x0: float
    x1: float

    def spans(self, y: float) -> list[Interval]:
        raise NotImplementedError

    def grown(self, d: float) -> "Shape":
        """The shape pushed outwards by d pixels (inwards for negative d)."""
        raise NotImplementedError

    def __or__(self, other: "Shape") -> "Shape":
        return Union([self, other])

    def __sub__(self, other: "Shape") -> "Shape":
        return Difference(self, other)

    def __and__(self, other: "Shape") -> "Shape":
        return Intersection(self, other)


class Ellipse(Shape):
    """An ellipse of semi-axes rx, ry, turned by ang radians (counted from +x towards +y)."""

    def __init__(self, cx: float, cy: float, rx: float, ry: float, ang: float = 0.0):
        self.cx, self.cy, self.rx, self.ry, self.ang = cx, cy, max(rx, 0.0), max(ry, 0.0), ang
        c, s = math.cos(ang), math.sin(ang)
        ia = 1.0 / (self.rx * self.rx) if self.rx > 0 else 0.0
        ib = 1.0 / (self.ry * self.ry) if self.ry > 0 else 0.0
        # Inside when A dx^2 + B dx dy + C dy^2 <= 1.
        self._a = c * c * ia + s * s * ib
        self._b = 2 * c * s * (ia - ib)
        self._c = s * s * ia + c * c * ib
        ex = math.sqrt((self.rx * c) ** 2 + (self.ry * s) ** 2)
        ey = math.sqrt((self.rx * s) ** 2 + (self.ry * c) ** 2)
        self.x0, self.x1, self.y0, self.y1 = cx - ex, cx + ex, cy - ey, cy + ey
        self._empty = self.rx <= 0 or self.ry <= 0

    def spans(self, y):
        if self._empty or y <= self.y0 or y >= self.y1:
            return []
        dy = y - self.cy
        a = self._a
        b = self._b * dy
        c = self._c * dy * dy - 1.0
        disc = b * b - 4 * a * c
        if disc <= 0:
            return []
        r = math.sqrt(disc)
        return [(self.cx + (-b - r) / (2 * a), self.cx + (-b + r) / (2 * a))]

    def grown(self, d):
        return Ellipse(self.cx, self.cy, self.rx + d, self.ry + d, self.ang)


def Circle(cx: float, cy: float, r: float) -> Ellipse:
    return Ellipse(cx, cy, r, r)


class Rect(Shape):
    """An axis-aligned rectangle with rounded corners of radius r."""

    def __init__(self, x0: float, y0: float, x1: float, y1: float, r: float = 0.0):
        if x1 < x0:
            x0, x1 = x1, x0
        if y1 < y0:
            y0, y1 = y1, y0
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        self.r = max(0.0, min(r, (x1 - x0) / 2, (y1 - y0) / 2))

    def spans(self, y):
        if y <= self.y0 or y >= self.y1 or self.x1 <= self.x0:
            return []
        r = self.r
        if r > 0:
            dy = 0.0
            if y < self.y0 + r:
                dy = self.y0 + r - y
            elif y > self.y1 - r:
                dy = y - (self.y1 - r)
            if dy > 0:
                s = r - math.sqrt(max(0.0, r * r - dy * dy))
                return [(self.x0 + s, self.x1 - s)]
        return [(self.x0, self.x1)]

    def grown(self, d):
        return Rect(self.x0 - d, self.y0 - d, self.x1 + d, self.y1 + d, max(0.0, self.r + d))


class Polygon(Shape):
    """A closed polygon filled by the non-zero winding rule."""

    def __init__(self, points: Sequence[Point]):
        self.points = [(float(x), float(y)) for x, y in points]
        edges = []
        n = len(self.points)
        for i in range(n):
            xa, ya = self.points[i]
            xb, yb = self.points[(i + 1) % n]
            if ya == yb:
                continue
            if ya < yb:
                edges.append((ya, yb, xa, (xb - xa) / (yb - ya), 1))
            else:
                edges.append((yb, ya, xb, (xa - xb) / (ya - yb), -1))
        self._edges = edges
        xs = [p[0] for p in self.points] or [0.0]
        ys = [p[1] for p in self.points] or [0.0]
        self.x0, self.x1, self.y0, self.y1 = min(xs), max(xs), min(ys), max(ys)

    def spans(self, y):
        if y < self.y0 or y >= self.y1:
            return []
        xs = [(xa + (y - ya) * slope, d) for ya, yb, xa, slope, d in self._edges if ya <= y < yb]
        xs.sort()
        out = []
        wind = 0
        start = 0.0
        for x, d in xs:
            before = wind
            wind += d
            if before == 0 and wind != 0:
                start = x
            elif before != 0 and wind == 0 and x > start:
                out.append((start, x))
        return merge(out)

    def grown(self, d):
        return Polygon(offset_polygon(self.points, d))


class Capsule(Shape):
    """All points within w/2 of the segment p-q: a thick line with round ends."""

    def __init__(self, p: Point, q: Point, w: float):
        self.p, self.q, self.w = p, q, w
        r = w / 2
        self.r = r
        (px, py), (qx, qy) = p, q
        self.x0, self.x1 = min(px, qx) - r, max(px, qx) + r
        self.y0, self.y1 = min(py, qy) - r, max(py, qy) + r
        dx, dy = qx - px, qy - py
        length = math.hypot(dx, dy)
        if length > 1e-9 and r > 0:
            nx, ny = -dy / length * r, dx / length * r
            self._quad = Polygon([(px + nx, py + ny), (qx + nx, qy + ny), (qx - nx, qy - ny), (px - nx, py - ny)])
        else:
            self._quad = None

    def spans(self, y):
        if y <= self.y0 or y >= self.y1:
            return []
        r = self.r
        lo, hi = math.inf, -math.inf
        for cx, cy in (self.p, self.q):
            dy = y - cy
            if -r < dy < r:
                s = math.sqrt(r * r - dy * dy)
                lo, hi = min(lo, cx - s), max(hi, cx + s)
        if self._quad is not None:
            for a, b in self._quad.spans(y):
                lo, hi = min(lo, a), max(hi, b)
        return [(lo, hi)] if lo < hi else []

    def grown(self, d):
        return Capsule(self.p, self.q, self.w + 2 * d)


class Union(Shape):
    def __init__(self, parts: Sequence[Shape]):
        self.parts = list(parts)
        if self.parts:
            self.x0 = min(p.x0 for p in self.parts)
            self.x1 = max(p.x1 for p in self.parts)
            self.y0 = min(p.y0 for p in self.parts)
            self.y1 = max(p.y1 for p in self.parts)
        else:
            self.x0 = self.x1 = self.y0 = self.y1 = 0.0

    def spans(self, y):
        out: list[Interval] = []
        for p in self.parts:
            if p.y0 <= y <= p.y1:
                out.extend(p.spans(y))
        return merge(out)

    def grown(self, d):
        return Union([p.grown(d) for p in self.parts])


class Difference(Shape):
    def __init__(self, a: Shape, b: Shape):
        self.a, self.b = a, b
        self.x0, self.x1, self.y0, self.y1 = a.x0, a.x1, a.y0, a.y1

    def spans(self, y):
        first = self.a.spans(y)
        if not first or not (self.b.y0 <= y <= self.b.y1):
            return first
        return subtract(first, self.b.spans(y))

    def grown(self, d):
        return Difference(self.a.grown(d), self.b.grown(-d))


class Intersection(Shape):
    def __init__(self, a: Shape, b: Shape):
        self.a, self.b = a, b
        self.x0, self.x1 = max(a.x0, b.x0), min(a.x1, b.x1)
        self.y0, self.y1 = max(a.y0, b.y0), min(a.y1, b.y1)

    def spans(self, y):
        if y < self.y0 or y > self.y1:
            return []
        first = self.a.spans(y)
        return intersect(first, self.b.spans(y)) if first else first

    def grown(self, d):
        return Intersection(self.a.grown(d), self.b.grown(d))


def Stroke(points: Sequence[Point], w: float, closed: bool = False) -> Shape:
    """A thick polyline with round joins and ends."""
    pts = list(points)
    if closed:
        pts.append(pts[0])
    if len(pts) == 1:
        return Circle(pts[0][0], pts[0][1], w / 2)
    return Union([Capsule(pts[i], pts[i + 1], w) for i in range(len(pts) - 1)])


# ----------------------------------------------------------------------------- geometry helpers

def signed_area(pts: Sequence[Point]) -> float:
    return 0.5 * sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
                     for i in range(len(pts)))


def offset_polygon(pts: Sequence[Point], d: float, miter_limit: float = 2.0) -> list[Point]:
    """Moves every edge of a simple polygon outwards by d; sharp corners are bevelled."""
    n = len(pts)
    if n < 3 or d == 0:
        return list(pts)
    sign = 1.0 if signed_area(pts) > 0 else -1.0  # > 0: clockwise on screen (y down)
    out: list[Point] = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        n1 = _normal(p0, p1, sign)
        n2 = _normal(p1, p2, sign)
        bx, by = n1[0] + n2[0], n1[1] + n2[1]
        blen = math.hypot(bx, by)
        cos_half = blen / 2
        if blen < 1e-9:
            out.append((p1[0] + n1[0] * d, p1[1] + n1[1] * d))
            continue
        scale = 1.0 / cos_half
        if scale > miter_limit and d > 0:
            out.append((p1[0] + n1[0] * d, p1[1] + n1[1] * d))
            out.append((p1[0] + n2[0] * d, p1[1] + n2[1] * d))
        else:
            k = d * min(scale, 8.0) / blen
            out.append((p1[0] + bx * k, p1[1] + by * k))
    return out


def _normal(a: Point, b: Point, sign: float) -> Point:
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy) or 1.0
    # Outward normal: for a clockwise-on-screen polygon (positive area with y down), (dy, -dx).
    return (dy / length * sign, -dx / length * sign)


def rounded_polygon(pts: Sequence[Point], r: float | Sequence[float], steps: int = 6) -> list[Point]:
    """The polygon with every corner replaced by an arc of radius r (a list gives one per corner)."""
    n = len(pts)
    radii = [r] * n if isinstance(r, (int, float)) else list(r)
    out: list[Point] = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        rad = radii[i]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        if rad <= 0 or l1 < 1e-9 or l2 < 1e-9:
            out.append(p1)
            continue
        u1 = (v1[0] / l1, v1[1] / l1)
        u2 = (v2[0] / l2, v2[1] / l2)
        cosang = max(-1.0, min(1.0, u1[0] * u2[0] + u1[1] * u2[1]))
        ang = math.acos(cosang)
        if ang < 1e-3 or ang > math.pi - 1e-3:
            out.append(p1)
            continue
        t = rad / math.tan(ang / 2)
        t = min(t, l1 * 0.5, l2 * 0.5)
        rad_eff = t * math.tan(ang / 2)
        a = (p1[0] + u1[0] * t, p1[1] + u1[1] * t)
        b = (p1[0] + u2[0] * t, p1[1] + u2[1] * t)
        bis = (u1[0] + u2[0], u1[1] + u2[1])
        bl = math.hypot(*bis)
        dist = rad_eff / math.sin(ang / 2)
        c = (p1[0] + bis[0] / bl * dist, p1[1] + bis[1] / bl * dist)
        sa = math.atan2(a[1] - c[1], a[0] - c[0])
        sb = math.atan2(b[1] - c[1], b[0] - c[0])
        delta = sb - sa
        while delta > math.pi:
            delta -= 2 * math.pi
        while delta < -math.pi:
            delta += 2 * math.pi
        for k in range(steps + 1):
            t_ = sa + delta * k / steps
            out.append((c[0] + math.cos(t_) * rad_eff, c[1] + math.sin(t_) * rad_eff))
    return out


def bezier(p0: Point, p1: Point, p2: Point, p3: Point, steps: int = 12) -> list[Point]:
    out = []
    for k in range(steps + 1):
        t = k / steps
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def arc(cx: float, cy: float, rx: float, ry: float, a0: float, a1: float, steps: int = 16) -> list[Point]:
    """Points along an ellipse arc; angles in degrees, 0 = +x, 90 = down (screen)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]


def star_points(cx: float, cy: float, r_out: float, r_in: float, n: int = 5, rot: float = -90.0) -> list[Point]:
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * k / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Xf:
    """An affine placement: local (x, y) -> (a x + b y + e, c x + d y + f)."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.m = (a, b, c, d, e, f)

    @staticmethod
    def at(tx: float, ty: float, sx: float = 1.0, sy: float | None = None, ang: float = 0.0) -> "Xf":
        """Translate to (tx, ty), turned by ang degrees, then scaled by (sx, sy) in local axes."""
        sy = sx if sy is None else sy
        r = math.radians(ang)
        cs, sn = math.cos(r), math.sin(r)
        return Xf(cs * sx, -sn * sy, sn * sx, cs * sy, tx, ty)

    def then(self, inner: "Xf") -> "Xf":
        """This placement applied after `inner` (inner's output is this one's local space)."""
        a, b, c, d, e, f = self.m
        A, B, C, D, E, F = inner.m
        return Xf(a * A + b * C, a * B + b * D, c * A + d * C, c * B + d * D, a * E + b * F + e, c * E + d * F + f)

    def sub(self, tx: float, ty: float, sx: float = 1.0, sy: float | None = None, ang: float = 0.0) -> "Xf":
        return self.then(Xf.at(tx, ty, sx, sy, ang))

    def pt(self, x: float, y: float) -> Point:
        a, b, c, d, e, f = self.m
        return (a * x + b * y + e, c * x + d * y + f)

    def pts(self, points: Sequence[Point]) -> list[Point]:
        return [self.pt(x, y) for x, y in points]

    @property
    def scale(self) -> float:
        a, b, c, d, _, _ = self.m
        return math.sqrt(abs(a * d - b * c))

    def ellipse(self, cx: float, cy: float, rx: float, ry: float | None = None, ang: float = 0.0) -> Ellipse:
        ry = rx if ry is None else ry
        a, b, c, d, _, _ = self.m
        r = math.radians(ang)
        cs, sn = math.cos(r), math.sin(r)
        # K = M . R(ang) . diag(rx, ry): the image ellipse's axes are K's singular vectors.
        k11 = (a * cs + b * sn) * rx
        k12 = (-a * sn + b * cs) * ry
        k21 = (c * cs + d * sn) * rx
        k22 = (-c * sn + d * cs) * ry
        p = k11 * k11 + k12 * k12
        q = k11 * k21 + k12 * k22
        s = k21 * k21 + k22 * k22
        mid = (p + s) / 2
        rad = math.sqrt(max(0.0, ((p - s) / 2) ** 2 + q * q))
        l1, l2 = mid + rad, max(0.0, mid - rad)
        theta = 0.5 * math.atan2(2 * q, p - s)
        x, y = self.pt(cx, cy)
        return Ellipse(x, y, math.sqrt(l1), math.sqrt(l2), theta)

    def circle(self, cx: float, cy: float, r: float) -> Ellipse:
        return self.ellipse(cx, cy, r, r)

    def poly(self, points: Sequence[Point]) -> Polygon:
        return Polygon(self.pts(points))

    def rect(self, x0: float, y0: float, x1: float, y1: float, r: float = 0.0) -> Shape:
        a, b, c, d, _, _ = self.m
        if b == 0 and c == 0 and a > 0 and d > 0 and abs(a - d) < 1e-9:
            p0, p1 = self.pt(x0, y0), self.pt(x1, y1)
            return Rect(p0[0], p0[1], p1[0], p1[1], r * a)
        corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
        return Polygon(self.pts(rounded_polygon(corners, r) if r > 0 else corners))

    def capsule(self, p: Point, q: Point, w: float) -> Capsule:
        return Capsule(self.pt(*p), self.pt(*q), w * self.scale)

    def stroke(self, points: Sequence[Point], w: float, closed: bool = False) -> Shape:
        return Stroke(self.pts(points), w * self.scale, closed)



# ----------------------------------------------------------------------------- paints

Color = tuple[int, int, int, int]
Paint = Color | Callable[[float], Color]


def rgb(hexcode: str, a: int = 255) -> Color:
    h = hexcode.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def mix(c0: Color, c1: Color, t: float) -> Color:
    t = max(0.0, min(1.0, t))
    return tuple(int(round(c0[i] + (c1[i] - c0[i]) * t)) for i in range(4))  # type: ignore[return-value]


def with_alpha(c: Color, a: int) -> Color:
    return (c[0], c[1], c[2], a)


def shade(c: Color, k: float) -> Color:
    """Darker for k < 0 (towards black), lighter for k > 0 (towards white)."""
    return mix(c, (0, 0, 0, c[3]), -k) if k < 0 else mix(c, (255, 255, 255, c[3]), k)


def desaturate(c: Color, k: float, darken: float = 0.0) -> Color:
    grey = int(round(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]))
    out = mix(c, (grey, grey, grey, c[3]), k)
    return shade(out, -darken) if darken else out


def vgrad(y0: float, y1: float, *stops: Color) -> Callable[[float], Color]:
    """A vertical gradient through evenly spaced colour stops from y0 to y1."""
    n = len(stops) - 1

    def at(y: float) -> Color:
        t = 0.0 if y1 == y0 else (y - y0) / (y1 - y0)
        t = max(0.0, min(1.0, t)) * n
        i = min(int(t), n - 1)
        return mix(stops[i], stops[i + 1], t - i)

    return at


# ----------------------------------------------------------------------------- canvas

_TABLES: dict[Color, tuple[bytes, bytes, bytes, bytes]] = {}


def _tables(pr: int, pg: int, pb: int, pa: int) -> tuple[bytes, bytes, bytes, bytes]:
    key = (pr, pg, pb, pa)
    t = _TABLES.get(key)
    if t is None:
        if len(_TABLES) > 4096:
            _TABLES.clear()
        inv = 255 - pa
        scaled = [(d * inv + 127) // 255 for d in range(256)]
        t = tuple(bytes(min(255, v + s) for s in scaled) for v in key)  # type: ignore[assignment]
        _TABLES[key] = t  # type: ignore[assignment]
    return t  # type: ignore[return-value]


class Canvas:
    def __init__(self, w: int, h: int, fill: Color = (0, 0, 0, 0)):
        self.w, self.h = w, h
        a = fill[3]
        px = bytes((fill[0] * a // 255, fill[1] * a // 255, fill[2] * a // 255, a))
        self.buf = bytearray(px * (w * h))

    def _run(self, y: int, x0: int, x1: int, col: Color, cov: float) -> None:
        if x0 < 0:
            x0 = 0
        if x1 > self.w:
            x1 = self.w
        if x1 <= x0:
            return
        pa = int(col[3] * cov + 0.5)
        if pa <= 0:
            return
        pr = col[0] * pa // 255
        pg = col[1] * pa // 255
        pb = col[2] * pa // 255
        buf = self.buf
        s = (y * self.w + x0) * 4
        e = (y * self.w + x1) * 4
        if pa >= 255:
            buf[s:e] = bytes((pr, pg, pb, 255)) * (x1 - x0)
            return
        if x1 - x0 <= 3:
            inv = 255 - pa
            for i in range(s, e, 4):
                buf[i] = pr + (buf[i] * inv + 127) // 255
                buf[i + 1] = pg + (buf[i + 1] * inv + 127) // 255
                buf[i + 2] = pb + (buf[i + 2] * inv + 127) // 255
                buf[i + 3] = pa + (buf[i + 3] * inv + 127) // 255
            return
        tr, tg, tb, ta = _tables(pr, pg, pb, pa)
        buf[s:e:4] = buf[s:e:4].translate(tr)
        buf[s + 1:e:4] = buf[s + 1:e:4].translate(tg)
        buf[s + 2:e:4] = buf[s + 2:e:4].translate(tb)
        buf[s + 3:e:4] = buf[s + 3:e:4].translate(ta)

    def fill(self, shape: Shape, paint: Paint, opacity: float = 1.0) -> None:
        ry0 = max(0, int(math.floor(shape.y0)))
        ry1 = min(self.h, int(math.ceil(shape.y1)) + 1)
        flat = paint if isinstance(paint, tuple) else None
        inv_sub = 1.0 / SUB
        offsets = [(k + 0.5) * inv_sub for k in range(SUB)]
        for py in range(ry0, ry1):
            rows = [shape.spans(py + o) for o in offsets]
            if not any(rows):
                continue
            col = flat if flat is not None else paint(py + 0.5)  # type: ignore[operator]
            for x0, x1, cov in _runs(rows, inv_sub):
                self._run(py, x0, x1, col, cov * opacity)

    def blit(self, src: "Canvas", x: int, y: int) -> None:
        """Copies src's pixels (replacing, not blending) with its top left at (x, y)."""
        for row in range(src.h):
            ty = y + row
            if not 0 <= ty < self.h:
                continue
            x0 = max(0, x)
            x1 = min(self.w, x + src.w)
            if x1 <= x0:
                continue
            s = (row * src.w + (x0 - x)) * 4
            d = (ty * self.w + x0) * 4
            self.buf[d:d + (x1 - x0) * 4] = src.buf[s:s + (x1 - x0) * 4]


def _runs(rows: list[list[Interval]], inv_sub: float) -> list[tuple[int, int, float]]:
    """Runs (x0, x1, coverage) of one pixel row from the intervals of its sample lines."""
    floor = math.floor
    edges = set()
    lo, hi = math.inf, -math.inf
    for row in rows:
        for a, b in row:
            fa, fb = floor(a), floor(b)
            edges.add(fa)
            edges.add(fb)
            if fa < lo:
                lo = fa
            if b > hi:
                hi = b
    hi_px = int(math.ceil(hi))
    out: list[tuple[int, int, float]] = []
    cur = int(lo)

    def full(px: int) -> float:
        n = 0
        for row in rows:
            for a, b in row:
                if a <= px and b >= px + 1:
                    n += 1
                    break
        return n * inv_sub

    def exact(px: int) -> float:
        total = 0.0
        for row in rows:
            for a, b in row:
                if b <= px:
                    continue
                if a >= px + 1:
                    break
                total += min(b, px + 1) - max(a, px)
        return total * inv_sub

    for e in sorted(edges):
        if e >= hi_px:
            break
        if cur < e:
            c = full(cur)
            if c > 0:
                _append(out, cur, e, c)
        c = exact(e)
        if c > 0:
            _append(out, e, e + 1, c)
        cur = e + 1
    if cur < hi_px:
        c = full(cur)
        if c > 0:
            _append(out, cur, hi_px, c)
    return out


def _append(out: list[tuple[int, int, float]], x0: int, x1: int, c: float) -> None:
    if out and out[-1][1] == x0 and abs(out[-1][2] - c) < 1e-9:
        out[-1] = (out[-1][0], x1, c)
    else:
        out.append((x0, x1, c))


def ink_bounds(cv: Canvas) -> tuple[int, int, int, int] | None:
    """(x0, y0, x1, y1) of the pixels that are not fully transparent, or None for an empty canvas."""
    alpha = bytes(cv.buf[3::4])
    x0, y0, x1, y1 = cv.w, cv.h, -1, -1
    for y in range(cv.h):
        row = alpha[y * cv.w:(y + 1) * cv.w]
        left = len(row) - len(row.lstrip(b"\x00"))
        if left == len(row):
            continue
        right = len(row.rstrip(b"\x00"))
        x0, x1 = min(x0, left), max(x1, right)
        y0 = min(y0, y)
        y1 = y + 1
    return None if x1 < 0 else (x0, y0, x1, y1)
