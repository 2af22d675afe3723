#include "levels/Level12.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level12) {
    r.field("LevelCompleteMagicEura", &Level12::LevelCompleteMagicEura)
        .field("LevelUnlockInputField", &Level12::LevelUnlockInputField);
}

void Level12::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
