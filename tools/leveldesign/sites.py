"""Build sites along the roads.

Fixed sites (missions 0-9 and 50-59) sit on a 44-pixel lattice: every lattice cell whose
40 x 40 square stays clear of the road but whose centre is within tower reach of it
becomes a site. Sites are numbered in the order the enemies pass them (by the nearest
road point), so neighbouring numbers are neighbouring sites. About one in four carries a
stone; missions 0 and 1 and the board's 52 use only the first family, the others mix both.

The grid missions (10-19) get their sites from the world's grid call; here we only work
out which cells touch the road (excluded) and which are left free of stones (again about
three in four).
"""

from geometry import nearest_arc, point_road_distance, road_length_in_circle, square_road_distance

SITE = 40
STEP = 44
BIG_HALF_WIDTH = 22
BOARD_HALF_WIDTH = 20
OBSTACLE_RADIUS = 18
# Sites are placed no further than this from the road's centre line.
REACH = 100
# The first map and the board's first mission are fields of small stones: a site that sees
# less road than the first number within a level-0 Gun's reach (its range plus a walker's
# radius) carries a small stone, worth 20 when shot away, and a site that sees at least the
# second is free. Towers shoot stones whenever no walker is in range, so the quiet seconds of
# the opening waves pay for the next tower on the two missions whose opening waves are
# dense from the start.
FIELD_OF_STONES_REACH = 118
FIELD_OF_STONES = {0: (290, 290), 50: (200, 400)}
# The lattice of the large maps (mission 0's first site is at (-328, 123)).
BIG_LATTICE = (-328, 123)
# Sites stay below the top bar of the play screen and inside the window.
BIG_AREA = (-492, 492, -364, 211)
# The small board: sites around the board's roads.
BOARD_AREA = (-296, 296, -166, 161)

# Lattice origins of the board missions, found by best_board_lattice.
BOARD_LATTICE = {50: (16, 12), 51: (12, 16), 52: (28, 16), 53: (12, 28), 54: (32, 28), 55: (12, 0),
                 56: (20, 12), 57: (12, 12), 58: (32, 24), 59: (16, 24)}

GRID_CALLS = {
    10: (-328, 245, 15, 12), 11: (-346, 245, 16, 12), 12: (-330, 245, 15, 12),
    13: (-320, 245, 15, 12), 14: (-320, 245, 15, 12), 15: (-320, 245, 15, 12),
    16: (-330, 245, 15, 12), 17: (-324, 245, 15, 12), 18: (-324, 245, 15, 12),
    19: (-330, 245, 15, 12),
}


def mix(*values):
    """A small integer hash: the design's own dice, independent of the game's generator."""
    h = 2166136261
    for v in values:
        h = ((h ^ (v & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
        h ^= h >> 13
        h = (h * 2246822519) & 0xFFFFFFFF
        h ^= h >> 16
    return h


def square_clear_of_circle(x, y, cx, cy, r):
    h = SITE / 2
    nx = min(max(cx, x - h), x + h)
    ny = min(max(cy, y - h), y + h)
    return (nx - cx) ** 2 + (ny - cy) ** 2 > r * r


def _lattice_sites(road, half_width, area, origin, obstacles):
    x0, x1, y0, y1 = area
    out = []
    # first lattice column and row inside the area
    kx = -((origin[0] - x0) // STEP)
    ky = -((origin[1] - y0) // STEP)
    x = origin[0] + kx * STEP
    while x <= x1:
        y = origin[1] + ky * STEP
        while y <= y1:
            if x >= x0 and y >= y0 and point_road_distance(x, y, road) <= REACH \
                    and nearest_arc(x, y, road) > 0 \
                    and square_road_distance(x, y, SITE, road) > half_width \
                    and all(square_clear_of_circle(x, y, ox, oy, OBSTACLE_RADIUS) for _, ox, oy in obstacles):
                out.append((x, y))
            y += STEP
        x += STEP
    return out


def best_board_lattice(road, obstacles, step=4):
    """The lattice origin that fits the most sites around a board road (slow; its
    result is kept in BOARD_LATTICE)."""
    best, best_count = (0, 0), -1
    for ox in range(0, STEP, step):
        for oy in range(0, STEP, step):
            n = len(_lattice_sites(road, BOARD_HALF_WIDTH, BOARD_AREA, (ox, oy), obstacles))
            if n > best_count:
                best, best_count = (ox, oy), n
    return best


def fixed_sites(mid, road, obstacles):
    """[(number, occupant, x, y, list)] in placement order."""
    if mid >= 50:
        origin = BOARD_LATTICE.get(mid) or best_board_lattice(road, obstacles)
        cells = _lattice_sites(road, BOARD_HALF_WIDTH, BOARD_AREA, origin, obstacles)
    else:
        cells = _lattice_sites(road, BIG_HALF_WIDTH, BIG_AREA, BIG_LATTICE, obstacles)
    cells.sort(key=lambda c: (round(nearest_arc(c[0], c[1], road), 3),
                              round(point_road_distance(c[0], c[1], road), 3), -c[1], c[0]))
    sites = []
    for i, (x, y) in enumerate(cells):
        number = i + 1
        h = mix(mid, number)
        occupant = 250 + (h >> 8) % 8 if h % 4 == 0 else 0
        family = 0 if mid in (0, 1, 52) else (h >> 4) & 1
        sites.append([number, occupant, x, y, family])
    if mid == 0:
        # The opening row of the first map: three stones, then a free site by the bend.
        for site, occupant in zip(sites[:4], (250, 250, 250, 0)):
            site[1] = occupant
    if mid in FIELD_OF_STONES:
        stones_below, free_from = FIELD_OF_STONES[mid]
        for site in sites[4 if mid == 0 else 0:]:
            seen = road_length_in_circle(site[2], site[3], FIELD_OF_STONES_REACH, road)
            if seen < stones_below:
                site[1] = 250
            elif seen >= free_from:
                site[1] = 0
    return [tuple(s) for s in sites]


def grid_lists(mid, road):
    """(excluded numbers, free numbers) of a mission's grid call."""
    left, top, last_col, last_row = GRID_CALLS[mid]
    excluded, free = [], []
    for j in range(last_row + 1):
        for k in range(last_col + 1):
            number = j * (last_col + 1) + k + 1
            x, y = left + STEP * k, top - STEP * j
            if square_road_distance(x, y, SITE, road) <= BIG_HALF_WIDTH:
                excluded.append(number)
            elif mix(mid, number, 7) % 4 != 0:
                free.append(number)
    return excluded, free
