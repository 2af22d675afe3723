#include "levels/Level3_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level3_CutScene1) {
    r.field("napkin_FootStep", &Level3_CutScene1::napkin_FootStep)
        .field("napkin", &Level3_CutScene1::napkin)
        .field("water_FootStep", &Level3_CutScene1::water_FootStep)
        .field("throwWater_FootStep", &Level3_CutScene1::throwWater_FootStep)
        .field("WaterBottle", &Level3_CutScene1::WaterBottle)
        .field("WaterBottle2", &Level3_CutScene1::WaterBottle2)
        .field("Enemy", &Level3_CutScene1::Enemy)
        .op("OpenDoorsMain", &Level3_CutScene1::OpenDoorsMain);
}

void Level3_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level3_CutScene1::OpenDoorsMain() {}

}  // namespace nd
