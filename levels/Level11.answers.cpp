// What level 11 answers: in the glowing area the password shows with the camera's lock box,
// which goes when anything leaves.
#include "levels/LevelAnswers.h"
#include "neighbour_world/CheckPlayerInMagicEura.h"
#include "platform/core/GameObject.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(11, "Level11"); }

bool areaEntered(LevelEventInfo& e) {
    me().setActive("PasswordText", true);
    static_cast<CheckPlayerInMagicEura&>(*e.source).CameraLockTextBox->setActive(true);
    return true;
}

bool areaLeft(LevelEventInfo& e) {
    static_cast<CheckPlayerInMagicEura&>(*e.source).CameraLockTextBox->setActive(false);
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(11) {
    a.on(LevelEvent::GlowingAreaEntered, areaEntered)
        .on(LevelEvent::GlowingAreaLeft, areaLeft);
}

}  // namespace nd
