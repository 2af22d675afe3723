#include "levels/Level2_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level2_CutScene1) {
    r.field("waterGun_FootStep", &Level2_CutScene1::waterGun_FootStep)
        .field("waterGun", &Level2_CutScene1::waterGun)
        .op("OpenDoorsMain", &Level2_CutScene1::OpenDoorsMain);
}

void Level2_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level2_CutScene1::OpenDoorsMain() {}

}  // namespace nd
