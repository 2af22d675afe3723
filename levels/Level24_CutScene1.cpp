/*
 * Stages a letter lock level around the steps of `LetterLock`. `start` hides the actors, calls
 * `beforeLocking` and plays the opening; `Cutscene1Off` then brings the player back, calls
 * `lockIn` and shows dialog 1. `OpenLock` ends the locked part, and `leaveLock` follows after a
 * delay. The lock's steps rely on this order, while `everyFrame` runs from `update` throughout,
 * the opening included.
 */
#include "levels/Level24_CutScene1.h"

#include "front_end/dialoges.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level24_CutScene1) {
    LetterLock::reflect(r);
    r.field("Player", &Level24_CutScene1::Player)
        .required()
        .field("Playerthings", &Level24_CutScene1::Playerthings)
        .required()
        .field("Enemy", &Level24_CutScene1::Enemy)
        .required()
        .field("Cutscene1", &Level24_CutScene1::Cutscene1)
        .required()
        .field("LevelCompleteMagicEura", &Level24_CutScene1::LevelCompleteMagicEura)
        .required()
        .field("FryPan", &Level24_CutScene1::FryPan)
        .required()
        .field("EnemyTransFormPosition", &Level24_CutScene1::EnemyTransFormPosition)
        .required()
        .field("Cutscene1Offtime", &Level24_CutScene1::Cutscene1Offtime)
        .op("OpenLock", &Level24_CutScene1::OpenLock)
        .op("Cutscene1Off", &Level24_CutScene1::Cutscene1Off)
        .op("offHandObjects", &Level24_CutScene1::offHandObjects);
}

using staging::show;

void Level24_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Enemy, false);
    // Moved while hidden; the opening's end does not show him, and he is next handed to
    // `openLock`.
    staging::moveTo(*this, "start", Enemy, EnemyTransFormPosition);
    show(*this, "start", Cutscene1, true);
    beforeLocking(*this, "start");
    show(*this, "start", FryPan, false);
    startSequence(Cutscene1Off());
}

Sequence Level24_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Player, true);
    show(*this, "Cutscene1Off", Cutscene1, false);
    lockIn(*this, "Cutscene1Off");
    show(*this, "Cutscene1Off", FryPan, true);
    // Comes last, so the dialog opens with the cutscene gone and the player already locked in.
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

void Level24_CutScene1::update() { everyFrame(*this, "update"); }

void Level24_CutScene1::OpenLock() {
    openLock(*this, "OpenLock", Enemy);
    startSequence(offHandObjects());
}

// `leaveLock` waits `kDarkAfterOpenLock` seconds from the moment `OpenLock` starts this sequence.
Sequence Level24_CutScene1::offHandObjects() {
    co_await wait(kDarkAfterOpenLock);
    leaveLock(*this, "offHandObjects");
}

}  // namespace nd
