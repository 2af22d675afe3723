#include "levels/Level7_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level7_CutScene1) {
    r.op("OpenDoorsMain", &Level7_CutScene1::OpenDoorsMain);
}

void Level7_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level7_CutScene1::OpenDoorsMain() {}

}  // namespace nd
