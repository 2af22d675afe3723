#include "levels/Level17.h"

#include "game_flow/GameManager.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level17) {
    r.field("Player", &Level17::Player)
        .required()
        .field("Playerthings", &Level17::Playerthings)
        .required()
        .field("Enemy", &Level17::Enemy)
        .required()
        .field("EnemyPatrolPoints", &Level17::EnemyPatrolPoints)
        .field("TVSound", &Level17::TVSound)
        .required()
        .field("Cutscene1", &Level17::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level17::Cutscene1Offtime)
        .field("Cutscene2", &Level17::Cutscene2)
        .required()
        .field("Cutscene2Offtime", &Level17::Cutscene2Offtime)
        .field("FryPan", &Level17::FryPan)
        .required()
        .field("CheckPoints", &Level17::CheckPoints)
        .required()
        .field("MagicEuraLight", &Level17::MagicEuraLight)
        .required()
        .field("num", &Level17::num)
        .field("num1", &Level17::num1)
        .op("PanInHand", &Level17::PanInHand)
        .op("PanHit", &Level17::PanHit)
        .op("Dazed", &Level17::Dazed)
        .op("CutScene2", &Level17::CutScene2)
        .op("Cutscene1Off", &Level17::Cutscene1Off)
        .op("Cutscene2Off", &Level17::Cutscene2Off);
}

using staging::show;

namespace {
// Metres. Busy in his kitchen he hears only who comes close: short of the hall, the living room
// door and the switch from anywhere in it. At his usual 10 m the player on the way to the switch
// was in his reach whenever his wandering took him to his kitchen door, right across the hall.
constexpr float kChaseWhileBusy = 7;
// Metres: from his kitchen to the far end of the hall and beyond, so the lifted pan brings him
// wherever the player stands in the hall.
constexpr float kChaseForThePan = 20;
// Seconds he stands dazed by the pan (counted once dialog 3 is closed, as the dialog stops the
// time): the hit comes when he is a few metres off, and the way on is the lower room's narrow
// door beside the player. Without it he was on the player 2 s after the dialog's OK.
constexpr float kDazed = 2;
}  // namespace

void Level17::start() {
    instance = this;
    LevelScript::enroll(*this);
    staging::off(*this, "start", Player, Playerthings, Enemy);
    show(*this, "start", Cutscene1, true);
    startSequence(Cutscene1Off());
}

Sequence Level17::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "Cutscene1Off", Enemy, EnemyPatrolPoints);
    staging::setChaseDistances(*this, "Cutscene1Off", Enemy, kChaseWhileBusy);
    staging::on(*this, "Cutscene1Off", Player, Playerthings, Enemy);
    staging::step(*this, "Cutscene1Off", [this] { TVSound->play(); });
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::dialog(*this, "Cutscene1Off", 1);
}

// Dialog 4 once, on the first frame with five checkpoints passed. The neighbour's distances stay
// as the pan's hit left them.
void Level17::update() {
    if (num < kCheckpointsForDialog4 || num1 != 1) return;
    staging::dialog(*this, "update", 4);
    num1 = 0;
}

// He comes at once, from wherever he is, and the player sees him come up the hall: a chase begun
// here shows the cue and gives the same lead as any noticing.
void Level17::PanInHand() {
    staging::setChaseDistances(*this, "PanInHand", Enemy, kChaseForThePan);
    staging::step(*this, "PanInHand", [this] {
        staging::componentOn<NeighbourAi>(Enemy, "NeighbourAi").enemyState = NeighbourAii::CHASE;
    });
}

// While he is hit his brain rests and no longer hands its speed to his legs, so they stop here
// too; the brain gives them his run back when the daze is over.
void Level17::PanHit() {
    staging::step(*this, "PanHit", [this] {
        staging::componentOn<NeighbourAi>(Enemy, "NeighbourAi").GotHit = true;
        staging::componentOn<NavMeshAgent>(Enemy, "NavMeshAgent").speed = 0;
    });
    startSequence(Dazed());
}

Sequence Level17::Dazed() {
    co_await wait(kDazed);
    staging::step(*this, "Dazed", [this] {
        staging::componentOn<NeighbourAi>(Enemy, "NeighbourAi").GotHit = false;
    });
}

void Level17::CutScene2() {
    staging::off(*this, "CutScene2", Player, Playerthings, MagicEuraLight, Enemy);
    show(*this, "CutScene2", Cutscene2, true);
    startSequence(Cutscene2Off());
}

Sequence Level17::Cutscene2Off() {
    co_await wait(Cutscene2Offtime);
    staging::step(*this, "Cutscene2Off", [] { GameManager::instance->LevelComplete(); });
}

}  // namespace nd
