#include "levels/Level18_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level18_CutScene1) {
    r.field("MagicEuraForOil", &Level18_CutScene1::MagicEuraForOil)
        .field("PlayerHideMagicEura", &Level18_CutScene1::PlayerHideMagicEura);
}

void Level18_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
