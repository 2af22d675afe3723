#pragma once
// A tiny generator for effects (xorshift32 behind a seed hash): the same seed gives the same
// numbers with every compiler and standard library.
#include <cstdint>

namespace nd {

class SmallRandom {
public:
    explicit SmallRandom(std::uint32_t seedValue = 0) { seed(seedValue); }

    void seed(std::uint32_t seedValue);
    std::uint32_t next();
    // Uniform in [0, 1).
    float unit();
    // Uniform in [a, b).
    float range(float a, float b) { return a + (b - a) * unit(); }

    // A well-mixed 32-bit value of `x` (also the noise's lattice hash).
    static std::uint32_t hash(std::uint32_t x);

private:
    std::uint32_t state_ = 1;
};

}  // namespace nd
