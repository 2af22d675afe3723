/*
 * Hashes a seed into a non-zero 32-bit state that each draw advances by shifts and xors.
 */
#include "platform/effects/SmallRandom.h"

namespace nd {

std::uint32_t SmallRandom::hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

void SmallRandom::seed(std::uint32_t seedValue) {
    state_ = hash(seedValue ^ 0x9e3779b9U);
    if (state_ == 0) state_ = 0x6d2b79f5U;  // xorshift never leaves 0
}

std::uint32_t SmallRandom::next() {
    std::uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

// A float holds 24 bits exactly, so the result cannot round up to 1.
float SmallRandom::unit() { return float(next() >> 8) * (1.0f / 16777216.0f); }

}  // namespace nd
