#include "levels/Level23.h"

#include "front_end/dialoges.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level23) {
    r.field("Player", &Level23::Player)
        .required()
        .field("Playerthings", &Level23::Playerthings)
        .required()
        .field("Enemy", &Level23::Enemy)
        .required()
        .field("EnemyTransFormPosition", &Level23::EnemyTransFormPosition)
        .required()
        .field("EnemyPatrolPoints", &Level23::EnemyPatrolPoints)
        .field("ClosedUpperMostRightRoomDoor", &Level23::ClosedUpperMostRightRoomDoor)
        .required()
        .field("Cutscene1", &Level23::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level23::Cutscene1Offtime)
        .field("Cutscene2", &Level23::Cutscene2)
        .required()
        .field("Cutscene2Offtime", &Level23::Cutscene2Offtime)
        .field("Cutscene3", &Level23::Cutscene3)
        .required()
        .field("Cutscene3Offtime", &Level23::Cutscene3Offtime)
        .field("Cutscene4", &Level23::Cutscene4)
        .required()
        .field("Cutscene4Offtime", &Level23::Cutscene4Offtime)
        .field("ClosedMainDoor", &Level23::ClosedMainDoor)
        .required()
        .field("OpenMainDoor", &Level23::OpenMainDoor)
        .required()
        .field("Kids", &Level23::Kids)
        .required()
        .field("MagicEura", &Level23::MagicEura)
        .required()
        .field("OffMeshLink", &Level23::OffMeshLink)
        .required()
        .op("CutScene2", &Level23::CutScene2)
        .op("CutScene3", &Level23::CutScene3)
        .op("OpenDoorsMain", &Level23::OpenDoorsMain)
        .op("Cutscene1Off", &Level23::Cutscene1Off)
        .op("CutScene2off", &Level23::CutScene2off)
        .op("CutScene3On", &Level23::CutScene3On)
        .op("LevelComp", &Level23::LevelComp);
}

using staging::off;
using staging::on;

namespace {
// Metres: short of the hall, the stairs and the alarm from anywhere on his round of the kitchen.
constexpr float kChaseWhileBusy = 7;
}  // namespace

// The neighbour is in play from the first frame. Until the alarm he potters in his kitchen (his
// first patrol goals, one each patrol period, then he wanders off through the house) and hears
// only who comes within a few metres: the player at the far end of his hall has time to read
// dialog 1 and the mission before he comes out.
void Level23::start() {
    instance = this;
    LevelScript::enroll(*this);
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "start", Enemy, EnemyPatrolPoints);
    staging::setChaseDistances(*this, "start", Enemy, kChaseWhileBusy);
    on(*this, "start", Kids);
    off(*this, "start", ClosedUpperMostRightRoomDoor, Player, Playerthings);
    on(*this, "start", Cutscene1);
    startSequence(Cutscene1Off());
}

Sequence Level23::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    off(*this, "Cutscene1Off", Kids);
    on(*this, "Cutscene1Off", ClosedUpperMostRightRoomDoor, Player, Playerthings);
    off(*this, "Cutscene1Off", Cutscene1);
    staging::dialog(*this, "Cutscene1Off", 1);
}

// The alarm: the neighbour leaves the house, and nothing in this level brings him back.
void Level23::CutScene2() {
    off(*this, "CutScene2", Enemy);
    staging::moveTo(*this, "CutScene2", Enemy, EnemyTransFormPosition);
    off(*this, "CutScene2", Player, Playerthings);
    on(*this, "CutScene2", Cutscene2);
    startSequence(CutScene2off());
}

Sequence Level23::CutScene2off() {
    co_await wait(Cutscene2Offtime);
    on(*this, "CutScene2off", Kids);
    off(*this, "CutScene2off", Cutscene2);
    on(*this, "CutScene2off", Player, Playerthings);
    staging::dialog(*this, "CutScene2off", 2);
}

void Level23::CutScene3() {
    off(*this, "CutScene3", Player, Playerthings);
    OpenDoorsMain();
    on(*this, "CutScene3", Cutscene3);
    startSequence(CutScene3On());
}

Sequence Level23::CutScene3On() {
    co_await wait(Cutscene3Offtime);
    off(*this, "CutScene3On", Cutscene3);
    on(*this, "CutScene3On", Cutscene4);
    startSequence(LevelComp());
}

// Cutscene 4 stays on: the win panel shows over the children at the gate.
Sequence Level23::LevelComp() {
    co_await wait(Cutscene4Offtime);
    staging::step(*this, "LevelComp", [] { GameManager::instance->LevelComplete(); });
}

void Level23::OpenDoorsMain() {
    off(*this, "OpenDoorsMain", ClosedMainDoor);
    on(*this, "OpenDoorsMain", OpenMainDoor);
}

}  // namespace nd
