#include "levels/Level14_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level14_CutScene1) {
    r.field("MagicEuraLight", &Level14_CutScene1::MagicEuraLight)
        .op("CutScene2On", &Level14_CutScene1::CutScene2On)
        .op("CutScene3", &Level14_CutScene1::CutScene3);
}

void Level14_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level14_CutScene1::CutScene2On() {}

void Level14_CutScene1::CutScene3() {}

}  // namespace nd
