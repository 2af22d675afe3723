/*
 * Stages the medicine story for two levels, with PlaysOpening choosing between them. When it is
 * true, start() plays the opening and sets up the neighbour, and MedicineTaken() later changes his
 * settings. Cutscenes 2 and 3 are separate chains, each begun by its own call: the first returns
 * control to the player with dialog 3, the second ends in LevelComplete(). Each sequence waits
 * before it changes anything.
 */
#include "levels/Level14_CutScene1.h"

#include "front_end/dialoges.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

namespace nd {

// Cutscene1 is the one cutscene not marked required, since only the opening uses it and a root
// with PlaysOpening false never plays that. Enemy and his points are optional for the same reason.
ND_COMPONENT(Level14_CutScene1) {
    r.field("Player", &Level14_CutScene1::Player)
        .required()
        .field("Playerthings", &Level14_CutScene1::Playerthings)
        .required()
        .field("PlayerTransform", &Level14_CutScene1::PlayerTransform)
        .required()
        .field("MedicineWithCup", &Level14_CutScene1::MedicineWithCup)
        .required()
        .field("AppleWithJuice", &Level14_CutScene1::AppleWithJuice)
        .required()
        .field("MagicEuraLight", &Level14_CutScene1::MagicEuraLight)
        .required()
        .field("Cutscene1", &Level14_CutScene1::Cutscene1)
        .field("Cutscene1Offtime", &Level14_CutScene1::Cutscene1Offtime)
        .field("Cutscene2", &Level14_CutScene1::Cutscene2)
        .required()
        .field("Cutscene2Offtime", &Level14_CutScene1::Cutscene2Offtime)
        .field("Cutscene3", &Level14_CutScene1::Cutscene3)
        .required()
        .field("Cutscene3Offtime", &Level14_CutScene1::Cutscene3Offtime)
        .field("PlaysOpening", &Level14_CutScene1::PlaysOpening)
        .field("Enemy", &Level14_CutScene1::Enemy)
        .field("EnemyPatrolPoints", &Level14_CutScene1::EnemyPatrolPoints)
        .op("MedicineTaken", &Level14_CutScene1::MedicineTaken)
        .op("CutScene2", &Level14_CutScene1::CutScene2)
        .op("CutScene3", &Level14_CutScene1::CutScene3)
        .op("Cutscene1Off", &Level14_CutScene1::Cutscene1Off)
        .op("CutScene2On", &Level14_CutScene1::CutScene2On)
        .op("CutScene2off", &Level14_CutScene1::CutScene2off)
        .op("CutScene3On", &Level14_CutScene1::CutScene3On)
        .op("CutScene3off", &Level14_CutScene1::CutScene3off);
}

using staging::show;

void Level14_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    // The return comes after the instance is set and the script enrolled, so a root without the
    // opening can still be found and have its cutscenes called. Everything below it, the
    // neighbour's settings included, belongs to the opening.
    if (!PlaysOpening) return;
    if (Enemy) {
        staging::setPatrolPoints(*this, "start", Enemy, EnemyPatrolPoints);
        staging::setChaseDistances(*this, "start", Enemy, kChaseWhilePottering);
    }
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Cutscene1, true);
    startSequence(Cutscene1Off());
}

Sequence Level14_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Player, true);
    show(*this, "Cutscene1Off", MedicineWithCup, true);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

void Level14_CutScene1::MedicineTaken() {
    // The same two conditions guard his setup in start(), so his settings change here only where
    // start() made them. The empty list then takes away his patrol points, and his chase distance
    // goes from 7 to 10.
    if (!PlaysOpening || !Enemy) return;
    staging::setPatrolPoints(*this, "MedicineTaken", Enemy, {});
    staging::setChaseDistances(*this, "MedicineTaken", Enemy, kChaseOnceTheCupIsTaken);
}

void Level14_CutScene1::CutScene2() {
    startSequence(CutScene2On());
}

Sequence Level14_CutScene1::CutScene2On() {
    // With the default times the player is back about 7 seconds after CutScene2(): 1 here and 6
    // for the cutscene.
    co_await wait(kCutScene2Delay);
    show(*this, "CutScene2On", Player, false);
    show(*this, "CutScene2On", Playerthings, false);
    staging::step(*this, "CutScene2On", [] {
        // An empty hand has nothing to put away.
        if (GameObject* held = PlayerInteractions::instance->HandObject.tryGet())
            held->setActive(false);
        // Set even when the hand was empty. The held object is only hidden, and HandObject still
        // refers to it.
        SC_FPSController::instance->NoItemPose = true;
    });
    show(*this, "CutScene2On", MedicineWithCup, false);
    show(*this, "CutScene2On", Cutscene2, true);
    startSequence(CutScene2off());
}

Sequence Level14_CutScene1::CutScene2off() {
    co_await wait(Cutscene2Offtime);
    show(*this, "CutScene2off", Player, true);
    show(*this, "CutScene2off", MedicineWithCup, false);
    show(*this, "CutScene2off", Cutscene2, false);
    staging::step(*this, "CutScene2off", [] { dialoges::instance->Dialoge3On(); });
    show(*this, "CutScene2off", AppleWithJuice, true);
    // No wait stands between showing the player and this move, so both happen in the same run of
    // the sequence, and play goes on from PlayerTransform rather than from where cutscene 2 began.
    staging::moveTo(*this, "CutScene2off", Player, PlayerTransform);
}

void Level14_CutScene1::CutScene3() {
    startSequence(CutScene3On());
}

Sequence Level14_CutScene1::CutScene3On() {
    // The player keeps control for these 1.5 seconds; with the default 6 for Cutscene3 the win
    // comes about 7.5 seconds after CutScene3().
    co_await wait(kCutScene3Delay);
    show(*this, "CutScene3On", Player, false);
    show(*this, "CutScene3On", Playerthings, false);
    // The juice shown at the end of cutscene 2 is taken away before Cutscene3 appears, so the two
    // are not on view together.
    show(*this, "CutScene3On", AppleWithJuice, false);
    show(*this, "CutScene3On", Cutscene3, true);
    startSequence(CutScene3off());
}

Sequence Level14_CutScene1::CutScene3off() {
    co_await wait(Cutscene3Offtime);
    staging::step(*this, "CutScene3off", [] { GameManager::instance->LevelComplete(); });
}

}  // namespace nd
