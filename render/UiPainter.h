#pragma once
// Flat 2D drawing in screen pixels (origin bottom-left, y up, as UiRect): rectangles, pictures,
// discs and text, batched into as few draw calls as the textures and clips allow.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "render/Font.h"
#include "render/ShaderProgram.h"
#include "render/Texture.h"

namespace nd {

class UiPainter {
public:
    explicit UiPainter(const GlFunctions& gl);
    ~UiPainter();
    bool init(std::string& error);

    void begin(int width, int height);
    void end();

    void rect(const UiRect& r, const Color& colour);
    void image(const UiRect& r, const Texture& texture, const Color& tint);
    // A soft-edged disc; `ring` draws only its edge.
    void disc(glm::vec2 centre, float radius, const Color& colour, bool ring = false);
    // Wrapped at the rectangle's width and placed by `alignment`; lines that do not fit the
    // rectangle's height run over its edge rather than vanish.
    void text(const UiRect& r, std::string_view utf8, float pixels, TextAlignment alignment,
              const Color& colour);
    // Later drawing is limited to `clip` (intersected with the present clip), or to nothing.
    void pushClip(const UiRect& clip);
    void popClip();

    const Font& font() const { return font_; }
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t colour[4];
    };
    void quad(const UiRect& r, float u0, float v0, float u1, float v1, const Color& c,
              const Texture& texture);
    void use(const Texture& texture);
    void flush();
    void applyClip();

    const GlFunctions& gl_;
    ShaderProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::unique_ptr<Texture> white_, disc_, ring_;
    Font font_;
    bool fontTried_ = false;
    const Texture* current_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<UiRect> clips_;
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0;
};

}  // namespace nd
