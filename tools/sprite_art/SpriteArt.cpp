// sprite_art: paints the game's pictures (button shapes, panels, icons, the coin, the title
// lettering and the splash painting) for the front end and the level screen's panels into
// scenes/sprites/ as PNG files.
//
//   sprite_art OUT_DIR            writes every picture
//   sprite_art --check DIR        paints them again and reports each file in DIR that differs
//
// Shapes are signed distances in pixels, covered with a one-pixel soft edge, so every picture
// comes out the same on every run. Shapes meant to be tinted by the scene (buttons, panels,
// icons) are white to light grey; the coin, the lettering and the painting carry their colours.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image_write.h>
#include <stb_truetype.h>

namespace {

constexpr float kPi = 3.14159265358979f;

// Colour and alpha are held separately, with red, green and blue not multiplied by alpha. A
// default Rgba is fully transparent, which is how a new Canvas starts out.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Takes red, green and blue from the low 24 bits as 0xRRGGBB and ignores the top byte, since alpha
// comes in on its own. hex(0xF08A1C) gives r = 240/255 = 0.94, g = 138/255 = 0.54 and b = 28/255 =
// 0.11.
Rgba hex(std::uint32_t v, float a = 1) {
    return {float((v >> 16) & 255) / 255, float((v >> 8) & 255) / 255, float(v & 255) / 255, a};
}

Rgba mix(Rgba x, Rgba y, float t) {
    // The clamp makes a gradient hold its end colours beyond its two ends, so a shape may reach
    // past the rows its gradient was given.
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

// An S-shaped step from 0 at e0 to 1 at e1, flat at both ends so that no edge of the ramp shows.
// The two ends must differ, because their difference is the divisor. smooth(0.35, 1, 0.675) has t
// = 0.5 and gives 0.5.
float smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A signed distance in pixels: negative inside.
using Sdf = std::function<float(float x, float y)>;
// A colour per pixel (gradients); most shapes use one colour.
using Paint = std::function<Rgba(float x, float y)>;

Paint solid(Rgba c) {
    return [c](float, float) { return c; };
}
// Runs from `top` at row y0 to `bottom` at row y1, in canvas coordinates rather than relative to
// the shape being filled. y0 and y1 must differ, because their difference is the divisor.
Paint vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](float, float y) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}

// A picture under construction, with its rows stored top to bottom. Painting order is layering
// order: each call changes the result of those before it, so moving a fill or an erase changes
// what is visible.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(std::size_t(w * h)) {}
    int width() const { return w_; }
    int height() const { return h_; }

    // Source-over blending of `paint` where `shape` covers, times `opacity`.
    void fill(const Sdf& shape, const Paint& paint, float opacity = 1) {
        // The whole canvas is scanned for every shape. That costs time, but parts of a shape that
        // fall off the canvas are simply never visited, so callers may place shapes across the
        // edges.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Shapes are sampled at pixel centres, so an edge on a whole coordinate falls
                // between two pixels and comes out sharp.
                const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
                // Turns distance into coverage over one pixel: -0.5 or less is fully covered, 0 on
                // the outline is half, 0.25 is a quarter, and 0.5 or more is nothing. This works
                // as long as the shape's function grows by about one per pixel near its edge.
                const float cover = std::clamp(0.5f - shape(fx, fy), 0.0f, 1.0f) * opacity;
                if (cover <= 0) continue;
                blend(x, y, paint(fx, fy), cover);
            }
    }
    // A soft glow: full at the centre, gone at `radius`.
    void glow(float cx, float cy, float radius, Rgba c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / radius;
                if (d >= 1) continue;
                // Squaring makes the light drop quickly near the middle and die out gently:
                // halfway to the radius it is down to (1 - 0.5)² = 0.25.
                const float t = (1 - d) * (1 - d);
                blend(x, y, c, t * c.a);
            }
    }
    // Cuts a shape out of everything painted so far.
    void erase(const Sdf& shape) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const float cover =
                    std::clamp(0.5f - shape(float(x) + 0.5f, float(y) + 0.5f), 0.0f, 1.0f);
                // Lowers alpha and leaves the colour alone. The colour left under a fully erased
                // pixel has no effect later, because blend weighs the old colour by its alpha.
                // What is painted after the erase is not cut.
                px_[std::size_t(y * w_ + x)].a *= 1 - cover;
            }
    }
    // Source-over for colours that are not multiplied by alpha, so the sum has to be divided by
    // the resulting alpha. White at half cover on an empty pixel stays pure white with alpha 0.5;
    // on opaque black it gives grey 0.5 with alpha 1. The position is not checked here, so callers
    // keep x and y inside the canvas.
    void blend(int x, int y, Rgba c, float cover) {
        Rgba& d = px_[std::size_t(y * w_ + x)];
        const float a = c.a * cover;
        const float out = a + d.a * (1 - a);
        // When both the old and the new colour are transparent, the divisions below would be by
        // zero.
        if (out <= 0) return;
        d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
        d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
        d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
        d.a = out;
    }
    Rgba& at(int x, int y) { return px_[std::size_t(y * w_ + x)]; }

    // Gives four bytes a pixel in the order red, green, blue, alpha, with no padding between rows,
    // which is the layout encode describes to the PNG writer. Values are clamped first and then
    // rounded, so 0.5 becomes 128.
    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out(px_.size() * 4);
        for (std::size_t i = 0; i < px_.size(); ++i) {
            const Rgba& p = px_[i];
            const float c[4] = {p.r, p.g, p.b, p.a};
            for (int k = 0; k < 4; ++k)
                out[i * 4 + std::size_t(k)] =
                    std::uint8_t(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
        }
        return out;
    }

private:
    int w_, h_;
    std::vector<Rgba> px_;
};

// ---- shapes ----

