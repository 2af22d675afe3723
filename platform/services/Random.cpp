/*
 * Turns a seed into a repeatable stream of 32-bit numbers from which the integer and float draws
 * are derived. Each draw advances the shared state, so adding or reordering calls changes all
 * later results for that seed.
 */
#include "platform/services/Random.h"

#include <algorithm>

namespace nd {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::seed(std::uint64_t seedValue) {
    // Each call advances `seedValue` through the reference, so the second result differs from the
    // first.
    const std::uint64_t first = splitmix64(seedValue);
    const std::uint64_t second = splitmix64(seedValue);
    state_ = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
              static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(second >> 32)};
    // The all-zero state would only ever produce zeros.
    if (state_ == std::array<std::uint32_t, 4>{}) state_[0] = 1;
}

std::uint32_t Random::next() {
    const std::uint32_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 11);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence doesn't advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits because the span can exceed the largest int.
    const auto span = static_cast<std::uint32_t>(std::int64_t{maxExclusive} - minInclusive);
    // Lemire's multiply-and-reject: no modulo bias, usually no second draw.
    std::uint64_t product = std::uint64_t{next()} * span;
    if (static_cast<std::uint32_t>(product) < span) {
        // Equals 2^32 mod span. For span 6 it is 4: products whose low half is 0 to 3 are redrawn,
        // leaving each of the six results equally many draws.
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = std::uint64_t{next()} * span;
    }
    return static_cast<int>(std::int64_t{minInclusive} + static_cast<std::int64_t>(product >> 32));
}

float Random::range(float a, float b) {
    const float t = value();
    // Returns `b` itself, as a + (b - a) may round to a neighbour.
    const float result = t == 1.0f ? b : a + (b - a) * t;
    return std::clamp(result, std::min(a, b), std::max(a, b));
}

float Random::value() {
    // 24 bits fit a float exactly, and dividing by the largest such value makes 1.0 reachable.
    constexpr float kLargest24Bit = 16777215.0f;
    return static_cast<float>(next() >> 8) / kLargest24Bit;
}

Random& Random::global() {
    static Random random;
    return random;
}

}  // namespace nd
