#pragma once
// The pictures of the surface patterns, painted by our own code when the renderer starts: one
// square, seamlessly repeating picture per SurfacePattern, each covering `period` metres of a
// face at pattern scale 1. A texel's red says how much of the part's second colour shows there
// (seams, grout, mortar, stripes, patches); green is the brightness of the part's own colour
// (128 = as it is), so one picture serves any pair of colours.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/graphics/MeshRenderer.h"

namespace nd {

constexpr int kSurfacePatternCount = 7;  // Plain .. Carpet

// Metres one picture covers along its width and height (wood: along the planks, then across).
glm::vec2 surfacePeriod(SurfacePattern kind);

// `size` x `size` RGBA texels, rows from the bottom.
std::vector<std::uint8_t> paintSurface(SurfacePattern kind, int size);

}  // namespace nd
