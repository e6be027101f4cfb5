/*
 * Widens bullet strips sideways and rotates them from the local frame onto the screen.
 */
#include "game/projectiles/BulletQuad.h"

#include <cmath>

namespace strips {

void widen(const BulletQuad* src, BulletQuad* dst, int32_t count, float amount, float firstNear, float lastFar) {
    for (int32_t i = 0; i < count; ++i) {
        // With count 1, the single quad takes firstNear on its near edge and lastFar on its far
        // edge.
        const float near = i == 0 ? firstNear : amount;
        const float far = i == count - 1 ? lastFar : amount;
        const BulletQuad& s = src[i];
        dst[i].set(s.px[0] - near, s.py[0], s.px[1] + near, s.py[1], s.px[2] - far, s.py[2], s.px[3] + far,
                   s.py[3]);
    }
}

void place(BulletQuad* quads, int32_t count, float angleDegrees, float ox, float oy) {
    // At angle 0 the turn is 90 degrees: the local point (0, -10) maps to (10, 0) before the
    // offset, so the strip points along +x.
    const float turn = (angleDegrees + 90.0f) * 0.017453292f;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    for (int32_t i = 0; i < count; ++i)
        for (int k = 0; k < 4; ++k) {
            const float x = quads[i].px[k];
            const float y = quads[i].py[k];
            quads[i].px[k] = x * c - y * s + ox;
            quads[i].py[k] = x * s + y * c + oy;
        }
}

}  // namespace strips
