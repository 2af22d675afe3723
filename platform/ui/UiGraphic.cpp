/*
 * Registers the fields shared by graphics, for derived classes to build on.
 */
#include "platform/ui/UiGraphic.h"

#include "platform/core/Reflection.h"

namespace nd {

void UiGraphic::reflectBase(ClassBuilder<UiGraphic>& r) {
    r.field("colour", &UiGraphic::colour).field("raycastTarget", &UiGraphic::raycastTarget);
}

}  // namespace nd
