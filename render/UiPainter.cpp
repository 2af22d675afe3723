/*
 * Draws the 2D layer as batches of textured, tinted triangles in screen pixels with y up.
 * Everything between begin() and end() ends in quad(), which collects vertices until the texture
 * or the clip changes; flush() then uploads them and issues one draw call. Plain rectangles, discs
 * and glyphs differ only in their texture, so one shader serves them all. init() must succeed
 * first, and a texture passed in has to live until its batch is flushed.
 */
#include "render/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/ui/TextLines.h"

namespace nd {
namespace {

// Maps pixels to clip space: on a 1280-wide screen x = 0 becomes -1, 640 becomes 0 and 1280
// becomes 1. Y is not flipped, as GL also counts upwards.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = texture(uTexture, vUv) * vColour; }
)";

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A white disc (or ring) whose alpha falls off over the outermost texel or two.
std::vector<std::uint8_t> discPixels(int side, bool ring) {
    // Everything starts at 255 and only alpha is changed below, so the vertex colour alone decides
    // the tint.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(side * side) * 4, 255);
    const float r = side * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            // For a side of 128 the radius is 64; at distance 63.25 alpha is 0.75 / 1.5 = 0.5.
            float a = std::clamp(r - d, 0.0f, 1.5f) / 1.5f;
            // The ring also fades out inwards, reaching zero at 86% of the radius.
            if (ring) a *= std::clamp(d - r * 0.86f, 0.0f, 1.5f) / 1.5f;
            px[static_cast<std::size_t>(y * side + x) * 4 + 3] = toByte(a);
        }
    }
    return px;
}

}  // namespace

UiPainter::UiPainter(const GlFunctions& gl) : gl_(gl), program_(gl) {}

UiPainter::~UiPainter() {
    if (vao_) gl_.DeleteVertexArrays(1, &vao_);
    if (vbo_) gl_.DeleteBuffers(1, &vbo_);
}

bool UiPainter::init(std::string& error) {
    if (!program_.build(kVertex, kFragment, error)) return false;
    // Sampling white leaves the vertex colour unchanged, which lets rect() use the textured path.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = std::make_unique<Texture>(gl_, 1, 1, white);
    constexpr int kDisc = 128;
    disc_ = std::make_unique<Texture>(gl_, kDisc, kDisc, discPixels(kDisc, false).data());
    ring_ = std::make_unique<Texture>(gl_, kDisc, kDisc, discPixels(kDisc, true).data());
    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &vbo_);
    gl_.BindVertexArray(vao_);
    // VertexAttribPointer records the buffer bound at that moment, so the buffer must be bound
    // before the attributes are described.
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
    gl_.EnableVertexAttribArray(2);
    // Normalised, so the bytes 0..255 reach the shader as 0..1.
    gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, colour)));
    gl_.BindVertexArray(0);
    return true;
}

void UiPainter::begin(int width, int height) {
    width_ = width;
    height_ = height;
    drawCalls_ = 0;
    clips_.clear();
    current_ = nullptr;
    vertices_.clear();
    // The font is loaded in the first frame and tried only once; after a failure text() returns
    // early and the warning is not repeated.
    if (!fontTried_) {
        fontTried_ = true;
        std::string error;
        if (!font_.load(gl_, Font::kDefaultPath, error))
            Log::get().warning(error + "; texts are not drawn");
    }
    gl_.Viewport(0, 0, width, height);
    // The state is set anew each frame rather than assumed. end() turns off blending and
    // scissoring but does not restore depth testing or culling.
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.Disable(GL_SCISSOR_TEST);
    program_.use();
    gl_.Uniform2f(program_.uniform("uScreen"), float(width), float(height));
    gl_.Uniform1i(program_.uniform("uTexture"), 0);
    gl_.ActiveTexture(GL_TEXTURE0);
}

void UiPainter::end() {
    flush();
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Disable(GL_BLEND);
}

void UiPainter::use(const Texture& texture) {
    if (current_ == &texture) return;
    // The waiting vertices belong to the old texture, so they are drawn before current_ changes.
    flush();
    current_ = &texture;
}

void UiPainter::flush() {
    if (vertices_.empty() || !current_) return;
    gl_.BindTexture(GL_TEXTURE_2D, current_->id());
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                   vertices_.data(), GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    gl_.BindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
}

