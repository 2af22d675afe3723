#pragma once
// A label drawn inside its rectangle. Labels let touches through unless told otherwise, so a
// caption never blocks the button it sits on or next to.
#include <cstdint>
#include <string>

#include "platform/core/Reflection.h"
#include "platform/ui/UiGraphic.h"

namespace nd {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class UiText : public UiGraphic {
public:
    UiText() { raycastTarget = false; }

    std::string text;
    std::int32_t fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
};

}  // namespace nd

ND_ENUM(nd::TextAlignment, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
        {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6},
        {"LowerCenter", 7}, {"LowerRight", 8});