Sdf roundRect(float cx, float cy, float hw, float hh, float r) {
    return [=](float x, float y) {
        // abs folds the four quarters into one, and q is measured from the centre of the corner's
        // circle. For hw = 10, hh = 46, r = 4 and a point 12 to the right of the centre, qx = 6
        // and qy = -42, giving 6 + 0 - 4 = 2 pixels outside.
        const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}
Sdf circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// `r` is the middle of the band, not its outer edge: a radius of 46 with a thickness of 5 covers
// distances from 43.5 to 48.5.
Sdf ring(float cx, float cy, float r, float thickness) {
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - thickness / 2; };
}
// A thick line with round ends.
Sdf segment(float ax, float ay, float bx, float by, float thickness) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        // h is the place of the nearest point along the line, from 0 at the first end to 1 at the
        // second. Clamping it makes the ends round and lets them stick out by half the thickness:
        // from x = 34 to x = 100 at thickness 14, the stroke covers 27 to 107. The two ends must
        // not coincide, or this divides zero by zero.
        const float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(px - dx * h, py - dy * h) - thickness / 2;
    };
}
// A convex or concave polygon (even-odd inside test).
Sdf polygon(std::vector<std::pair<float, float>> pts) {
    // The points are copied into the function, so the shape outlives the list it was built from.
    return [pts](float x, float y) {
        float d = 1e9f;
        bool inside = false;
        // j trails i by one and starts at the last point, so the outline closes itself and callers
        // don't repeat the first point. Two equal neighbouring points would make an edge of length
        // zero and a division by zero below.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [ax, ay] = pts[j];
            const auto [bx, by] = pts[i];
            const float ex = bx - ax, ey = by - ay, wx = x - ax, wy = y - ay;
            const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            d = std::min(d, std::hypot(wx - ex * h, wy - ey * h));
            // Counts the edges crossed by a ray going right from the point; an odd count means
            // inside. The first test holds only when the edge's ends lie on different sides of the
            // row, which also rules out level edges, so ey is not zero in the division.
            if ((ay > y) != (by > y) && x < ax + (y - ay) * ex / ey) inside = !inside;
        }
        return inside ? -d : d;
    };
}
// An arc of a ring between two angles (radians, 0 = right, counter-clockwise with y down).
Sdf arc(float cx, float cy, float r, float thickness, float from, float to) {
    return [=](float x, float y) {
        // y is negated because rows grow downwards while the angles are meant to grow
        // counter-clockwise as seen on the picture.
        float a = std::atan2(-(y - cy), x - cx);
        // atan2 returns -pi to pi, so a range that runs past pi needs one more turn. With `from` =
        // 1.25, the point straight below the centre has angle -1.57, becomes 4.71 and can fall
        // inside the range.
        if (a < from) a += 2 * kPi;
        if (a >= from && a <= to) return std::abs(std::hypot(x - cx, y - cy) - r) - thickness / 2;
        // Outside the angles, the nearest part of the arc is one of its two end points. Measuring
        // to those gives the stroke round ends that reach past the angles by half the thickness.
        const float e1 = std::hypot(x - (cx + r * std::cos(from)), y - (cy - r * std::sin(from)));
        const float e2 = std::hypot(x - (cx + r * std::cos(to)), y - (cy - r * std::sin(to)));
        return std::min(e1, e2) - thickness / 2;
    };
}
// The nearer of the two distances wins, so a point inside either shape is inside the result.
// Filling the union once, rather than both shapes in turn, also avoids blending twice where their
// soft edges meet.
Sdf unite(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
// Negating b turns it inside out, so the result is inside where a is inside and b is not. Swapping
// the arguments gives a different shape.
Sdf subtract(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
// Ten points at steps of 36 degrees, outer and inner by turns. The first is an outer one at -90
// degrees, which is straight up with y down: for star(64, 68, 54, 22) it lies at (64, 14). polygon
// joins the last point to the first.
std::vector<std::pair<float, float>> star(float cx, float cy, float outer, float inner) {
    std::vector<std::pair<float, float>> p;
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2 + float(i) * kPi / 5;
        const float r = i % 2 ? inner : outer;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// ---- tintable shapes ----

const Rgba kWhite = hex(0xFFFFFF);
const Rgba kFace = hex(0xE9EDF3);
const Rgba kLip = hex(0x8D96A6);

// A raised button: a lighter face over a darker lip, a thin shine along the top.
Canvas button(int w, int h, float radius) {
    Canvas c(w, h);
    const float lip = float(h) * 0.08f;
    // The face and the lip share one size, chosen so that together they leave 2 pixels free at the
    // top and bottom. For 360 x 112 the lip is 8.96 and hh is 49.52: the face covers rows 2 to
    // 101.04 and the lip 10.96 to 110, so what shows of the lip is the strip below the face.
    const float hw = float(w) / 2 - 2, hh = (float(h) - lip) / 2 - 2;
    c.fill(roundRect(float(w) / 2, float(h) / 2 + lip / 2, hw, hh, radius), solid(kLip));
    c.fill(roundRect(float(w) / 2, float(h) / 2 - lip / 2, hw, hh, radius),
           vertical(kWhite, kFace, 0, float(h)));
    // The shine's place and size follow the corner radius rather than the height. With radius 30
    // it is centred on row 15.5, 10.8 pixels high and 160 to each side, which keeps it clear of
    // the rounded corners.
    c.fill(roundRect(float(w) / 2, 2 + radius * 0.35f + 3, hw - radius * 0.6f, radius * 0.18f,
                     radius * 0.18f),
           solid(hex(0xFFFFFF, 0.55f)));
    return c;
}

// A panel: a flat face inside a lighter border.
Canvas panel(int w, int h, float radius, float border) {
    Canvas c(w, h);
    const float hw = float(w) / 2 - 1, hh = float(h) / 2 - 1;
    c.fill(roundRect(float(w) / 2, float(h) / 2, hw, hh, radius), solid(kWhite));
    // The inner radius shrinks by the border as well, so both curves share their centres and the
    // border keeps its width round the corners. `border` therefore has to stay below `radius`.
    c.fill(roundRect(float(w) / 2, float(h) / 2, hw - border, hh - border, radius - border),
           vertical(hex(0xB4BCCB), hex(0x9FA8B9), 0, float(h)));
    return c;
}

// A shade that fades out to the right, for laying under text over a picture.
Canvas fade() {
    Canvas c(256, 16);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Full strength over the first 35% of the width, half at 67.5%, and next to nothing in
            // the last column. The colour stays white throughout and only alpha changes, so a tint
            // keeps its hue while it fades.
            const float t = 1 - smooth(0.35f, 1.0f, (float(x) + 0.5f) / float(c.width()));
            c.at(x, y) = {1, 1, 1, t};
        }
    return c;
}

// ---- icons (128 x 128, white) ----

using IconPainter = void (*)(Canvas&);
// Built when the program starts, from kWhite. Constants in one source file are set up in the order
// they are written, so this has to stay below kWhite.
const Paint kInk = solid(kWhite);

void speakerBody(Canvas& c) {
    c.fill(unite(roundRect(30, 64, 12, 16, 3), polygon({{36, 50}, {62, 28}, {62, 100}, {36, 78}})),
           kInk);
}
void iconSpeaker(Canvas& c) {
    speakerBody(c);
    // The angles are equal above and below zero, which centres the sound waves on the direction to
    // the right. They share their centre with the edge of the cone at x = 62.
    c.fill(arc(62, 64, 22, 8, -0.8f, 0.8f), kInk);
    c.fill(arc(62, 64, 40, 8, -0.85f, 0.85f), kInk);
}
void iconSpeakerOff(Canvas& c) {
    speakerBody(c);
    c.fill(segment(78, 48, 106, 80, 9), kInk);
    c.fill(segment(106, 48, 78, 80, 9), kInk);
}
void noteBody(Canvas& c) {
    const Sdf heads = unite(circle(40, 92, 14), circle(90, 82, 14));
    const Sdf stems = unite(roundRect(50, 62, 4, 32, 2), roundRect(100, 52, 4, 32, 2));
    const Sdf beam = polygon({{46, 26}, {104, 14}, {104, 32}, {46, 44}});
    c.fill(unite(unite(heads, stems), beam), kInk);
}
void iconNote(Canvas& c) { noteBody(c); }
void iconNoteOff(Canvas& c) {
    noteBody(c);
    // Cuts a band 20 wide through the finished note, then lays a stroke 9 wide along its middle.
    // That leaves a clear gap of 5.5 pixels on each side, without which a white stroke would
    // vanish in the white note.
    c.erase(segment(18, 18, 110, 110, 20));
    c.fill(segment(20, 20, 108, 108, 9), kInk);
}
void iconGear(Canvas& c) {
    Sdf g = circle(64, 64, 34);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4;
        const float ca = std::cos(a), sa = std::sin(a);
        g = unite(g, [=](float x, float y) {
            // Turns the pixel back into the bar's own frame instead of turning the bar. A bar
            // crosses the whole gear and so makes two opposite teeth; steps of 45 degrees give
            // eight teeth, which stand 46 - 34 = 12 pixels out of the disc.
            const float lx = (x - 64) * ca + (y - 64) * sa, ly = -(x - 64) * sa + (y - 64) * ca;
            return roundRect(0, 0, 10, 46, 4)(lx, ly);
        });
    }
    // The hole is taken out last because the bars run through the centre and would fill it again.
    c.fill(subtract(g, circle(64, 64, 15)), kInk);
}
void iconPlay(Canvas& c) { c.fill(polygon({{40, 24}, {104, 64}, {40, 104}}), kInk); }
void iconBack(Canvas& c) {
    c.fill(segment(34, 64, 100, 64, 14), kInk);
    c.fill(segment(34, 64, 64, 34, 14), kInk);
    c.fill(segment(34, 64, 64, 94, 14), kInk);
}
void iconStar(Canvas& c) { c.fill(polygon(star(64, 68, 54, 22)), kInk); }
void iconGrid(Canvas& c) {
    for (float x : {40.0f, 88.0f})
        for (float y : {40.0f, 88.0f}) c.fill(roundRect(x, y, 20, 20, 6), kInk);
}
void iconPower(Canvas& c) {
    // The arc goes the whole way round, and the wedge erased next opens it at the top. At the
    // height of the ring the wedge is about 31 pixels wide. The upright stroke, 11 wide, has to
    // come after the erase or it would be cut away too.
    c.fill(arc(64, 68, 38, 11, -kPi * 0.5f + 0.0f, kPi * 1.5f - 0.0f), kInk);
    c.erase(polygon({{64, 68}, {36, 0}, {92, 0}}));
    c.fill(segment(64, 18, 64, 62, 11), kInk);
}
void iconVideo(Canvas& c) {
    c.fill(roundRect(54, 64, 38, 28, 8), kInk);
    c.fill(polygon({{96, 64}, {118, 44}, {118, 84}}), kInk);
    c.erase(polygon({{44, 50}, {70, 64}, {44, 78}}));
}
void iconPerson(Canvas& c) {
    c.fill(circle(64, 42, 22), kInk);
    c.fill([](float x, float y) {
        const float d = roundRect(64, 104, 44, 32, 30)(x, y);
        // Cuts the shoulders off flat at row 112. The box itself would go on to 136, past the
        // bottom of the picture.
        return y > 112 ? std::max(d, y - 112) : d;
    }, kInk);
}
void iconClose(Canvas& c) {
    c.fill(segment(34, 34, 94, 94, 15), kInk);
    c.fill(segment(94, 34, 34, 94, 15), kInk);
}
void iconCheck(Canvas& c) {
    c.fill(segment(26, 66, 52, 92, 16), kInk);
    c.fill(segment(52, 92, 102, 36, 16), kInk);
}
void iconLock(Canvas& c) {
    c.fill(roundRect(64, 82, 36, 28, 8), kInk);
    // From 0 to pi is the upper half of the ring. The two short bars below stand at 64 - 22 and 64
    // + 22, exactly under the ends of the arc, and carry it down into the body, which starts at
    // row 54.
    c.fill(arc(64, 54, 22, 10, 0, kPi), kInk);
    c.fill(roundRect(42, 56, 5, 8, 2), kInk);
    c.fill(roundRect(86, 56, 5, 8, 2), kInk);
    c.erase(roundRect(64, 84, 5, 10, 3));
}
void iconPlus(Canvas& c) {
    c.fill(roundRect(64, 64, 40, 9, 4), kInk);
    c.fill(roundRect(64, 64, 9, 40, 4), kInk);
}

void iconPause(Canvas& c) {
    c.fill(roundRect(46, 64, 13, 40, 5), kInk);
    c.fill(roundRect(82, 64, 13, 40, 5), kInk);
}
// A round arrow going clockwise, its head at the top.
void iconReplay(Canvas& c) {
    const float a0 = 1.25f;
    // Drawn counter-clockwise from 1.25 to about 6.13 radians, which leaves a gap of 1.4 radians,
    // about 80 degrees, at the upper right for the head to point into.
    c.fill(arc(64, 66, 36, 13, a0, 2 * kPi - 0.15f), kInk);
    // The head: where the ring starts, pointing along it (clockwise: right and a little down).
    const float px = 64 + 36 * std::cos(a0), py = 66 - 36 * std::sin(a0);
    const float tx = std::sin(a0), ty = std::cos(a0);  // clockwise tangent, y down
    const float nx = -ty, ny = tx;
    // The tip lies 22 ahead of the ring's start and the base 6 behind it, so that head and ring
    // overlap without a seam. The base is 40 wide against a ring of 13. With a0 = 1.25 the start
    // is near (75, 32) and the tip near (96, 39).
    c.fill(polygon({{px + tx * 22, py + ty * 22},
                    {px - tx * 6 + nx * 20, py - ty * 6 + ny * 20},
                    {px - tx * 6 - nx * 20, py - ty * 6 - ny * 20}}),
           kInk);
}
void iconHome(Canvas& c) {
    c.fill(polygon({{64, 18}, {112, 62}, {16, 62}}), kInk);
    c.fill(roundRect(64, 84, 34, 28, 3), kInk);
    c.fill(roundRect(90, 34, 7, 14, 1), kInk);
    c.erase(roundRect(64, 98, 10, 16, 2));
}
void iconSkip(Canvas& c) {
    c.fill(polygon({{18, 30}, {60, 64}, {18, 98}}), kInk);
    c.fill(polygon({{56, 30}, {98, 64}, {56, 98}}), kInk);
    c.fill(roundRect(106, 64, 7, 34, 3), kInk);
}
// A question mark: a hook, its stem and the dot.
void iconHint(Canvas& c) {
    const float r = 24, cx = 64, cy = 44, end = -0.85f;
    c.fill(arc(cx, cy, r, 15, end, kPi + 0.15f), kInk);
    // The end of the hook, worked out the way arc does it, about (80, 62). The next stroke starts
    // there with the same thickness, so its round end falls exactly on the hook's and the joint
    // doesn't show. Changing `end`, `r` or the centre moves both together.
    const float ex = cx + r * std::cos(end), ey = cy - r * std::sin(end);
    c.fill(segment(ex, ey, 64, 78, 15), kInk);
    c.fill(segment(64, 78, 64, 84, 15), kInk);
    c.fill(circle(64, 108, 10), kInk);
}
void iconFlag(Canvas& c) {
    c.fill(roundRect(34, 66, 6, 48, 3), kInk);
    c.fill([](float x, float y) {
        // A pennant with a gentle wave along its top and bottom edges.
        const float wave = 4 * std::sin((x - 40) * 0.09f);
        const float top = 22 + wave, bottom = 66 + wave;
        // The largest of the four side distances is negative only when the point is within all of
        // them. The pennant starts at x = 40, where the pole's right edge is.
        return std::max({40 - x, x - 108, top - y, y - bottom});
    }, kInk);
}

// The coin: gold, with a rim and a little house struck into it.
Canvas coin() {
    Canvas c(128, 128);
    // The same disc 4 pixels lower in a darker gold shows as a crescent under the face and gives
    // the coin its thickness. The face's gradient runs from 4 to 120, which are its own top and
    // bottom rows (62 - 58 and 62 + 58).
    c.fill(circle(64, 66, 58), solid(hex(0xA8740F)));
    c.fill(circle(64, 62, 58), vertical(hex(0xFFE27A), hex(0xF2A81D), 4, 120));
    c.fill(ring(64, 62, 46, 5), solid(hex(0xC98A12)));
    const Sdf house = unite(polygon({{64, 30}, {92, 58}, {36, 58}}), roundRect(64, 72, 20, 16, 2));
    c.fill(house, solid(hex(0xC98A12)));
    c.fill(roundRect(64, 80, 6, 8, 1), solid(hex(0xFFE27A)));
    c.fill(roundRect(52, 34, 30, 6, 6), solid(hex(0xFFFFFF, 0.45f)));
    return c;
}

// ---- lettering ----

struct FontFile {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        data.assign(std::istreambuf_iterator<char>(in), {});
        // A font file may hold several fonts, and offset 0 asks for the first. The result is false
        // when the file can't be opened or the library doesn't accept it.
        return stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) != 0;
    }
};