void UiPainter::quad(const UiRect& r, float u0, float v0, float u1, float v1, const Color& c,
                     const Texture& texture) {
    // Drops what cannot be seen, including glyphs without area such as spaces.
    if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
    use(texture);
    const std::uint8_t rgba[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // v0 is the picture's top row, drawn at the rectangle's top edge.
    const Vertex corners[4] = {{x0, y1, u0, v0, {}}, {x1, y1, u1, v0, {}},
                               {x1, y0, u1, v1, {}}, {x0, y0, u0, v1, {}}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        Vertex v = corners[i];
        std::copy_n(rgba, 4, v.colour);
        vertices_.push_back(v);
    }
}

void UiPainter::rect(const UiRect& r, const Color& colour) { quad(r, 0, 0, 1, 1, colour, *white_); }

void UiPainter::image(const UiRect& r, const Texture& texture, const Color& tint) {
    quad(r, 0, 0, 1, 1, tint, texture);
}

void UiPainter::disc(glm::vec2 centre, float radius, const Color& colour, bool ring) {
    quad({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, 0, 0, 1, 1, colour,
         ring ? *ring_ : *disc_);
}

void UiPainter::text(const UiRect& r, std::string_view utf8, float pixels,
                     TextAlignment alignment, const Color& colour) {
    if (!font_.loaded() || utf8.empty() || pixels <= 0) return;
    const auto measure = [&](const std::u32string& line) { return font_.width(line, pixels); };
    const auto lines = wrapLines(Font::decode(utf8), r.width, measure);
    // The alignment value is read as a three by three grid, row by row: 4 gives column 1 and row
    // 1, the middle.
    const int a = static_cast<int>(alignment);
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const float lineHeight = font_.lineHeight(pixels);
    const float block = lineHeight * float(lines.size());
    // Y runs upwards, so top is the upper edge of the text block. For a rectangle at y 100 with
    // height 60 and a block of 40, top is 160, 150 or 140 for upper, middle and lower.
    const float top = row == 0   ? r.y + r.height
                      : row == 1 ? r.y + (r.height + block) * 0.5f
                                 : r.y + block;
    float baseline = top - font_.ascent(pixels);
    for (const std::u32string& line : lines) {
        const float w = font_.width(line, pixels);
        // Each line is placed by its own width, so centred and right-aligned lines start at
        // different points.
        float pen = column == 0   ? r.x
                    : column == 1 ? r.x + (r.width - w) * 0.5f
                                  : r.x + r.width - w;
        for (char32_t c : line) {
            const GlyphQuad g = font_.quad(c, pen, pixels);
            // Glyph boxes measure y downwards from the baseline, so g.y1 is the lower edge and is
            // subtracted to get the rectangle's bottom.
            quad({g.x0, baseline - g.y1, g.x1 - g.x0, g.y1 - g.y0}, g.u0, g.v0, g.u1, g.v1, colour,
                 font_.texture());
            pen += font_.advance(c, pixels);
        }
        baseline -= lineHeight;
    }
}

void UiPainter::pushClip(const UiRect& clip) {
    // The scissor applies to whole draw calls, so quads collected under the old clip must go out
    // before it changes.
    flush();
    // Intersecting with the enclosing clip keeps a nested one from showing anything outside its
    // parent.
    clips_.push_back(clips_.empty() ? clip : clips_.back().intersect(clip));
    applyClip();
}

void UiPainter::popClip() {
    flush();
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void UiPainter::applyClip() {
    if (clips_.empty()) {
        gl_.Disable(GL_SCISSOR_TEST);
        return;
    }
    const UiRect& c = clips_.back();
    gl_.Enable(GL_SCISSOR_TEST);
    // Rounds outwards so partly covered pixels stay visible: x 10.4 with width 5.2 becomes 10 to
    // 16. GL rejects negative sizes, hence the limit at 0 below.
    const auto x0 = static_cast<GLint>(std::floor(c.x)), y0 = static_cast<GLint>(std::floor(c.y));
    const auto x1 = static_cast<GLint>(std::ceil(c.x + c.width));
    const auto y1 = static_cast<GLint>(std::ceil(c.y + c.height));
    gl_.Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace nd
