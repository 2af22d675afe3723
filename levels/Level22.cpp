#include "levels/Level22.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level22) {
    r.field("num", &Level22::num);
}

void Level22::start() {
    instance = this;
    LevelScript::enroll(*this);
}

}  // namespace nd
