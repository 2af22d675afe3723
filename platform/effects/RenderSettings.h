#pragma once
// Scene-wide lighting the renderer reads. A scene sets it through its SceneLighting; when that
// scene goes away the settings go back to their defaults.
#include "platform/core/Math.h"

namespace nd {

class RenderSettings {
public:
    static constexpr Color kDefaultAmbientSkyColor{0.212f, 0.227f, 0.259f, 1};

    static Color ambientSkyColor();
    static void setAmbientSkyColor(const Color& color);
    // Back to the defaults.
    static void reset();
};

}  // namespace nd
