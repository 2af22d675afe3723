#include "platform/effects/SceneLighting.h"

#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(SceneLighting) { r.field("ambientSkyColor", &SceneLighting::ambientSkyColor); }

void SceneLighting::awake() { RenderSettings::setAmbientSkyColor(ambientSkyColor); }

void SceneLighting::onDestroy() {
    // Only undo its own setting: another SceneLighting may have replaced it since.
    if (RenderSettings::ambientSkyColor() == ambientSkyColor) RenderSettings::reset();
}

}  // namespace nd
