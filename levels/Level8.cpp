/*
 * Hands play over after a timed opening, then watches a checkpoint counter every frame.
 * Cutscene1Off() switches the characters on, gives the neighbour his kitchen goals and short chase
 * distance, and shows dialog 1. update() does nothing until num reaches the threshold, then shows
 * dialog 2 and sends him off to doze once, and from then on keeps rewriting his chase distances.
 * This class only reads num; it is a registered field, raised from outside.
 */
#include "levels/Level8.h"

#include "front_end/dialoges.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level8) {
    r.field("Player", &Level8::Player)
        .required()
        .field("Playerthings", &Level8::Playerthings)
        .required()
        .field("Enemy", &Level8::Enemy)
        .required()
        .field("Cutscene1", &Level8::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level8::Cutscene1Offtime)
        .field("OpenUpperRoomRight", &Level8::OpenUpperRoomRight)
        .required()
        .field("ClosedUpperRoomRight", &Level8::ClosedUpperRoomRight)
        .required()
        .field("UpperRoomDoorWithStairs", &Level8::UpperRoomDoorWithStairs)
        .required()
        .field("EnemyPatrolPoints", &Level8::EnemyPatrolPoints)
        .field("EnemyDozePoints", &Level8::EnemyDozePoints)
        .field("num", &Level8::num)
        .field("num1", &Level8::num1)
        .op("Cutscene1Off", &Level8::Cutscene1Off);
}

using staging::show;

void Level8::start() {
    instance = this;
    LevelScript::enroll(*this);
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Enemy, false);
    show(*this, "start", Cutscene1, true);
    show(*this, "start", UpperRoomDoorWithStairs, false);
    startSequence(Cutscene1Off());
}

Sequence Level8::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    // Nothing waits between here and the end, so characters, doors and dialog change together when
    // the sequence resumes.
    show(*this, "Cutscene1Off", Player, true);
    show(*this, "Cutscene1Off", Playerthings, true);
    show(*this, "Cutscene1Off", Enemy, true);
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "Cutscene1Off", Enemy, EnemyPatrolPoints);
    staging::setChaseDistances(*this, "Cutscene1Off", Enemy, kChaseWhileBusy);
    show(*this, "Cutscene1Off", OpenUpperRoomRight, true);
    show(*this, "Cutscene1Off", ClosedUpperRoomRight, false);
    show(*this, "Cutscene1Off", UpperRoomDoorWithStairs, true);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

void Level8::update() {
    // With num at 4 this returns; at 5 the block below runs once and clears num1, and later frames
    // go straight to the distances.
    if (num < kCheckpointsBeforeDialog2) return;
    if (num1 == 1) {
        staging::step(*this, "update", [] { dialoges::instance->Dialoge2On(); });
        num1 = 0;
        dozeOff();
    }
    // Written every frame, so a value set elsewhere lasts only until the next update().
    staging::step(*this, "update", [] {
        NeighbourAi& ai = *NeighbourAi::instance;
        ai.chase_Distance = kChaseDistance;
        ai.current_Chase_Distance = kCurrentChaseDistance;
    });
}

// Drowsy, he leaves his fridge for his nap at once, not at the end of his patrol period.
void Level8::dozeOff() {
    // With no doze points he keeps his kitchen goals.
    if (EnemyDozePoints.empty()) return;
    staging::setPatrolPoints(*this, "update", Enemy, EnemyDozePoints);
    staging::step(*this, "update", [this] {
        // If the first point is gone or he has no agent, only the immediate walk is skipped; the
        // new patrol list still stands.
        GameObject* spot = EnemyDozePoints.front().tryGet();
        if (auto* agent = Enemy->getComponent<NavMeshAgent>(); agent && spot)
            agent->setDestination(spot->transform().position());
    });
}

}  // namespace nd
