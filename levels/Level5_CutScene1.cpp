#include "levels/Level5_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level5_CutScene1) {
    r.field("torch_FootStep", &Level5_CutScene1::torch_FootStep)
        .field("LevelCompleteMagicEura", &Level5_CutScene1::LevelCompleteMagicEura)
        .field("footStep", &Level5_CutScene1::footStep);
}

void Level5_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