// Coverage of `text` at `pixels`, centred in a w x h mask.
std::vector<float> letterMask(const FontFile& font, const std::string& text, float pixels, int w,
                              int h, float tracking) {
    std::vector<float> mask(std::size_t(w * h), 0);
    const float scale = stbtt_ScaleForPixelHeight(&font.info, pixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);
    float width = 0;
    // The first pass just measures, because the starting point of a centred line depends on its
    // full width. Both passes must advance in the same way or the text ends up off centre. Each
    // char is looked up as one code point, so the text has to be plain ASCII.
    for (char ch : text) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&font.info, ch, &adv, &lsb);
        width += float(adv) * scale + tracking;
    }
    // The loop adds spacing after the last letter too; taking it off keeps the visible letters
    // centred.
    width -= tracking;
    float pen = (float(w) - width) / 2;
    // `descent` is negative in stb_truetype, so the sum puts the middle of the band from ascent to
    // descent at half the height. With 124 pixels in a height of 220, that band takes rows 48 to
    // 172.
    const float baseline = (float(h) + float(ascent + descent) * scale) / 2;
    for (char ch : text) {
        int adv = 0, lsb = 0, gw = 0, gh = 0, xo = 0, yo = 0;
        stbtt_GetCodepointHMetrics(&font.info, ch, &adv, &lsb);
        // The fraction of the pen position goes into the rendering and its whole part into ox, so
        // letters keep their exact spacing: a pen at 100.3 renders shifted by 0.3 and is placed
        // from column 100. floor rather than a cast keeps this right for a negative pen, when the
        // text is wider than the mask.
        unsigned char* g = stbtt_GetCodepointBitmapSubpixel(&font.info, scale, scale,
                                                            pen - std::floor(pen), 0, ch, &gw,
                                                            &gh, &xo, &yo);
        const int ox = int(std::floor(pen)) + xo, oy = int(baseline) + yo;
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x) {
                const int X = ox + x, Y = oy + y;
                if (X < 0 || Y < 0 || X >= w || Y >= h) continue;
                float& m = mask[std::size_t(Y * w + X)];
                // Taking the larger value stops the edges of neighbouring letters from adding up
                // where their bitmaps overlap.
                m = std::max(m, float(g[y * gw + x]) / 255);
            }
        // The library allocates a bitmap for each letter, so it is released in each round. A space
        // has no pixels, and the loops above then do nothing.
        stbtt_FreeBitmap(g, nullptr);
        pen += float(adv) * scale + tracking;
    }
    return mask;
}

