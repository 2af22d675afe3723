#include "levels/Level11.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level11) {
    r.field("PasswordText", &Level11::PasswordText);
}

void Level11::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
