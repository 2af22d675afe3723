#include "levels/Level10.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level10) {
    r.field("Kids", &Level10::Kids)
        .op("CutScene2", &Level10::CutScene2);
}

void Level10::start() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level10::CutScene2() {}

}  // namespace nd
