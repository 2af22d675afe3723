#include "levels/Level4_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level4_CutScene1) {
    r.field("LightMagicEura", &Level4_CutScene1::LightMagicEura)
        .field("map_FootStep", &Level4_CutScene1::map_FootStep)
        .field("footStep", &Level4_CutScene1::footStep);
}

void Level4_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