// Grows a coverage mask by `r` pixels (for outlines and shadows).
std::vector<float> dilate(const std::vector<float>& m, int w, int h, int r) {
    // Written to a second mask, because growing in place would read pixels that have already grown
    // and smear the shape down and to the right.
    std::vector<float> out(m.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int X = x + dx, Y = y + dy;
                    if (X < 0 || Y < 0 || X >= w || Y >= h) continue;
                    const float d = std::hypot(float(dx), float(dy));
                    if (d > float(r) + 0.5f) continue;
                    // The weight is 1 up to r - 0.5 and falls to 0 at r + 0.5, which keeps the
                    // grown edge soft. For r = 7, a distance of 6 counts fully and one of 7 counts
                    // half. The work per pixel grows with the square of r: 15 x 15 = 225 reads
                    // here.
                    best = std::max(best, m[std::size_t(Y * w + X)] * std::clamp(float(r) + 0.5f - d, 0.0f, 1.0f));
                }
            out[std::size_t(y * w + x)] = best;
        }
    return out;
}

// Blends a paint through a mask that must have the canvas's own size, since its rows are indexed
// by the canvas width. dx and dy move the picture right and down; pixels whose source falls
// outside the mask are left as they were.
void paintMask(Canvas& c, const std::vector<float>& m, const Paint& p, int dx = 0, int dy = 0) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const int X = x - dx, Y = y - dy;
            if (X < 0 || Y < 0 || X >= c.width() || Y >= c.height()) continue;
            const float v = m[std::size_t(Y * c.width() + X)];
            if (v > 0) c.blend(x, y, p(float(x), float(y)), v);
        }
}

