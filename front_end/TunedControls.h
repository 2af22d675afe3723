#pragma once
// The level screen's thumb controls as the player tuned them (stored settings, the settings
// panel): on the object that holds them (/Canvas/pnGamePlay/playerControls). Left-handed, each
// control stands mirrored across the screen (anchored to the other corner, pivot and offset
// turned over); every control is `buttonSize` percent of its authored size, its offset from the
// corner scaled alike so none runs into another. The look sensitivity and inversion, the
// handedness and the size also go to the touch controls (TouchControls::setTuning), for the
// window's stick and look area. Read again every frame: a change applies at once.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/TouchControls.h"

namespace nd {

class RectTransform;

class TunedControls : public Component {
public:
    void awake() override;
    void update() override;
    // The touch controls go back to the untuned defaults once the level screen goes.
    void onDestroy() override;

    // The tuning the stored settings hold, brought into range.
    static ControlTuning stored();
    // The controls placed for `tuning`, from their authored places.
    void applyTuning(const ControlTuning& tuning);

private:
    struct Authored {
        Ref<RectTransform> rect;
        Vec3 anchorMin, anchorMax, pivot, position, size;
    };
    std::vector<Authored> authored_;
    ControlTuning applied_;
    bool first_ = true;
};

}  // namespace nd
