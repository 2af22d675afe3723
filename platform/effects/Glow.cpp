/*
 * Registers each public field of Glow under its own name for reflection; Glow carries settings and
 * has no per-frame work.
 */
#include "platform/effects/Glow.h"

namespace nd {

ND_COMPONENT(Glow) {
    r.field("shape", &Glow::shape)
        .field("colour", &Glow::colour)
        .field("radius", &Glow::radius)
        .field("length", &Glow::length)
        .field("endRadius", &Glow::endRadius)
        .field("additive", &Glow::additive)
        .field("pulse", &Glow::pulse)
        .field("crisp", &Glow::crisp);
}

}  // namespace nd
