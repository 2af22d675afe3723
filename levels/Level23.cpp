#include "levels/Level23.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level23) {
    r.field("OffMeshLink", &Level23::OffMeshLink)
        .field("MagicEura", &Level23::MagicEura)
        .op("CutScene2", &Level23::CutScene2)
        .op("CutScene3", &Level23::CutScene3);
}

void Level23::start() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level23::CutScene2() {}

void Level23::CutScene3() {}

}  // namespace nd
