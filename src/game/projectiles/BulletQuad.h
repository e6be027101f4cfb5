#pragma once
#include <cstdint>

// One corner-mapped quad of a bolt or beam strip, in the order drawImageQuad takes them:
// corners 0 and 1 form the edge nearer the projectile, corners 2 and 3 the far edge
// (0 and 2 on the left, 1 and 3 on the right).
//
// No initial values: a strip is always built before it is read, so the strips of a pooled
// projectile take no memory until it is first drawn.
struct BulletQuad {
    float px[4];
    float py[4];

    void set(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
        px[0] = x0, py[0] = y0, px[1] = x1, py[1] = y1;
        px[2] = x2, py[2] = y2, px[3] = x3, py[3] = y3;
    }
    // A quad that starts at the far edge of `prev`.
    void continueFrom(const BulletQuad& prev) {
        px[0] = prev.px[2], py[0] = prev.py[2];
        px[1] = prev.px[3], py[1] = prev.py[3];
    }
};

// Strips are built in a local frame where the projectile sits at the origin and its target
// lies straight down the negative y axis; these helpers widen them and carry them onto the
// screen.
namespace strips {

// dst[i] = src[i] with every left corner moved `amount` pixels to the left and every right
// corner `amount` to the right, except the first quad's near corners (moved `firstNear`) and
// the last quad's far corners (moved `lastFar`).
void widen(const BulletQuad* src, BulletQuad* dst, int32_t count, float amount, float firstNear, float lastFar);
// Turns every corner by (angle + 90) degrees about the origin and moves it by (ox, oy).
void place(BulletQuad* quads, int32_t count, float angleDegrees, float ox, float oy);

}  // namespace strips
