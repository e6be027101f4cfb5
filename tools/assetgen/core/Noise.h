#pragma once
#include <cstdint>

// Deterministic randomness for the generator. Every picture draws from its own seeded
// stream, so pictures come out the same whatever order or thread draws them.
struct Lcg {
    uint64_t state;
    explicit Lcg(uint64_t seed) : state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    uint32_t next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state >> 33);
    }
    // Uniform in [0, 1).
    double unit() { return next() / 2147483648.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

// Smooth value noise in [0, 1] on a lattice of unit spacing.
double valueNoise(double x, double y, uint32_t seed);
// Sum of octaves of value noise, normalised to [0, 1]; `scale` is the size of the largest
// features in pixels.
double fractalNoise(double x, double y, double scale, int octaves, uint32_t seed);
