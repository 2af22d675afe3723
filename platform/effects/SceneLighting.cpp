#include "platform/effects/SceneLighting.h"

#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(SceneLighting) { r.field("ambientSkyColor", &SceneLighting::ambientSkyColor); }

void SceneLighting::awake() { RenderSettings::setAmbientSkyColor(ambientSkyColor); }

// Whatever the scene's scripts made of the lighting (a level that turns the lights off) ends with
// the scene: a scene load removes the old scene before the next one's lighting comes to life.
void SceneLighting::onDestroy() { RenderSettings::reset(); }

}  // namespace nd