// "NEXT DOOR" in warm window light with a dark outline and a drop shadow.
Canvas titleLogo(const FontFile& bold) {
    const int w = 900, h = 220;
    Canvas c(w, h);
    const std::vector<float> letters = letterMask(bold, "NEXT DOOR", 124, w, h, 4);
    const std::vector<float> outline = dilate(letters, w, h, 7);
    // From back to front: the shadow 10 pixels lower, the outline, then the letters. The shadow is
    // cast from the grown mask, so that it shows below the dark outline and not just below the
    // letters.
    paintMask(c, outline, solid(hex(0x000000, 0.55f)), 0, 10);
    paintMask(c, outline, solid(hex(0x1A1208)));
    paintMask(c, letters, vertical(hex(0xFFE7A3), hex(0xF08A1C), 40, 180));
    return c;
}

// ---- the painting ----

std::uint32_t lcg(std::uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

// Night in the street: the neighbour's house with lit windows, a figure upstairs, the moon.
Canvas streetAtNight() {
    const int w = 960, h = 540;
    Canvas c(w, h);
    const float horizon = 400;
    c.fill([](float, float) { return -1.0f; },
           vertical(hex(0x070B18), hex(0x2A3A66), 0, horizon));
    std::uint32_t seed = 7;
    // Each star takes four numbers in a fixed order: column, row, size and brightness. One call
    // more or fewer would move the stars that follow. Radii run from 0.6 to 1.59 and alphas from
    // 0.35 to 0.94.
    for (int i = 0; i < 160; ++i) {
        const float x = float(lcg(seed) % 960), y = float(lcg(seed) % 300);
        const float r = 0.6f + float(lcg(seed) % 100) / 100.0f;
        c.fill(circle(x, y, r), solid(hex(0xFFFFFF, 0.35f + float(lcg(seed) % 60) / 100.0f)));
    }
    c.glow(800, 96, 170, hex(0xBFD2FF, 0.28f));
    c.fill(circle(800, 96, 44), solid(hex(0xF4EDD6)));
    c.fill(circle(786, 86, 8), solid(hex(0xDCD3B8)));
    c.fill(circle(812, 110, 6), solid(hex(0xDCD3B8)));
    // Far hills and trees.
    c.fill([](float x, float y) { return (360 - 26 * std::sin(x * 0.006f) - 14 * std::sin(x * 0.021f + 1)) - y; },
           solid(hex(0x141D38)));
    // The trees stand on row 400, the horizon, and are painted before the house, so the house
    // would cover any that reached it.
    for (float tx : {70.0f, 150.0f, 905.0f})
        c.fill(polygon({{tx, 250}, {tx + 42, 400}, {tx - 42, 400}}), solid(hex(0x0E1529)));
    // The neighbour's house.
    const Rgba wall = hex(0x1A2240), roof = hex(0x10162B), dark = hex(0x0B1020);
    c.fill(roundRect(520, 318, 210, 110, 2), solid(wall));
    c.fill(polygon({{290, 214}, {520, 92}, {750, 214}}), solid(roof));
    c.fill(roundRect(640, 140, 18, 40, 2), solid(roof));
    const Rgba lit = hex(0xFFB23F);
    struct Window {
        float x, y;
        bool on;
    };
    const Window windows[] = {{390, 260, true}, {520, 260, false}, {650, 260, true},
                              {390, 360, false}, {650, 360, true}};
    // A glow also falls on what is already there, so the order of the list decides which frames
    // receive a neighbour's light. An unlit window stops after its dark frame. In a lit one the
    // glow comes before the pane, which then keeps its own colour, and the two crossbars come
    // last.
    for (const Window& wdw : windows) {
        c.fill(roundRect(wdw.x, wdw.y, 40, 32, 3), solid(dark));
        if (!wdw.on) continue;
        c.glow(wdw.x, wdw.y, 120, hex(0xFFA530, 0.22f));
        c.fill(roundRect(wdw.x, wdw.y, 34, 26, 2), vertical(hex(0xFFD27A), lit, wdw.y - 26, wdw.y + 26));
        c.fill(roundRect(wdw.x, wdw.y, 2, 26, 0), solid(dark));
        c.fill(roundRect(wdw.x, wdw.y, 34, 2, 0), solid(dark));
    }
    // Someone is watching from upstairs.
    c.fill(unite(circle(650, 248, 10), roundRect(650, 282, 20, 16, 10)), solid(hex(0x130C06)));
    // The front door, left ajar.
    c.fill(roundRect(520, 372, 30, 56, 2), solid(dark));
    c.fill(polygon({{530, 316}, {550, 320}, {550, 428}, {530, 428}}), solid(hex(0xFFB23F, 0.85f)));
    c.fill(polygon({{530, 428}, {550, 428}, {610, 540}, {500, 540}}), solid(hex(0xFFB23F, 0.12f)));
    // Lawn and fence.
    c.fill([=](float, float y) { return horizon + 28 - y; }, vertical(hex(0x16291F), hex(0x08120C), horizon + 28, 540));
    // x runs from 12 to 987 while the canvas ends at 960, so the row of pickets runs off the right
    // edge and fill leaves out the rest.
    for (int i = 0; i < 40; ++i) {
        const float x = 12 + float(i) * 25;
        c.fill(polygon({{x - 8, 470}, {x - 8, 432}, {x, 422}, {x + 8, 432}, {x + 8, 470}}), solid(hex(0x0D1322)));
    }
    c.fill(roundRect(480, 446, 480, 4, 0), solid(hex(0x0D1322)));
    c.fill(roundRect(480, 462, 480, 4, 0), solid(hex(0x0D1322)));
    // Darker corners draw the eye to the house.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (float(x) - 480) / 480, dy = (float(y) - 270) / 270;
            // The distance from the centre is scaled so that the middle of each side is at 1 and
            // the corners at about 1.41. Up to 0.55 nothing is darkened; the middle of a side gets
            // 0.5 x 0.6 = 30% black and the corners nearly 60%. This pass comes last so that it
            // darkens the layers together.
            const float v = smooth(0.55f, 1.45f, std::sqrt(dx * dx + dy * dy));
            c.blend(x, y, hex(0x000000), v * 0.6f);
        }
    return c;
}

