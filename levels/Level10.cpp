/*
 * Runs level 10 as timed sequences that wait first and then swap what is shown. start() hides the
 * player for the opening, and Cutscene1Off() brings the player back with dialog 1. CutScene2(),
 * called by name from the level's answers, begins the closing chain: CutScene2On, CutScene2off and
 * CutScene3off start one another in turn, and the last calls LevelComplete().
 */
#include "levels/Level10.h"

#include "front_end/dialoges.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"

namespace nd {

// These strings are the names other code uses: the level's answers show "Kids" and call
// "CutScene2" by them, so an entry renamed here must be renamed there too. The methods below never
// touch Kids.
ND_COMPONENT(Level10) {
    r.field("Player", &Level10::Player)
        .required()
        .field("Playerthings", &Level10::Playerthings)
        .required()
        .field("Cutscene1", &Level10::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level10::Cutscene1Offtime)
        .field("Cutscene2", &Level10::Cutscene2)
        .required()
        .field("Cutscene2Offtime", &Level10::Cutscene2Offtime)
        .field("Cutscene3", &Level10::Cutscene3)
        .required()
        .field("Cutscene3Offtime", &Level10::Cutscene3Offtime)
        .field("ClosedMainDoor", &Level10::ClosedMainDoor)
        .required()
        .field("OpenMainDoor", &Level10::OpenMainDoor)
        .required()
        .field("Kids", &Level10::Kids)
        .required()
        .field("Enemy", &Level10::Enemy)
        .field("EnemyPatrolPoints", &Level10::EnemyPatrolPoints)
        .op("CutScene2", &Level10::CutScene2)
        .op("OpenDoorsMain", &Level10::OpenDoorsMain)
        .op("Cutscene1Off", &Level10::Cutscene1Off)
        .op("CutScene2On", &Level10::CutScene2On)
        .op("CutScene2off", &Level10::CutScene2off)
        .op("CutScene3off", &Level10::CutScene3off);
}

using staging::show;

void Level10::start() {
    instance = this;
    LevelScript::enroll(*this);
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Cutscene1, true);
    // He potters about his kitchen while the player finds the store room.
    if (Enemy) {
        // An empty list is not handed on, so his patrol points stay as they were; the chase
        // distance is set either way.
        if (!EnemyPatrolPoints.empty())
            staging::setPatrolPoints(*this, "start", Enemy, EnemyPatrolPoints);
        staging::setChaseDistances(*this, "start", Enemy, kChaseWhileBusy);
    }
    startSequence(Cutscene1Off());
}

Sequence Level10::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Player, true);
    show(*this, "Cutscene1Off", Playerthings, true);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

void Level10::CutScene2() {
    startSequence(CutScene2On());
}

Sequence Level10::CutScene2On() {
    // With the default times the win comes about 13.5 seconds after CutScene2(): 2.5 here, 6 for
    // Cutscene2 and 5 for Cutscene3.
    co_await wait(kCutScene2Delay);
    show(*this, "CutScene2On", Player, false);
    show(*this, "CutScene2On", Playerthings, false);
    // The door changes once the player is hidden and before Cutscene2 shows, so the cutscene has
    // the main door open from its start.
    OpenDoorsMain();
    show(*this, "CutScene2On", Cutscene2, true);
    startSequence(CutScene2off());
}

Sequence Level10::CutScene2off() {
    co_await wait(Cutscene2Offtime);
    show(*this, "CutScene2off", Cutscene2, false);
    show(*this, "CutScene2off", Cutscene3, true);
    startSequence(CutScene3off());
}

Sequence Level10::CutScene3off() {
    co_await wait(Cutscene3Offtime);
    staging::step(*this, "CutScene3off", [] { GameManager::instance->LevelComplete(); });
}

void Level10::OpenDoorsMain() {
    show(*this, "OpenDoorsMain", ClosedMainDoor, false);
    show(*this, "OpenDoorsMain", OpenMainDoor, true);
}

}  // namespace nd
