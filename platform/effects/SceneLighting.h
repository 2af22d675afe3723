#pragma once
// A scene's lighting settings: applied to RenderSettings when the scene comes to life, put back
// to the defaults when the scene (this component) goes away, with whatever its scripts changed
// since. Every scene file carries one.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/effects/RenderSettings.h"

namespace nd {

class SceneLighting : public Component {
public:
    Color ambientSkyColor = RenderSettings::kDefaultAmbientSkyColor;

    void awake() override;
    void onDestroy() override;
};

}  // namespace nd
