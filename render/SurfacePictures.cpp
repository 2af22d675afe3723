/*
 * Computes the surface pictures from arithmetic alone, with no image files. paintSurface() walks
 * the texels, turns each into a position in metres inside the pattern's period and asks that
 * pattern's painter for a Texel, which it packs into bytes. The painters share a hash for
 * random-looking but repeatable variation and line() for soft-edged seams. A picture tiles without
 * a visible break only while the sizes in surfacePeriod() hold whole numbers of the painters' own
 * units.
 */
#include "render/SurfacePictures.h"

#include <algorithm>
#include <cmath>

namespace nd {
namespace {

constexpr float kTau = 6.2831853f;

// A repeatable hash of a lattice point to [0, 1).
float hash(int x, int y, int seed = 0) {
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^
                      std::uint32_t(seed) * 0xcb1ab31fu;
    // The shifts and the multiplication spread the high bits downwards, as only the low 24 bits
    // are used below.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return float(h & 0xffffffu) / float(0x1000000);
}

// Smooth value noise on a lattice of `cells` per picture that wraps round, so it repeats.
float noise(float u, float v, int cells, int seed) {
    const float x = u * float(cells), y = v * float(cells);
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // Eases the fraction so the slope is zero at lattice points; plain linear blending would show
    // the grid as creases.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const auto at = [&](int i, int j) {
        // Wraps the lattice index, also for negative ones: with 3 cells, 3 becomes 0 and -1
        // becomes 2.
        return hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

// 1 within `half` metres of a line, fading to 0 over one texel `texel` beyond.
float line(float distance, float half, float texel) {
    // With half 0.004 and texel 0.003, a distance of 0.0055 gives 1 - 0.5 = 0.5.
    return 1 - std::clamp((distance - half) / texel, 0.0f, 1.0f);
}

struct Texel {
    float second = 0;  // share of the second colour
    float bright = 1;  // brightness of the own colour
};

// u, v in metres within the period; texel in metres.
Texel wood(float u, float v, float texel) {
    constexpr float kWidth = 0.2f, kLength = 1.5f;
    const int row = int(v / kWidth);
    const float across = v - float(row) * kWidth;
    const float joint = hash(row, 0, 1) * kLength;
    // Each row's end joint is shifted by its own hash. The joint is below kLength, so adding
    // kLength keeps fmod's input positive and the result within 0..kLength.
    const float along = std::fmod(u - joint + kLength, kLength);
    const float edge = std::min({across, kWidth - across, along, kLength - along});
    // Five grain waves cross a plank, bent by an inner sine that makes two whole waves per
    // kLength, so the grain meets itself at the picture's side.
    const float grain =
        0.5f + 0.5f * std::sin(kTau * (across / kWidth * 5 + 0.3f * std::sin(kTau * u / kLength * 2 + float(row))));
    const float tone = hash(row, 1, 2);
    const float seam = line(edge, 0.004f, texel);
    return {std::clamp(0.35f * tone + 0.15f * grain + seam, 0.0f, 1.0f), 1 - 0.25f * seam};
}

Texel wallpaper(float u, float v, float texel) {
    constexpr float kStripe = 0.24f;
    const float s = u / kStripe;  // 0..1 over the picture
    // The second colour fills the outer half of the picture, where s is more than 0.25 from the
    // middle. Adding 0.5 centres the one-texel ramp on the stripe's edge.
    const float band = std::clamp((std::abs(s - 0.5f) - 0.25f) / (texel / kStripe) + 0.5f, 0.0f, 1.0f);
    // gx is the distance to the nearer side edge: 0 at u = 0 and u = 0.24, 0.12 in the middle. The
    // dot is therefore split over both sides and joins up when the picture repeats.
    const float gx = std::abs(std::abs(u - kStripe / 2) - kStripe / 2), gy = v - kStripe / 2;
    const float dot = line(std::hypot(gx, gy), 0.018f, texel);
    return {std::clamp(band * 0.55f + dot * 0.7f, 0.0f, 1.0f), 1};
}

Texel tiles(float u, float v, float texel) {
    constexpr float kTile = 0.3f;
    const int i = int(u / kTile), j = int(v / kTile);
    const float fu = u - float(i) * kTile, fv = v - float(j) * kTile;
    const float edge = std::min({fu, kTile - fu, fv, kTile - fv});
    // Each tile gets its own brightness between 0.96 and 1.01; the grout takes 5 mm from each side
    // of it.
    return {line(edge, 0.005f, texel), 0.96f + 0.05f * hash(i, j, 3)};
}

Texel grass(float u, float v, int size, float period) {
    const float nu = u / period, nv = v / period;
    // Coarse and fine noise are weighted to sum to at most 1. Both cell counts are whole, so the
    // patches repeat with the picture.
    const float patches = noise(nu, nv, 3, 4) * 0.6f + noise(nu, nv, 12, 5) * 0.4f;
    // nu times size falls back on the texel's own column, so every texel gets its own blade value.
    const float blades = hash(int(nu * float(size)), int(nv * float(size)), 6);
    return {std::clamp(patches * 1.4f + blades * 0.4f - 0.55f, 0.0f, 1.0f), 0.9f + 0.2f * blades};
}

Texel brick(float u, float v, float texel) {
    constexpr float kLength = 0.25f, kCourse = 0.075f;
    const int row = int(v / kCourse);
    // Odd courses are shifted by half a brick. The period holds four courses, an even number, so
    // the bond carries on into the next repeat.
    const float shifted = u + (row % 2 ? kLength / 2 : 0);
    const int col = int(shifted / kLength);
    const float fu = shifted - float(col) * kLength, fv = v - float(row) * kCourse;
    const float edge = std::min({fu, kLength - fu, fv, kCourse - fv});
    // In a shifted course col reaches 4 at the right edge; col % 4 gives that half the brightness
    // of brick 0, its other half.
    return {line(edge, 0.006f, texel), 0.85f + 0.25f * hash(col % 4, row, 7)};
}

Texel carpet(float u, float v, int size, float period) {
    const float nu = u / period, nv = v / period;
    const float pile = hash(int(nu * float(size)), int(nv * float(size)), 8);
    return {std::clamp(noise(nu, nv, 3, 9) * 0.6f + pile * 0.4f, 0.0f, 1.0f), 1};
}

std::uint8_t byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

// Wood is one plank long and six planks wide, Tiles four by four, Brick four bricks by four
// courses. Change these together with the constants in the painters.
glm::vec2 surfacePeriod(SurfacePattern kind) {
    switch (kind) {
    case SurfacePattern::Plain: return {1, 1};
    case SurfacePattern::Wood: return {1.5f, 1.2f};
    case SurfacePattern::Wallpaper: return {0.24f, 0.24f};
    case SurfacePattern::Tiles: return {1.2f, 1.2f};
    case SurfacePattern::Grass: return {4, 4};
    case SurfacePattern::Brick: return {1.0f, 0.3f};
    case SurfacePattern::Carpet: return {1, 1};
    }
    return {1, 1};
}

std::vector<std::uint8_t> paintSurface(SurfacePattern kind, int size) {
    std::vector<std::uint8_t> out(std::size_t(size) * std::size_t(size) * 4);
    const glm::vec2 period = surfacePeriod(kind);
    // Taken from the width alone. Where the period is not square, as for Brick at 1.0 by 0.3,
    // fades are measured in horizontal texels in both directions.
    const float texel = period.x / float(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples texel centres, so u and v stay strictly between 0 and the period and the
            // painters' int() casts never see a negative value.
            const float u = (float(x) + 0.5f) / float(size) * period.x;
            const float v = (float(y) + 0.5f) / float(size) * period.y;
            Texel t;
            switch (kind) {
            case SurfacePattern::Plain: break;
            case SurfacePattern::Wood: t = wood(u, v, texel); break;
            case SurfacePattern::Wallpaper: t = wallpaper(u, v, texel); break;
            case SurfacePattern::Tiles: t = tiles(u, v, texel); break;
            case SurfacePattern::Grass: t = grass(u, v, size, period.x); break;
            case SurfacePattern::Brick: t = brick(u, v, texel); break;
            case SurfacePattern::Carpet: t = carpet(u, v, size, period.x); break;
            }
            std::uint8_t* p = &out[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4];
            p[0] = byte(t.second);
            // Halving leaves room for brightness up to 2: 1 becomes 127.5 and rounds to 128, and
            // brick's 1.1 becomes 140.
            p[1] = byte(t.bright * 0.5f);  // 128 is the colour as it is
            p[2] = 0;
            p[3] = 255;
        }
    }
    return out;
}

}  // namespace nd
