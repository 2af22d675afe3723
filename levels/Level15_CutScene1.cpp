#include "levels/Level15_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level15_CutScene1) {
    r.op("OpenDoorsMain", &Level15_CutScene1::OpenDoorsMain);
}

void Level15_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level15_CutScene1::OpenDoorsMain() {}

}  // namespace nd
