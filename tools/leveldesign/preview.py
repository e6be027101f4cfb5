"""Draws one mission's road, sites and obstacles into a PNG for a quick look:
    python3 preview.py MISSION OUT.png
Road grey, free sites of the first family blue, of the second green, stones brown,
board obstacles red, grid cells of missions 10-19 shown as their call makes them."""

import struct
import sys
import zlib

from geometry import point_road_distance
from paths import OBSTACLES, all_paths
from sites import BIG_HALF_WIDTH, BOARD_HALF_WIDTH, GRID_CALLS, SITE, STEP, fixed_sites, grid_lists

W, H = 1024, 768


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * W * 3:(y + 1) * W * 3]) for y in range(H))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main():
    mid, out = int(sys.argv[1]), sys.argv[2]
    road = [(p[0], p[1]) for p in all_paths()[mid]]
    half = BOARD_HALF_WIDTH if mid >= 50 else BIG_HALF_WIDTH
    px = bytearray([30, 60, 30] * (W * H))

    def put(x, y, rgb):
        sx, sy = int(x + W / 2), int(H / 2 - y)
        if 0 <= sx < W and 0 <= sy < H:
            px[(sy * W + sx) * 3:(sy * W + sx) * 3 + 3] = bytes(rgb)

    x0, x1 = min(p[0] for p in road) - half, max(p[0] for p in road) + half
    y0, y1 = min(p[1] for p in road) - half, max(p[1] for p in road) + half
    for y in range(int(y0), int(y1) + 1):
        for x in range(int(x0), int(x1) + 1):
            if point_road_distance(x, y, road) <= half:
                put(x, y, (150, 150, 150))
    for x, y in road:
        put(x, y, (255, 255, 0))

    def square(x, y, rgb):
        h = SITE // 2
        for i in range(-h, h + 1):
            for j in (-h, h):
                put(x + i, y + j, rgb)
                put(x + j, y + i, rgb)

    if 10 <= mid <= 19:
        left, top, last_col, last_row = GRID_CALLS[mid]
        excluded, free = grid_lists(mid, road)
        for j in range(last_row + 1):
            for k in range(last_col + 1):
                n = j * (last_col + 1) + k + 1
                if n not in excluded:
                    square(left + STEP * k, top - STEP * j, (80, 140, 255) if n in free else (150, 90, 40))
    elif mid < 10 or mid >= 50:
        for _, occupant, x, y, family in fixed_sites(mid, road, OBSTACLES.get(mid, [])):
            square(x, y, (150, 90, 40) if occupant else ((80, 140, 255) if family == 0 else (80, 230, 120)))
    for _, ox, oy in OBSTACLES.get(mid, []):
        for i in range(-18, 19):
            for j in range(-18, 19):
                if i * i + j * j <= 18 * 18:
                    put(ox + i, oy + j, (220, 40, 40))
    write_png(out, px)


if __name__ == "__main__":
    main()