// ---- the neighbours' portraits ----

// What tells the five neighbours apart in a head-and-shoulders picture: their clothes, hair and
// what they wear on their heads (the same as their looks in the game).
struct Look {
    Rgba shirt, hair;
    enum Hat { None, FlatCap, TopHat, Cap } hat = None;
    bool topHair = false, sideHair = true, moustache = false, beard = false, longBeard = false;
    bool glasses = false, sunglasses = false, tie = false, bowTie = false, stout = false;
};

// Painted from back to front, each part over the one before: clothes, neck, ears, head, hair,
// beard, face and hat. Ears, hair, beard and hat brims are placed from headW, so a stout head of
// 33 instead of 29 takes them along; eyes, nose and mouth stay where they are.
Canvas portrait(const Look& l) {
    Canvas c(128, 128);
    const Rgba skin = hex(0xEDC29E), shade = hex(0xD9A783), ink = hex(0x1C1614);
    const float headW = l.stout ? 33 : 29, headH = 31;
    // Shoulders in the shirt, the neck, a tie or a bow tie.
    c.fill([&](float x, float y) {
        const float d = roundRect(64, 122, l.stout ? 54 : 48, 30, 26)(x, y);
        return std::max(d, y - 128);
    }, solid(l.shirt));
    c.fill(polygon({{52, 90}, {64, 104}, {76, 90}}), solid(mix(l.shirt, hex(0xFFFFFF), 0.55f)));
    c.fill(roundRect(64, 86, 10, 10, 4), solid(shade));
    if (l.tie) c.fill(polygon({{60, 96}, {68, 96}, {71, 124}, {64, 128}, {57, 124}}), solid(hex(0x9A1F1F)));
    if (l.bowTie) {
        c.fill(polygon({{64, 98}, {50, 91}, {50, 105}}), solid(hex(0x9A1F1F)));
        c.fill(polygon({{64, 98}, {78, 91}, {78, 105}}), solid(hex(0x9A1F1F)));
    }
    // Ears and the head.
    c.fill(circle(64 - headW, 58, 7), solid(shade));
    c.fill(circle(64 + headW, 58, 7), solid(shade));
    c.fill(roundRect(64, 56, headW, headH, headW - 2), solid(skin));
    // Hair: on top, or a grey fringe round the sides of a bald head.
    if (l.topHair) c.fill(subtract(roundRect(64, 38, headW + 2, 16, 14), circle(64, 62, headW - 2)), solid(l.hair));
    if (l.sideHair) {
        c.fill(roundRect(64 - headW + 2, 50, 5, 12, 4), solid(l.hair));
        c.fill(roundRect(64 + headW - 2, 50, 5, 12, 4), solid(l.hair));
    }
    // Beard under the face.
    if (l.beard) {
        // The chin is at row 56 + 31 = 87, so a short beard shows 3 pixels below it and a long one
        // 17.
        const float bottom = l.longBeard ? 104 : 90;
        c.fill(polygon({{64 - headW + 4, 62}, {64 + headW - 4, 62}, {64 + headW - 8, bottom - 10},
                        {64, bottom}, {64 - headW + 8, bottom - 10}}), solid(l.hair));
        c.fill(roundRect(64, 72, 9, 4, 3), solid(skin));  // the mouth shows through
    }
    // Eyes, brows, nose, mouth.
    if (l.sunglasses) {
        c.fill(roundRect(52, 54, 10, 6, 3), solid(ink));
        c.fill(roundRect(76, 54, 10, 6, 3), solid(ink));
        c.fill(roundRect(64, 52, 4, 1.5f, 1), solid(ink));
    } else {
        c.fill(circle(53, 54, 3.4f), solid(ink));
        c.fill(circle(75, 54, 3.4f), solid(ink));
        c.fill(segment(46, 45, 58, 44, 3.2f), solid(mix(l.hair, ink, 0.3f)));
        c.fill(segment(70, 44, 82, 45, 3.2f), solid(mix(l.hair, ink, 0.3f)));
    }
    // Frames go over eyes already drawn, while dark glasses above replace eyes and brows
    // altogether.
    if (l.glasses) {
        c.fill(ring(53, 54, 8, 2.2f), solid(ink));
        c.fill(ring(75, 54, 8, 2.2f), solid(ink));
        c.fill(segment(61, 54, 67, 54, 2), solid(ink));
    }
    c.fill(circle(64, 63, 5.5f), solid(shade));
    if (l.moustache) c.fill(roundRect(64, 71, 11, 3.5f, 3), solid(l.hair));
    c.fill(segment(57, 77, 71, 77, 2.6f), solid(hex(0x8C3A32)));
    // Hats.
    const float top = 56 - headH;
    switch (l.hat) {
    case Look::FlatCap:
        c.fill(roundRect(64, top + 8, headW + 3, 9, 8), solid(hex(0x73614A)));
        c.fill(roundRect(64, top + 16, headW + 6, 3, 2), solid(hex(0x5E4F3B)));
        break;
    case Look::TopHat:
        c.fill(roundRect(64, top - 12, 20, 20, 2), solid(hex(0x141214)));
        c.fill(roundRect(64, top - 2, 20, 3, 1), solid(hex(0x99192A)));
        c.fill(roundRect(64, top + 4, headW + 8, 3, 2), solid(hex(0x141214)));
        break;
    case Look::Cap:
        c.fill(subtract(roundRect(64, top + 6, headW + 1, 12, 11), roundRect(64, top + 22, 60, 4, 0)),
               solid(hex(0xCC1A1A)));
        // The peak is moved 10 pixels to the right of the crown, as if seen slightly from the
        // side.
        c.fill(roundRect(64 + 10, top + 17, headW - 2, 3, 2), solid(hex(0xA31515)));
        break;
    case Look::None: break;
    }
    return c;
}

