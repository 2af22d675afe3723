#include "platform/effects/GradientNoise.h"

#include <algorithm>
#include <cmath>

namespace nd {
namespace {

// A well-mixed 32-bit value of `x`: the lattice's gradients.
std::uint32_t hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

float GradientNoise::gradient(std::int32_t cell) const {
    const std::uint32_t h = hash(std::uint32_t(cell) * 0x27d4eb2dU ^ seed_);
    return float(h >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float GradientNoise::sample(float x) const {
    const float floorX = std::floor(x);
    const std::int32_t cell = std::int32_t(floorX);
    const float t = x - floorX;
    const float fade = t * t * t * (t * (t * 6 - 15) + 10);
    const float a = gradient(cell) * t;
    const float b = gradient(cell + 1) * (t - 1);
    // The interpolated ramps reach at most 0.5: scale to [-1, 1].
    return std::clamp(2.0f * (a + (b - a) * fade), -1.0f, 1.0f);
}

}  // namespace nd
