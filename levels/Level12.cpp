/*
 * Drives level 12 by combining its own staging with the lock behaviour inherited from LetterLock.
 * The lock is taken through its stages in order: beforeLocking() in start(), lockIn() after the
 * opening, openLock() from the enter control and leaveLock() five seconds later. everyFrame() runs
 * from update() throughout. The neighbour starts hidden, and his patrol points and chase distance
 * are changed twice, by OpenLock() and by TorchLit().
 */
#include "levels/Level12.h"

#include "front_end/dialoges.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level12) {
    LetterLock::reflect(r);
    r.field("Player", &Level12::Player)
        .required()
        .field("Playerthings", &Level12::Playerthings)
        .required()
        .field("Enemy", &Level12::Enemy)
        .required()
        .field("Cutscene1", &Level12::Cutscene1)
        .required()
        .field("LevelCompleteMagicEura", &Level12::LevelCompleteMagicEura)
        .required()
        .field("Fruits", &Level12::Fruits)
        .required()
        .field("EnemyTransFormPosition", &Level12::EnemyTransFormPosition)
        .required()
        .field("EnemyPatrolPoints", &Level12::EnemyPatrolPoints)
        .field("Cutscene1Offtime", &Level12::Cutscene1Offtime)
        .op("OpenLock", &Level12::OpenLock)
        .op("TorchLit", &Level12::TorchLit)
        .op("Cutscene1Off", &Level12::Cutscene1Off)
        .op("offHandObjects", &Level12::offHandObjects);
}

using staging::show;

void Level12::start() {
    instance = this;
    LevelScript::enroll(*this);
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Enemy, false);
    // He is put in place while hidden, so he is already at this spot when he comes back into play.
    staging::moveTo(*this, "start", Enemy, EnemyTransFormPosition);
    show(*this, "start", Cutscene1, true);
    beforeLocking(*this, "start");
    show(*this, "start", Fruits, false);
    startSequence(Cutscene1Off());
}

Sequence Level12::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Player, true);
    show(*this, "Cutscene1Off", Playerthings, true);
    show(*this, "Cutscene1Off", Cutscene1, false);
    lockIn(*this, "Cutscene1Off");
    show(*this, "Cutscene1Off", Fruits, true);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

void Level12::update() { everyFrame(*this, "update"); }

void Level12::OpenLock() {
    // His points and the short chase distance of 5 are set before openLock() is given him, so he
    // does not return with his earlier settings.
    staging::setPatrolPoints(*this, "OpenLock", Enemy, EnemyPatrolPoints);
    staging::setChaseDistances(*this, "OpenLock", Enemy, kChaseWhilePottering);
    openLock(*this, "OpenLock", Enemy);
    startSequence(offHandObjects());
}

void Level12::TorchLit() {
    // The empty list takes away the points OpenLock() gave him, and the chase distance goes from 5
    // to 10.
    staging::setPatrolPoints(*this, "TorchLit", Enemy, {});
    staging::setChaseDistances(*this, "TorchLit", Enemy, kChaseOnceTheTorchLights);
}

Sequence Level12::offHandObjects() {
    co_await wait(kDarkAfterOpenLock);
    leaveLock(*this, "offHandObjects");
}

}  // namespace nd
