/*
 * Uploads RGBA bytes into a GL texture in the constructor and deletes it in the destructor, so
 * both need a current context.
 */
#include "render/Texture.h"

namespace nd {

Texture::Texture(const GlFunctions& gl, int width, int height, const std::uint8_t* rgba)
    : gl_(gl), width_(width), height_(height) {
    gl_.GenTextures(1, &id_);
    gl_.BindTexture(GL_TEXTURE_2D, id_);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // There is one level only; GL's default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { gl_.DeleteTextures(1, &id_); }

}  // namespace nd
