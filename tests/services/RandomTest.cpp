/*
 * Checks the seeded generator for repeatable sequences, exact known values, bounds, even spread
 * and one shared global instance. Seeds are fixed, so a failure can be repeated. Each draw moves a
 * generator on, so the order of calls within a test is part of what it expects.
 */
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace nd {
namespace {

std::vector<std::uint32_t> draws(Random& random, int count) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(random.next());
    return out;
}

TEST(Random, SameSeedGivesTheSameSequenceAndReseedingRestartsIt) {
    Random a(99);
    Random b(99);
    const std::vector<std::uint32_t> first = draws(a, 100);
    EXPECT_EQ(first, draws(b, 100));
    // The generator is 100 draws into its sequence here, so reseeding has to reset all of its
    // state.
    a.seed(99);
    EXPECT_EQ(first, draws(a, 100));
    Random other(100);
    EXPECT_NE(first, draws(other, 100));
}

// Worked out by hand from the published xoshiro128** and splitmix64 algorithms; these must not
// change, or recorded runs stop replaying.
TEST(Random, KnownValuesForFixedSeeds) {
    Random random(12345);
    EXPECT_EQ(draws(random, 6), (std::vector<std::uint32_t>{0x89f4befd, 0x94e95a78, 0x7a8293bc,
                                                            0xf0f3ccf8, 0x4b9122d4, 0x1e0a0912}));
    // A xoshiro state of all zeros would yield zeros forever, so seed 0 shows that seeding mixes
    // the state first.
    Random zero(0);
    EXPECT_EQ(draws(zero, 4),
              (std::vector<std::uint32_t>{0xdec9045d, 0x9a089d75, 0xab77d362, 0xc3e16405}));

    // Restarts the first sequence above. The results fit scaling a draw by the width: 0x89f4befd
    // is about 0.539 of 2^32, times 20 is 10.8, cut to 10, and -10 + 10 gives 0.
    Random small(12345);
    std::vector<int> values;
    for (int i = 0; i < 10; ++i) values.push_back(small.range(-10, 10));
    EXPECT_EQ(values, (std::vector<int>{0, 1, -1, 8, -5, -8, -4, 6, 3, 1}));

    // The width, 2^32 - 1, does not fit in an int.
    Random wide(7);
    values.clear();
    for (int i = 0; i < 4; ++i) values.push_back(wide.range(INT_MIN, INT_MAX));
    EXPECT_EQ(values, (std::vector<int>{-346386880, -593157725, 845317193, 1441496891}));
}

TEST(Random, IntegerRangeStaysInBoundsAndReachesBothEnds) {
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 1}, Case{0, 2}, Case{-3, 4}, Case{5, 12},
                         Case{INT_MIN, INT_MIN + 3}, Case{INT_MAX - 3, INT_MAX}}) {
        Random random(1);
        bool sawMin = false;
        bool sawTop = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawMin |= v == c.min;
            // The upper bound is excluded, so the largest value for {5, 12} is 11.
            sawTop |= v == c.max - 1;
        }
        EXPECT_TRUE(sawMin && sawTop) << c.min << ".." << c.max;
    }
}

TEST(Random, EmptyIntegerRangeGivesItsMinimumWithoutDrawing) {
    Random random(5);
    EXPECT_EQ(random.range(3, 3), 3);
    // Reversed bounds count as empty and give the first argument.
    EXPECT_EQ(random.range(10, -10), 10);
    EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
    // The first values agree only if the calls above drew nothing.
    Random fresh(5);
    EXPECT_EQ(random.next(), fresh.next());
}

TEST(Random, IntegerRangeIsEvenlySpread) {
    Random random(2024);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) ++counts[random.range(0, 6)];
    // The standard deviation of a count is about 91, so 500 is a wide margin.
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
}

TEST(Random, FloatsStayWithinTheirBounds) {
    Random random(3);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float r = random.range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        // Unlike the integer form, reversed float bounds still give a value between them.
        const float swapped = random.range(5.0f, -5.0f);
        ASSERT_GE(swapped, -5.0f);
        ASSERT_LE(swapped, 5.0f);
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, GlobalGeneratorIsOneSharedInstance) {
    Random::global().seed(77);
    Random expected(77);
    EXPECT_EQ(Random::global().next(), expected.next());
}

}  // namespace
}  // namespace nd
