/*
 * Holds the ambient sky colour in one variable for the whole process, kept until set or reset.
 */
#include "platform/effects/RenderSettings.h"

namespace nd {

namespace {
Color gAmbientSky = RenderSettings::kDefaultAmbientSkyColor;
}

Color RenderSettings::ambientSkyColor() { return gAmbientSky; }

void RenderSettings::setAmbientSkyColor(const Color& color) { gAmbientSky = color; }

void RenderSettings::reset() { gAmbientSky = kDefaultAmbientSkyColor; }

}  // namespace nd
