"""Plane geometry shared by the level design tool: distances between points, segments
and squares, and the road rules the tool and the game's tests agree on."""

import math


def point_segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    if length2 == 0:
        return math.hypot(px - ax, py - ay)
    t = ((px - ax) * dx + (py - ay) * dy) / length2
    t = max(0.0, min(1.0, t))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def _segments_cross(ax, ay, bx, by, cx, cy, dx, dy):
    def orient(px, py, qx, qy, rx, ry):
        return (qx - px) * (ry - py) - (qy - py) * (rx - px)
    d1 = orient(cx, cy, dx, dy, ax, ay)
    d2 = orient(cx, cy, dx, dy, bx, by)
    d3 = orient(ax, ay, bx, by, cx, cy)
    d4 = orient(ax, ay, bx, by, dx, dy)
    return ((d1 > 0) != (d2 > 0)) and ((d3 > 0) != (d4 > 0)) and d1 and d2 and d3 and d4


def segment_segment_distance(a, b, c, d):
    if _segments_cross(a[0], a[1], b[0], b[1], c[0], c[1], d[0], d[1]):
        return 0.0
    return min(point_segment_distance(a[0], a[1], c[0], c[1], d[0], d[1]),
               point_segment_distance(b[0], b[1], c[0], c[1], d[0], d[1]),
               point_segment_distance(c[0], c[1], a[0], a[1], b[0], b[1]),
               point_segment_distance(d[0], d[1], a[0], a[1], b[0], b[1]))


def square_segment_distance(x, y, size, a, b):
    """Distance from the square of side `size` centred on (x, y) to segment a-b
    (0 when the segment enters the square)."""
    h = size / 2
    x0, x1, y0, y1 = x - h, x + h, y - h, y + h
    for p in (a, b):
        if x0 <= p[0] <= x1 and y0 <= p[1] <= y1:
            return 0.0
    corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    best = float("inf")
    for i in range(4):
        best = min(best, segment_segment_distance(a, b, corners[i], corners[(i + 1) % 4]))
    return best


def square_road_distance(x, y, size, road):
    return min(square_segment_distance(x, y, size, road[i], road[i + 1])
               for i in range(len(road) - 1))


def point_road_distance(x, y, road):
    return min(point_segment_distance(x, y, road[i][0], road[i][1], road[i + 1][0], road[i + 1][1])
               for i in range(len(road) - 1))


def nearest_arc(x, y, road):
    """Arc length along the road of the road point nearest to (x, y)."""
    best, best_arc, arc = float("inf"), 0.0, 0.0
    for i in range(len(road) - 1):
        (ax, ay), (bx, by) = road[i], road[i + 1]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (length * length)))
        d = math.hypot(x - (ax + t * dx), y - (ay + t * dy))
        if d < best - 1e-9:
            best, best_arc = d, arc + t * length
        arc += length
    return best_arc


def samples(road, step=2.0):
    """Points every `step` pixels along the road, with their arc length."""
    out, arc = [], 0.0
    for i in range(len(road) - 1):
        (ax, ay), (bx, by) = road[i], road[i + 1]
        length = math.hypot(bx - ax, by - ay)
        n = max(1, int(math.ceil(length / step)))
        for k in range(n):
            t = k / n
            out.append((ax + t * (bx - ax), ay + t * (by - ay), arc + t * length))
        arc += length
    out.append((road[-1][0], road[-1][1], arc))
    return out


def self_clearance(road, along):
    """The least distance between two road points more than `along` pixels apart along
    the road."""
    pts = samples(road)
    best = float("inf")
    for i in range(len(pts)):
        xi, yi, si = pts[i]
        for j in range(i + 1, len(pts)):
            xj, yj, sj = pts[j]
            if sj - si <= along:
                continue
            d = math.hypot(xi - xj, yi - yj)
            if d < best:
                best = d
    return best


def road_length_in_circle(cx, cy, r, road):
    """Length of the road (its straight segments) inside the circle of radius r around (cx, cy)."""
    total = 0.0
    for (x0, y0), (x1, y1) in zip(road, road[1:]):
        dx, dy = x1 - x0, y1 - y0
        fx, fy = x0 - cx, y0 - cy
        a = dx * dx + dy * dy
        if a <= 0:
            continue
        b = 2 * (fx * dx + fy * dy)
        c = fx * fx + fy * fy - r * r
        disc = b * b - 4 * a * c
        if disc <= 0:
            continue
        root = disc ** 0.5
        t0 = max(0.0, (-b - root) / (2 * a))
        t1 = min(1.0, (-b + root) / (2 * a))
        if t1 > t0:
            total += (t1 - t0) * a ** 0.5
    return total
