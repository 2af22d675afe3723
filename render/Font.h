#pragma once
// A TrueType font baked once into an atlas (Latin-1), measured and laid out at any pixel size.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/Texture.h"

namespace nd {

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels, y down from the baseline
    float u0, v0, u1, v1;
};

class Font {
public:
    static constexpr float kBakeSize = 48;
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // False with `error` set when the file cannot be read or is not a font.
    bool load(const GlFunctions& gl, const std::string& path, std::string& error);
    bool loaded() const { return texture_ != nullptr; }
    const Texture& texture() const { return *texture_; }

    // At `pixels` size: advance of one code point, the quad of a glyph at pen x (baseline 0),
    // the distance from the baseline to the top of a line and the height of a line.
    float advance(char32_t c, float pixels) const;
    GlyphQuad quad(char32_t c, float penX, float pixels) const;
    float ascent(float pixels) const { return ascent_ * pixels / kBakeSize; }
    float lineHeight(float pixels) const { return lineHeight_ * pixels / kBakeSize; }
    float width(std::u32string_view text, float pixels) const;

    // UTF-8 to code points; bytes that are not valid UTF-8 read as '?'.
    static std::u32string decode(std::string_view utf8);

private:
    struct Glyph {
        float x0, y0, x1, y1, u0, v0, u1, v1, advance;
    };
    const Glyph& glyph(char32_t c) const;

    static constexpr char32_t kFirst = 32;
    static constexpr int kCount = 224;  // up to U+00FF
    std::vector<Glyph> glyphs_;
    float ascent_ = 0, lineHeight_ = 0;
    std::unique_ptr<Texture> texture_;
};

}  // namespace nd
