/*
 * Registers the label's text, font size and alignment for reflection, on top of its UiGraphic
 * base.
 */
#include "platform/ui/UiText.h"

namespace nd {

ND_COMPONENT(UiText) {
    r.base<UiGraphic>()
        .field("text", &UiText::text)
        .field("fontSize", &UiText::fontSize)
        .field("alignment", &UiText::alignment);
}

}  // namespace nd
