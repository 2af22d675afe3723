#pragma once
// An RGBA texture on the GPU, rows top first.
#include <cstdint>

#include "render/GlFunctions.h"

namespace nd {

class Texture {
public:
    Texture(const GlFunctions& gl, int width, int height, const std::uint8_t* rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    const GlFunctions& gl_;
    GLuint id_ = 0;
    int width_, height_;
};

}  // namespace nd
