/*
 * Registers the shape's settings and bumps the process-wide static set version as static parts
 * come and go.
 */
#include "platform/graphics/MeshRenderer.h"

namespace nd {

ND_COMPONENT(MeshRenderer) {
    r.field("shape", &MeshRenderer::shape)
        .field("size", &MeshRenderer::size)
        .field("radius", &MeshRenderer::radius)
        .field("height", &MeshRenderer::height)
        .field("colour", &MeshRenderer::colour)
        .field("surface", &MeshRenderer::surface)
        .field("patternColour", &MeshRenderer::patternColour)
        .field("patternScale", &MeshRenderer::patternScale)
        .field("isStatic", &MeshRenderer::isStatic)
        .field("receivesLight", &MeshRenderer::receivesLight);
}

void MeshRenderer::onEnable() {
    // Parts that are not static leave the version alone and so cause no rebuild.
    if (isStatic) markStaticSetChanged();
}

void MeshRenderer::onDisable() {
    // Hiding counts too, or the merged buffer would keep the part.
    if (isStatic) markStaticSetChanged();
}

}  // namespace nd
