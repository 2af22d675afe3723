#pragma once
// The game's random numbers: xoshiro128** seeded through splitmix64, written out here so a seed
// gives the same sequence with every compiler and standard library (std distributions do not).
#include <array>
#include <cstdint>

namespace nd {

class Random {
  public:
    explicit Random(std::uint64_t seedValue = 0) { seed(seedValue); }

    void seed(std::uint64_t seedValue);

    // Uniform over all 32-bit values.
    std::uint32_t next();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform between the two bounds, both included, in either order.
    float range(float a, float b);
    // Uniform in [0, 1], both ends included.
    float value();

    // The generator the whole game draws from. Starts from seed 0 until someone seeds it.
    static Random& global();

  private:
    std::array<std::uint32_t, 4> state_{};
};

}  // namespace nd
