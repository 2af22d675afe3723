/*
 * Registers the sprite field on top of those from UiGraphic.
 */
#include "platform/ui/UiImage.h"

#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(UiImage) {
    r.base<UiGraphic>().field("sprite", &UiImage::sprite);
}

}  // namespace nd
