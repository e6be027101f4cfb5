"""The design rules every road must keep; the tool refuses to write tables that break
them, and the game's tests check the same rules on the compiled tables."""

import math

from geometry import point_road_distance, self_clearance
from paths import MARKERS, OBSTACLES, SHAPE

# Large maps: roads stay inside this box; a run is within 1 in 20 of horizontal or
# vertical, any other segment is a short diagonal; two road points more than 90 px apart
# along the road are at least 60 px apart.
BIG_BOUNDS = (-368, 376, -248, 191)
BOARD_BOUNDS = (-250, 250, -120, 115)
DIAGONAL_MAX = 45
BIG_CLEARANCE, BIG_ALONG = 60, 90
# The board's runs lie closer together (the fixed board roads keep about 45 px).
BOARD_CLEARANCE, BOARD_ALONG = 44, 70
BOARD_ROAD_HALF_WIDTH = 20


def check_path(mid, pts):
    problems = []
    count, first, last = SHAPE[mid]
    xy = [(p[0], p[1]) for p in pts]
    if len(pts) != count:
        problems.append(f"{len(pts)} waypoints, want {count}")
    if xy[0] != first or xy[-1] != last:
        problems.append(f"ends {xy[0]} {xy[-1]}, want {first} {last}")
    x0, x1, y0, y1 = BOARD_BOUNDS if mid >= 50 else BIG_BOUNDS
    for x, y in xy:
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            problems.append(f"({x}, {y}) out of bounds")
    for a, b in zip(xy, xy[1:]):
        dx, dy = abs(b[0] - a[0]), abs(b[1] - a[1])
        if dx == 0 and dy == 0:
            problems.append(f"empty segment at {a}")
        elif mid >= 50:
            if dx and dy:
                problems.append(f"board segment {a}->{b} not axis aligned")
        elif not (dx * 20 <= dy or dy * 20 <= dx or math.hypot(dx, dy) <= DIAGONAL_MAX):
            problems.append(f"segment {a}->{b} neither a run nor a short diagonal")
    clearance, along = (BOARD_CLEARANCE, BOARD_ALONG) if mid >= 50 else (BIG_CLEARANCE, BIG_ALONG)
    c = self_clearance(xy, along)
    if c < clearance:
        problems.append(f"road comes within {c:.1f} px of itself")
    if mid < 20:
        (ex, ey), (xx, xy_), (ax, ay), turns = MARKERS[mid]
        if (xx, xy_) != xy[-1]:
            problems.append("exit marker is not the last waypoint")
        back = 50 if mid == 17 else 60
        px, py = xy[-2]
        dx, dy = xx - px, xy_ - py
        # direction of arrival, by its dominant axis
        if abs(dx) >= abs(dy):
            arrive = (1 if dx > 0 else -1, 0)
        else:
            arrive = (0, 1 if dy > 0 else -1)
        want_turns = {(1, 0): -1, (-1, 0): 1, (0, 1): 0, (0, -1): 2}[arrive]
        if (xx - back * arrive[0], xy_ - back * arrive[1]) != (ax, ay) or abs(turns) != abs(want_turns) \
                or (want_turns != 2 and turns != want_turns):
            problems.append(f"arrives along {arrive}, which the exit arrow does not show")
    for kind, ox, oy in OBSTACLES.get(mid, []):
        d = point_road_distance(ox, oy, xy)
        if d <= BOARD_ROAD_HALF_WIDTH:
            problems.append(f"obstacle ({ox}, {oy}) stands on the road ({d:.1f})")
    return problems, c
