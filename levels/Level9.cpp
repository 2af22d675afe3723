/*
 * Runs the level as a chain of timed and counted steps. At the start the player, his things and
 * the neighbour are hidden behind a cutscene, and one sequence swaps them back when it ends. From
 * then on the hit count, checked each frame, decides when the door opens, while a miss runs
 * through a delayed report and a separate hunt operation. Most changes go through guarded steps,
 * so one missing object does not stop those after it.
 */
#include "levels/Level9.h"

#include "front_end/HintsManager.h"
#include "front_end/dialoges.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/core/Reflection.h"

namespace nd {

// The fields not marked required are numbers with defaults in the class. The operations are
// reachable by name, as the level answers do with "OpenDoorsMain", so renaming one here breaks
// such callers.
ND_COMPONENT(Level9) {
    r.field("Player", &Level9::Player)
        .required()
        .field("Playerthings", &Level9::Playerthings)
        .required()
        .field("Enemy", &Level9::Enemy)
        .required()
        .field("Cutscene1", &Level9::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level9::Cutscene1Offtime)
        .field("ClosedMainDoor", &Level9::ClosedMainDoor)
        .required()
        .field("OpenMainDoor", &Level9::OpenMainDoor)
        .required()
        .field("Plate", &Level9::Plate)
        .required()
        .field("GotoFealFearPointEnemy", &Level9::GotoFealFearPointEnemy)
        .required()
        .field("TimeEnemyHit", &Level9::TimeEnemyHit)
        .field("MissedPanReport", &Level9::MissedPanReport)
        .required()
        .op("OpenDoorsMain", &Level9::OpenDoorsMain)
        .op("MissedPan", &Level9::MissedPan)
        .op("Cutscene1Off", &Level9::Cutscene1Off)
        .op("ReportMissedPan", &Level9::ReportMissedPan);
}

using staging::show;

void Level9::start() {
    instance = this;
    LevelScript::enroll(*this);
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Enemy, false);
    show(*this, "start", Cutscene1, true);
    startSequence(Cutscene1Off());
}

Sequence Level9::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Player, true);
    show(*this, "Cutscene1Off", Playerthings, true);
    show(*this, "Cutscene1Off", Enemy, true);
    // If Enemy has no NeighbourAi, componentOn throws inside this step alone, and the plate and
    // the dialog still come.
    staging::step(*this, "Cutscene1Off", [this] {
        staging::componentOn<NeighbourAi>(Enemy, "NeighbourAi").runSpeed = kPlateRunSpeed;
    });
    show(*this, "Cutscene1Off", Plate, true);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

void Level9::update() {
    if (TimeEnemyHit != kHitsToOpen) return;
    staging::step(*this, "update", [] { NeighbourAi::instance->isEnemyFeelFear = true; });
    OpenDoorsMain();
}

void Level9::OpenDoorsMain() {
    show(*this, "OpenDoorsMain", ClosedMainDoor, false);
    show(*this, "OpenDoorsMain", OpenMainDoor, true);
    show(*this, "OpenDoorsMain", GotoFealFearPointEnemy, true);
}

Sequence Level9::ReportMissedPan() {
    co_await wait(kStandStill);
    staging::step(*this, "ReportMissedPan", [] {
        if (HintsManager* hints = HintsManager::Instance.tryGet())
            hints->YouMissedPan->setActive(false);
    });
    // Off and on are one pair: switching off makes the report, switching on readies the object for
    // the next miss.
    show(*this, "ReportMissedPan", MissedPanReport, false);
    show(*this, "ReportMissedPan", MissedPanReport, true);
}

void Level9::MissedPan() {
    staging::step(*this, "MissedPan", [this] {
        NeighbourAi& ai = *NeighbourAi::instance;
        ai.runSpeed = kHuntRunSpeed;
        // A throw here leaves the run speed changed but the state and both chase distances as they
        // were.
        staging::componentOn<NeighbourAi>(Enemy, "NeighbourAi").setEnabled(true);
        ai.enemyState = NeighbourAii::CHASE;
        ai.chase_Distance = kHuntChaseDistance;
        ai.current_Chase_Distance = kHuntChaseDistance;
    });
}

}  // namespace nd
