#pragma once
// A picture (by sprite name; none draws a plain tinted rectangle) filling its rectangle.
#include <string>

#include "platform/ui/UiGraphic.h"

namespace nd {

class UiImage : public UiGraphic {
public:
    std::string sprite;
};

}  // namespace nd