// The five looks, as the game dresses them.
Look look(int n) {
    Look l;
    switch (n) {
    case 1:
        l.shirt = hex(0x4D6BAD); l.hair = hex(0x736B66); l.moustache = true; l.tie = true;
        break;
    case 2:
        l.shirt = hex(0xB82E29); l.hair = hex(0x38291F); l.beard = true; l.stout = true;
        l.sideHair = false; l.hat = Look::FlatCap;
        break;
    case 3:
        l.shirt = hex(0x52804D); l.hair = hex(0x736B66); l.glasses = true; l.bowTie = true;
        break;
    case 4:
        l.shirt = hex(0x1F1F24); l.hair = hex(0xF2F2ED); l.beard = true; l.longBeard = true;
        l.moustache = true; l.hat = Look::TopHat;
        break;
    default:
        l.shirt = hex(0xF2CC26); l.hair = hex(0xD96B24); l.topHair = true; l.sideHair = true;
        l.sunglasses = true; l.hat = Look::Cap;
        break;
    }
    return l;
}

// ---- what each mission is about, for its card in the level selection ----

void iconKey(Canvas& c) {
    // The shank starts at x = 52, outside the hole's edge at 49, so adding it doesn't close the
    // hole.
    c.fill(subtract(circle(38, 64, 24), circle(38, 64, 11)), kInk);
    c.fill(roundRect(82, 64, 30, 7, 3), kInk);
    c.fill(roundRect(98, 78, 5, 10, 2), kInk);
    c.fill(roundRect(84, 76, 4, 8, 2), kInk);
}
void iconDrop(Canvas& c) {
    // At row 70 the triangle is 28 wide to each side and the circle about 28.3, so the straight
    // sides run into the round part without a step.
    c.fill(unite(circle(64, 80, 30), polygon({{64, 14}, {92, 70}, {36, 70}})), kInk);
    c.erase(arc(64, 80, 18, 6, -2.6f, -1.7f));
}
void iconBottle(Canvas& c) {
    c.fill(unite(roundRect(64, 80, 22, 38, 10), roundRect(64, 30, 9, 16, 3)), kInk);
    c.erase(roundRect(64, 80, 14, 12, 3));
}
void iconMap(Canvas& c) {
    c.fill(polygon({{18, 30}, {46, 20}, {82, 32}, {110, 22}, {110, 98}, {82, 108}, {46, 96}, {18, 106}}),
           kInk);
    c.erase(segment(46, 24, 46, 94, 4));
    c.erase(segment(82, 34, 82, 104, 4));
    c.erase(segment(30, 80, 60, 58, 5));
    c.erase(segment(60, 58, 96, 66, 5));
    c.erase(circle(96, 52, 7));
}
void iconTorch(Canvas& c) {
    c.fill(roundRect(40, 88, 12, 30, 5), kInk);
    c.fill(polygon({{26, 56}, {54, 56}, {62, 36}, {18, 36}}), kInk);
    // Half transparent, so the beam stays paler than the torch under whatever tint the scene gives
    // it.
    c.fill(polygon({{62, 28}, {112, 8}, {112, 64}, {62, 44}}), solid(hex(0xFFFFFF, 0.55f)));
}
void iconOilCan(Canvas& c) {
    c.fill(roundRect(54, 80, 34, 26, 6), kInk);
    c.fill(polygon({{84, 66}, {118, 42}, {122, 48}, {88, 78}}), kInk);
    c.fill(roundRect(50, 48, 12, 8, 3), kInk);
    c.fill(unite(circle(112, 90, 8), polygon({{112, 70}, {119, 88}, {105, 88}})), kInk);
}
void iconApple(Canvas& c) {
    c.fill(unite(circle(50, 74, 30), circle(78, 74, 30)), kInk);
    c.erase(circle(64, 40, 9));
    c.fill(segment(64, 46, 70, 24, 6), kInk);
    c.fill(polygon({{72, 30}, {96, 18}, {86, 36}}), kInk);
}
void iconPlate(Canvas& c) {
    c.fill(subtract(circle(64, 64, 48), circle(64, 64, 38)), kInk);
    c.fill(circle(64, 64, 28), kInk);
}
void iconChildren(Canvas& c) {
    // Each pair is a centre column and a scale. Heights are measured upwards from the ground, so
    // the smaller child stands on the same row 116 as the taller one: the heads are centred at
    // rows 42 and 55.2.
    for (const std::pair<float, float>& p : {std::pair{42.0f, 1.0f}, std::pair{88.0f, 0.8f}}) {
        const float x = p.first, s = p.second;
        c.fill(circle(x, 108 - 66 * s, 13 * s), kInk);
        c.fill([=](float px, float py) {
            const float d = roundRect(x, 116 - 24 * s, 24 * s, 26 * s, 18 * s)(px, py);
            return std::max(d, py - 116);
        }, kInk);
    }
}
void iconComputer(Canvas& c) {
    c.fill(subtract(roundRect(64, 54, 48, 34, 6), roundRect(64, 52, 38, 24, 3)), kInk);
    c.fill(roundRect(64, 96, 8, 8, 2), kInk);
    c.fill(roundRect(64, 108, 30, 5, 3), kInk);
    c.fill(roundRect(54, 52, 12, 4, 2), kInk);
}
void iconBubble(Canvas& c) {
    c.fill(ring(64, 64, 42, 8), kInk);
    c.fill(arc(64, 64, 28, 7, 1.9f, 2.9f), kInk);
    c.fill(circle(96, 104, 8), kInk);
}
void iconMedicine(Canvas& c) {
    c.fill(roundRect(64, 64, 44, 44, 12), kInk);
    c.erase(roundRect(64, 64, 26, 8, 2));
    c.erase(roundRect(64, 64, 8, 26, 2));
}
void iconPan(Canvas& c) {
    c.fill(subtract(circle(50, 70, 36), circle(50, 70, 26)), kInk);
    c.fill(circle(50, 70, 20), solid(hex(0xFFFFFF, 0.5f)));
    c.fill(segment(82, 52, 120, 28, 12), kInk);
}
void iconBell(Canvas& c) {
    c.fill(polygon({{28, 94}, {100, 94}, {92, 80}, {90, 50}, {64, 26}, {38, 50}, {36, 80}}), kInk);
    c.fill(circle(64, 104, 10), kInk);
    c.fill(circle(64, 24, 7), kInk);
}

