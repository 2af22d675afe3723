#include "levels/Level15_CutScene1.h"

#include "front_end/dialoges.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level15_CutScene1) {
    r.field("Player", &Level15_CutScene1::Player)
        .required()
        .field("Playerthings", &Level15_CutScene1::Playerthings)
        .required()
        .field("Enemy", &Level15_CutScene1::Enemy)
        .required()
        .field("MainDoor", &Level15_CutScene1::MainDoor)
        .required()
        .field("Cutscene1", &Level15_CutScene1::Cutscene1)
        .required()
        .field("ClosedMainDoor", &Level15_CutScene1::ClosedMainDoor)
        .required()
        .field("OpenMainDoor", &Level15_CutScene1::OpenMainDoor)
        .required()
        .field("GotoFealFearPointEnemy", &Level15_CutScene1::GotoFealFearPointEnemy)
        .required()
        .field("OpenDoorWithStairs", &Level15_CutScene1::OpenDoorWithStairs)
        .required()
        .field("ClosedDoorWithStairs", &Level15_CutScene1::ClosedDoorWithStairs)
        .required()
        .field("Cutscene1Offtime", &Level15_CutScene1::Cutscene1Offtime)
        .op("OpenDoorsMain", &Level15_CutScene1::OpenDoorsMain)
        .op("Cutscene1Off", &Level15_CutScene1::Cutscene1Off);
}

using staging::show;

namespace {
// Metres a second until the first hit: he stomps about with the key in his pocket, in no hurry,
// so a player who hears him coming round the stair wall has the time to aim and throw. The hit
// itself sets 2, which is quicker: the fright gives him legs.
constexpr float kStompRunSpeed = 1.5f;
}  // namespace

void Level15_CutScene1::start() {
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

// The main door stays shut here until the hit opens it: with it open from the start the player
// could walk out past the whole level.
Sequence Level15_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Player, true);
    staging::step(*this, "Cutscene1Off", [this] {
        staging::componentOn<NeighbourAi>(Enemy, "NeighbourAi").runSpeed = kStompRunSpeed;
    });
    show(*this, "Cutscene1Off", Enemy, true);
    show(*this, "Cutscene1Off", MainDoor, false);
    show(*this, "Cutscene1Off", Cutscene1, false);
    show(*this, "Cutscene1Off", OpenDoorWithStairs, true);
    show(*this, "Cutscene1Off", ClosedDoorWithStairs, false);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

void Level15_CutScene1::OpenDoorsMain() {
    show(*this, "OpenDoorsMain", ClosedMainDoor, false);
    show(*this, "OpenDoorsMain", OpenMainDoor, true);
    show(*this, "OpenDoorsMain", GotoFealFearPointEnemy, true);
}

}  // namespace nd
