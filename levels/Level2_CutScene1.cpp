/*
 * Runs level 2 as a chain of timed stages. The opening hides the player and the neighbour and ends
 * in dialog 1, Dialog1Close puts both into play, and CutScene2 takes them off again and hands the
 * hall to a second neighbour, EnemyForGun. The waits sit in sequences that start one another;
 * Dialog1Close, CutScene2 and OpenDoorsMain are registered as ops and run when called from
 * elsewhere.
 */
#include "levels/Level2_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace nd {

// The level's answers look up waterGun, waterGun_FootStep and OpenMainDoor by these strings, so a
// rename has to be made in both places. EnemyPatrolPoints is not marked required, and Dialog1Close
// allows for an empty list.
ND_COMPONENT(Level2_CutScene1) {
    r.field("Player", &Level2_CutScene1::Player)
        .required()
        .field("Playerthings", &Level2_CutScene1::Playerthings)
        .field("Enemy", &Level2_CutScene1::Enemy)
        .required()
        .field("EnemyForGun", &Level2_CutScene1::EnemyForGun)
        .required()
        .field("EnemyTransFormPosition", &Level2_CutScene1::EnemyTransFormPosition)
        .required()
        .field("EnemyPatrolPoints", &Level2_CutScene1::EnemyPatrolPoints)
        .field("Cutscene1", &Level2_CutScene1::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level2_CutScene1::Cutscene1Offtime)
        .field("Cutscene2", &Level2_CutScene1::Cutscene2)
        .required()
        .field("Cutscene2Offtime", &Level2_CutScene1::Cutscene2Offtime)
        .field("ClosedMainDoor", &Level2_CutScene1::ClosedMainDoor)
        .required()
        .field("OpenMainDoor", &Level2_CutScene1::OpenMainDoor)
        .required()
        .field("GotoFealFearPointEnemy", &Level2_CutScene1::GotoFealFearPointEnemy)
        .required()
        .field("waterGun_FootStep", &Level2_CutScene1::waterGun_FootStep)
        .required()
        .field("waterGun", &Level2_CutScene1::waterGun)
        .required()
        .field("OpenUpperMostRightRoomDoor", &Level2_CutScene1::OpenUpperMostRightRoomDoor)
        .required()
        .field("ClosedUpperMostRightRoomDoor", &Level2_CutScene1::ClosedUpperMostRightRoomDoor)
        .required()
        .op("Dialog1Close", &Level2_CutScene1::Dialog1Close)
        .op("CutScene2", &Level2_CutScene1::CutScene2)
        .op("OpenDoorsMain", &Level2_CutScene1::OpenDoorsMain)
        .op("Cutscene1Off", &Level2_CutScene1::Cutscene1Off)
        .op("CutScene2On", &Level2_CutScene1::CutScene2On)
        .op("CutScene2off", &Level2_CutScene1::CutScene2off);
}

using staging::show;

namespace {
// Metres: short of the hall's nearest point from anywhere in the kitchen.
constexpr float kChaseWhileBusy = 7;
}  // namespace

void Level2_CutScene1::start() {
    instance = this;
    // The answers reach this script through LevelScript::find, and soaked() there returns true
    // when it finds none.
    LevelScript::enroll(*this);
    show(*this, "start", ClosedMainDoor, true);
    staging::off(*this, "start", Player, Playerthings, Enemy);
    // Open and closed door are two objects, switched as a pair so that just one of them shows;
    // CutScene2off swaps them.
    show(*this, "start", OpenUpperMostRightRoomDoor, true);
    show(*this, "start", ClosedUpperMostRightRoomDoor, false);
    show(*this, "start", Cutscene1, true);
    startSequence(Cutscene1Off());
}

Sequence Level2_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::dialog(*this, "Cutscene1Off", 1);
}

void Level2_CutScene1::Dialog1Close() {
    // Busy in his kitchen, he hears only who comes close: from there the whole hall and the foot
    // of the stairs are within his usual chase distance, and the player is to sneak past.
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "Dialog1Close", Enemy, EnemyPatrolPoints);
    // Set while he is still off, so the distance already holds when the next line puts him into
    // play.
    staging::setChaseDistances(*this, "Dialog1Close", Enemy, kChaseWhileBusy);
    staging::on(*this, "Dialog1Close", Player, Enemy);
}

void Level2_CutScene1::CutScene2() { startSequence(CutScene2On()); }

Sequence Level2_CutScene1::CutScene2On() {
    // Play goes on for this second; with the default 6 s cutscene the player is back 7 s after the
    // call.
    co_await wait(1);
    staging::off(*this, "CutScene2On", Player, Playerthings, Enemy);
    show(*this, "CutScene2On", Cutscene2, true);
    staging::moveTo(*this, "CutScene2On", Enemy, EnemyTransFormPosition);
    // Started once the cutscene shows, so the wait there measures the cutscene alone.
    startSequence(CutScene2off());
}

Sequence Level2_CutScene1::CutScene2off() {
    // Logged before the wait, so it marks the start of the cutscene and not its end.
    Log::get().error("Cutscene 2Off");
    co_await wait(Cutscene2Offtime);
    show(*this, "CutScene2off", Player, true);
    // EnemyForGun takes over from here, so the 7 m set on Enemy does not carry over to the hall.
    show(*this, "CutScene2off", Enemy, false);
    show(*this, "CutScene2off", EnemyForGun, true);
    show(*this, "CutScene2off", Cutscene2, false);
    show(*this, "CutScene2off", waterGun, true);
    // The trail to the gun lights with it (the pick-up puts it out).
    show(*this, "CutScene2off", waterGun_FootStep, true);
    show(*this, "CutScene2off", OpenUpperMostRightRoomDoor, false);
    show(*this, "CutScene2off", ClosedUpperMostRightRoomDoor, true);
    staging::dialog(*this, "CutScene2off", 2);
}

void Level2_CutScene1::OpenDoorsMain() {
    Log::get().error("OpenDoorsMain");
    show(*this, "OpenDoorsMain", ClosedMainDoor, false);
    // An active OpenMainDoor is also the record that he has been soaked: soaked() in the answers
    // reads it before a plain door may win. start() leaves the object as the scene has it, so it
    // has to be inactive there.
    staging::on(*this, "OpenDoorsMain", OpenMainDoor, GotoFealFearPointEnemy);
}

}  // namespace nd
