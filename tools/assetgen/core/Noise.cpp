/*
 * Hashes each integer lattice point and the seed into a value in [0, 1]. It blends the four
 * corners around a point with smoothstep weights, then sums several such layers at doubling
 * frequency and halving weight. The output depends only on the arguments, with no state kept
 * between calls.
 */
#include "core/Noise.h"

#include <cmath>

namespace {

uint32_t hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Keeps the low 24 bits and divides by 2^24 - 1, so both 0 and 1 can occur exactly.
double lattice(int32_t x, int32_t y, uint32_t seed) { return (hash(x, y, seed) & 0xFFFFFF) / 16777215.0; }

// Smoothstep has zero slope at t = 0 and t = 1, so cells join without visible creases; smooth(0.5)
// = 0.5 and smooth(0.25) = 0.15625.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

double valueNoise(double x, double y, uint32_t seed) {
    // floor rather than truncation keeps negative coordinates right: x = -0.25 gives fx = -1 and a
    // fraction of 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Needs at least one octave, because the result divides by the summed weights. With three octaves
// the weights are 1, 0.5 and 0.25, the total is 1.75, and the frequencies are 1, 2 and 4 over
// scale.
double fractalNoise(double x, double y, double scale, int octaves, uint32_t seed) {
    double sum = 0.0, weight = 1.0, total = 0.0, freq = 1.0 / scale;
    for (int i = 0; i < octaves; ++i) {
        // Each octave offsets the seed by 101 * i, so its lattice values differ from the other
        // octaves'.
        sum += weight * valueNoise(x * freq, y * freq, seed + static_cast<uint32_t>(i) * 101u);
        total += weight;
        weight *= 0.5;
        freq *= 2.0;
    }
    return sum / total;
}