// ---- the list ----

struct Picture {
    std::string name;
    std::function<Canvas()> paint;
};

Canvas icon(IconPainter p) {
    Canvas c(128, 128);
    p(c);
    return c;
}

// A null font leaves the title out of the list, so it is neither written nor checked. The title's
// entry keeps the pointer, so the font must outlive the list.
std::vector<Picture> pictures(const FontFile* bold) {
    std::vector<Picture> list = {
        {"button_wide", [] { return button(360, 112, 30); }},
        {"button_round", [] { return button(112, 112, 52); }},
        {"button_tab", [] { return button(96, 96, 24); }},
        {"level_card", [] { return button(240, 260, 36); }},
        {"pill", [] { return panel(300, 84, 40, 4); }},
        {"panel", [] { return panel(840, 520, 40, 6); }},
        {"panel_small", [] { return panel(640, 360, 36, 6); }},
        {"panel_side", [] { return panel(500, 640, 40, 6); }},
        {"portrait_card", [] { return panel(180, 230, 28, 5); }},
        {"panel_dialog", [] { return panel(620, 220, 32, 5); }},
        {"panel_banner", [] { return panel(620, 150, 28, 5); }},
        {"panel_note", [] { return panel(600, 80, 24, 4); }},
        {"panel_hint", [] { return panel(640, 440, 36, 6); }},
        {"coin", coin},
        {"fade", fade},
        {"street_at_night", streetAtNight},
        {"icon_speaker", [] { return icon(iconSpeaker); }},
        {"icon_speaker_off", [] { return icon(iconSpeakerOff); }},
        {"icon_note", [] { return icon(iconNote); }},
        {"icon_note_off", [] { return icon(iconNoteOff); }},
        {"icon_gear", [] { return icon(iconGear); }},
        {"icon_play", [] { return icon(iconPlay); }},
        {"icon_back", [] { return icon(iconBack); }},
        {"icon_star", [] { return icon(iconStar); }},
        {"icon_grid", [] { return icon(iconGrid); }},
        {"icon_power", [] { return icon(iconPower); }},
        {"icon_video", [] { return icon(iconVideo); }},
        {"icon_person", [] { return icon(iconPerson); }},
        {"icon_close", [] { return icon(iconClose); }},
        {"icon_check", [] { return icon(iconCheck); }},
        {"icon_lock", [] { return icon(iconLock); }},
        {"icon_plus", [] { return icon(iconPlus); }},
        {"icon_pause", [] { return icon(iconPause); }},
        {"icon_replay", [] { return icon(iconReplay); }},
        {"icon_home", [] { return icon(iconHome); }},
        {"icon_skip", [] { return icon(iconSkip); }},
        {"icon_hint", [] { return icon(iconHint); }},
        {"icon_flag", [] { return icon(iconFlag); }},
        {"icon_key", [] { return icon(iconKey); }},
        {"icon_drop", [] { return icon(iconDrop); }},
        {"icon_bottle", [] { return icon(iconBottle); }},
        {"icon_map", [] { return icon(iconMap); }},
        {"icon_torch", [] { return icon(iconTorch); }},
        {"icon_oil_can", [] { return icon(iconOilCan); }},
        {"icon_apple", [] { return icon(iconApple); }},
        {"icon_plate", [] { return icon(iconPlate); }},
        {"icon_children", [] { return icon(iconChildren); }},
        {"icon_computer", [] { return icon(iconComputer); }},
        {"icon_bubble", [] { return icon(iconBubble); }},
        {"icon_medicine", [] { return icon(iconMedicine); }},
        {"icon_pan", [] { return icon(iconPan); }},
        {"icon_bell", [] { return icon(iconBell); }},
    };
    // n is captured by value, because the function is called after the loop has ended.
    for (int n = 1; n <= 5; ++n)
        list.push_back({"portrait_" + std::to_string(n), [n] { return portrait(look(n)); }});
    if (bold) list.push_back({"title_logo", [bold] { return titleLogo(*bold); }});
    return list;
}

std::vector<std::uint8_t> encode(const Canvas& c) {
    std::vector<std::uint8_t> png;
    const std::vector<std::uint8_t> px = c.bytes();
    // The writer hands the PNG over through the callback, and the first argument after it comes
    // back as ctx, which is how the function without captures reaches `png`. The last argument is
    // the length of a row in bytes, four for each pixel.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(ctx);
            const auto* b = static_cast<const std::uint8_t*>(data);
            out->insert(out->end(), b, b + size);
        },
        &png, c.width(), c.height(), 4, px.data(), c.width() * 4);
    return png;
}

// A file that can't be opened reads as empty, so in a check a missing picture counts as one that
// differs.
std::vector<std::uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int main(int argc, char** argv) {
    // --check counts only with a directory after it. Exit codes are 0 when the run found no
    // difference, 1 when a picture differs and 2 for a wrong command line.
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: sprite_art OUT_DIR | sprite_art --check DIR\n";
        return 2;
    }
    // The directory is the last argument in both forms of the command.
    const std::filesystem::path dir = argv[argc - 1];
    FontFile bold;
    const bool haveFont = bold.load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    if (!haveFont) std::cerr << "sprite_art: DejaVu Sans Bold is missing: no title lettering\n";
    int differ = 0;
    if (!check) std::filesystem::create_directories(dir);
    for (const Picture& p : pictures(haveFont ? &bold : nullptr)) {
        const std::vector<std::uint8_t> png = encode(p.paint());
        const std::filesystem::path file = dir / (p.name + ".png");
        if (check) {
            // The encoded files are compared byte for byte, so a change in how the PNG is
            // compressed is reported just like a change in the pixels. The loop goes on after a
            // difference in order to name each such file, and nothing is written in this mode.
            if (readFile(file) != png) {
                std::cerr << file.string() << " is not what sprite_art paints\n";
                ++differ;
            }
            continue;
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the next picture is painted. Binary mode keeps line-end bytes inside
        // the PNG from being translated.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                    std::streamsize(png.size()));
    }
    return differ == 0 ? 0 : 1;
}
