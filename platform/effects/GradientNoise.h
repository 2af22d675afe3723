#pragma once
// Smooth one-dimensional gradient noise (Perlin's construction on an integer lattice with
// hashed gradients), seeded. Values lie in [-1, 1] and are 0 on the lattice points.
#include <cstdint>

namespace nd {

class GradientNoise {
public:
    explicit GradientNoise(std::uint32_t seed = 0) : seed_(seed) {}
    float sample(float x) const;

private:
    float gradient(std::int32_t cell) const;
    std::uint32_t seed_;
};

}  // namespace nd
