#include "levels/Level13_CutScene1.h"

#include "front_end/dialoges.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level13_CutScene1) {
    r.field("Player", &Level13_CutScene1::Player)
        .required()
        .field("Playerthings", &Level13_CutScene1::Playerthings)
        .required()
        .field("Enemy", &Level13_CutScene1::Enemy)
        .required()
        .field("MainDoor", &Level13_CutScene1::MainDoor)
        .required()
        .field("Cutscene1", &Level13_CutScene1::Cutscene1)
        .required()
        .field("ClosedMainDoor", &Level13_CutScene1::ClosedMainDoor)
        .required()
        .field("LevelCompleteMagicEura", &Level13_CutScene1::LevelCompleteMagicEura)
        .required()
        .field("Cutscene1Offtime", &Level13_CutScene1::Cutscene1Offtime)
        .op("Cutscene1Off", &Level13_CutScene1::Cutscene1Off);
}

using staging::show;

void Level13_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    show(*this, "start", ClosedMainDoor, true);
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Enemy, false);
    show(*this, "start", MainDoor, false);
    show(*this, "start", Cutscene1, true);
    startSequence(Cutscene1Off());
}

// The main entrance stands open from here on: the way out once the neighbour is trapped.
Sequence Level13_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", ClosedMainDoor, false);
    show(*this, "Cutscene1Off", Player, true);
    show(*this, "Cutscene1Off", Enemy, true);
    show(*this, "Cutscene1Off", MainDoor, false);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

}  // namespace nd
