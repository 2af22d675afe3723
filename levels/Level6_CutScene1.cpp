#include "levels/Level6_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level6_CutScene1) {
    r.field("MagicEuraForOil", &Level6_CutScene1::MagicEuraForOil)
        .field("OilSteps", &Level6_CutScene1::OilSteps)
        .field("PlayerHideMagicEura", &Level6_CutScene1::PlayerHideMagicEura);
}

void Level6_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
