#include "levels/Level19_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level19_CutScene1) {
    r.field("MagicEuraForPowder", &Level19_CutScene1::MagicEuraForPowder);
}

void Level19_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
