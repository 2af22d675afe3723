#include "render/ScreenShape.h"

#include <algorithm>

#include "render/UiPainter.h"

namespace nd {

namespace {

const Color kNavy{0.078f, 0.106f, 0.176f, 1};
const Color kCream{0.961f, 0.933f, 0.863f, 1};
const Color kMuted{0.663f, 0.706f, 0.808f, 1};
const Color kAmber{1.0f, 0.698f, 0.247f, 1};

// A phone's outline: four thin bars round `r`.
void outline(UiPainter& p, const UiRect& r, float line, const Color& c) {
    p.rect({r.x, r.y, r.width, line}, c);
    p.rect({r.x, r.y + r.height - line, r.width, line}, c);
    p.rect({r.x, r.y, line, r.height}, c);
    p.rect({r.x + r.width - line, r.y, line, r.height}, c);
}

}  // namespace

bool isPortrait(int width, int height) { return height > width; }

void drawTurnThePhone(UiPainter& p, int width, int height) {
    const float w = float(width), h = float(height);
    const float u = std::min(w, h) / 540.0f;  // sized for the short side
    p.rect({0, 0, w, h}, kNavy);
    const float cx = w / 2, cy = h * 0.62f;
    // The phone held upright, dim, and the same phone turned, in amber.
    outline(p, {cx - 150 * u, cy - 80 * u, 90 * u, 160 * u}, 6 * u, kMuted);
    // An arrow from the one to the other: a shaft and a stepped head.
    p.rect({cx - 24 * u, cy - 4 * u, 36 * u, 8 * u}, kCream);
    for (int step = 0; step < 4; ++step) {
        const float half = (16 - 4 * float(step)) * u;
        p.rect({cx + (8 + 6 * float(step)) * u, cy - half, 6 * u, 2 * half}, kCream);
    }
    outline(p, {cx + 60 * u, cy - 45 * u, 160 * u, 90 * u}, 6 * u, kAmber);
    p.text({24 * u, h * 0.28f, w - 48 * u, 70 * u}, "Please turn your phone", 40 * u,
           TextAlignment::MiddleCenter, kCream);
    p.text({24 * u, h * 0.28f - 80 * u, w - 48 * u, 70 * u},
           "Next Door plays sideways, either way round.", 26 * u, TextAlignment::MiddleCenter,
           kMuted);
}

void shadeInsets(UiPainter& p, int width, int height, const ScreenInsets& i) {
    const Color shade{0, 0, 0, 0.82f};
    const float w = float(width), h = float(height);
    if (i.left > 0) p.rect({0, 0, i.left, h}, shade);
    if (i.right > 0) p.rect({w - i.right, 0, i.right, h}, shade);
    if (i.bottom > 0) p.rect({i.left, 0, w - i.left - i.right, i.bottom}, shade);
    if (i.top > 0) p.rect({i.left, h - i.top, w - i.left - i.right, i.top}, shade);
}

}  // namespace nd
