// The surface patterns' pictures: plain is flat, every pattern shows both of a part's colours,
// and every picture repeats without a seam (its opposite edges match as well as neighbouring
// texels inside it do), so a floor of many repeats shows no grid of joins.
#include <gtest/gtest.h>

#include <cstdlib>

#include "render/SurfacePictures.h"

namespace {

using nd::SurfacePattern;

constexpr int kSize = 64;

int red(const std::vector<std::uint8_t>& p, int x, int y) {
    return p[(std::size_t(y) * kSize + std::size_t(x)) * 4];
}

TEST(SurfacePictures, PlainIsTheColourAsItIs) {
    const auto p = nd::paintSurface(SurfacePattern::Plain, kSize);
    for (std::size_t i = 0; i < p.size(); i += 4) {
        ASSERT_EQ(p[i], 0);
        ASSERT_EQ(p[i + 1], 128);
    }
}

TEST(SurfacePictures, PatternsShowBothColoursAndRepeatWithoutASeam) {
    for (SurfacePattern kind : {SurfacePattern::Wood, SurfacePattern::Wallpaper,
                                SurfacePattern::Tiles, SurfacePattern::Grass,
                                SurfacePattern::Brick, SurfacePattern::Carpet}) {
        SCOPED_TRACE(int(kind));
        const auto p = nd::paintSurface(kind, kSize);
        int lowest = 255, highest = 0;
        long inside = 0, across = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                lowest = std::min(lowest, red(p, x, y));
                highest = std::max(highest, red(p, x, y));
                if (x + 1 < kSize) inside += std::abs(red(p, x + 1, y) - red(p, x, y));
                if (y + 1 < kSize) inside += std::abs(red(p, x, y + 1) - red(p, x, y));
            }
            across += std::abs(red(p, 0, y) - red(p, kSize - 1, y));
            across += std::abs(red(p, y, 0) - red(p, y, kSize - 1));
        }
        EXPECT_LT(lowest, 100);
        EXPECT_GT(highest, 120);
        // The mean step across the picture's edges is no larger than a few inside steps.
        const double perInside = double(inside) / (2.0 * kSize * (kSize - 1));
        const double perAcross = double(across) / (2.0 * kSize);
        EXPECT_LE(perAcross, 3 * perInside + 2);
    }
}

}  // namespace
