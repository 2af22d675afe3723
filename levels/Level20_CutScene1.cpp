#include "levels/Level20_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level20_CutScene1) {
    r.field("LevelCompleteMagicEura", &Level20_CutScene1::LevelCompleteMagicEura);
}

void Level20_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
