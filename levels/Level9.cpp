#include "levels/Level9.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level9) {
    r.field("TimeEnemyHit", &Level9::TimeEnemyHit)
        .field("Enemy", &Level9::Enemy)
        .op("MissedPan", &Level9::MissedPan);
}

void Level9::start() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level9::MissedPan() {}

}  // namespace nd
