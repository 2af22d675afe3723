#include "levels/Level8.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level8) {
    r.field("num", &Level8::num);
}

void Level8::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
