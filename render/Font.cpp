/*
 * Bakes one run of characters from a font file into a white texture at a single size, then
 * measures and places text by scaling those baked figures. load has to succeed before glyph,
 * advance, quad or width is used, since they read glyphs_. decode stands apart: it turns UTF-8
 * into the code points the others take.
 */
#include "render/Font.h"

#include <fstream>
#include <iterator>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace nd {

bool Font::load(const GlFunctions& gl, const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (file.empty()) {
        error = "cannot read the font " + path;
        return false;
    }
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
        error = path + " is not a TrueType font";
        return false;
    }
    constexpr int kSide = 1024;
    std::vector<unsigned char> alpha(kSide * kSide);
    std::vector<stbtt_packedchar> packed(kCount);
    stbtt_pack_context pack;
    // The 2 is the gap in pixels between glyphs, which keeps texture filtering from picking up a
    // neighbour.
    stbtt_PackBegin(&pack, alpha.data(), kSide, kSide, 0, 2, nullptr);
    stbtt_PackSetOversampling(&pack, 1, 1);
    const bool ok = stbtt_PackFontRange(&pack, file.data(), 0, kBakeSize, kFirst, kCount,
                                        packed.data()) != 0;
    stbtt_PackEnd(&pack);
    if (!ok) {
        error = "the font atlas is too small for " + path;
        return false;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    // Members change only from here on, past the last failure, so a failed load leaves them as
    // they were. descent is negative below the baseline, so subtracting it adds: 800, -200 and a
    // gap of 90 give 1090 units.
    ascent_ = float(ascent) * scale;
    lineHeight_ = float(ascent - descent + gap) * scale;

    glyphs_.clear();
    for (const stbtt_packedchar& p : packed) {
        const float inv = 1.0f / kSide;
        glyphs_.push_back({p.xoff, p.yoff, p.xoff2, p.yoff2, p.x0 * inv, p.y0 * inv, p.x1 * inv,
                           p.y1 * inv, p.xadvance});
    }
    // Colour stays white and coverage goes into alpha, so a drawing colour can tint the glyphs.
    std::vector<std::uint8_t> rgba(alpha.size() * 4, 255);
    for (std::size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
    texture_ = std::make_unique<Texture>(gl, kSide, kSide, rgba.data());
    return true;
}

const Font::Glyph& Font::glyph(char32_t c) const {
    if (c < kFirst || c >= kFirst + kCount) c = U'?';
    return glyphs_[c - kFirst];
}

float Font::advance(char32_t c, float pixels) const {
    return glyph(c).advance * pixels / kBakeSize;
}

GlyphQuad Font::quad(char32_t c, float penX, float pixels) const {
    const Glyph& g = glyph(c);
    const float s = pixels / kBakeSize;
    // The y values are measured from the baseline, negative above it. The pen is not moved here;
    // advance gives the step to the next character.
    return {penX + g.x0 * s, g.y0 * s, penX + g.x1 * s, g.y1 * s, g.u0, g.v0, g.u1, g.v1};
}

float Font::width(std::u32string_view text, float pixels) const {
    float w = 0;
    for (char32_t c : text) w += advance(c, pixels);
    return w;
}

std::u32string Font::decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80          ? 0
                          : (b >> 5) == 0x06 ? 1
                          : (b >> 4) == 0x0E ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of
        // the text gives '?'.
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // The shifted mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07. For C3 A9 that
        // leaves 3, and (3 << 6) | 0x29 is 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            valid = valid && (cont >> 6) == 2;
            c = (c << 6) | (cont & 0x3F);
        }
        out.push_back(valid ? c : U'?');
        // A bad sequence skips only its first byte, so a good character after it survives: C3 41
        // gives '?' and then 'A'.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

}  // namespace nd
