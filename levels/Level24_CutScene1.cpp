#include "levels/Level24_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level24_CutScene1) {
    r.field("LevelCompleteMagicEura", &Level24_CutScene1::LevelCompleteMagicEura)
        .field("LevelUnlockInputField", &Level24_CutScene1::LevelUnlockInputField);
}

void Level24_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
