#include "levels/Level21.h"

#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level21) {
    r.field("Player", &Level21::Player)
        .required()
        .field("Playerthings", &Level21::Playerthings)
        .required()
        .field("Enemy", &Level21::Enemy)
        .required()
        .field("Cutscene1", &Level21::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level21::Cutscene1Offtime)
        .field("MainDoor", &Level21::MainDoor)
        .required()
        .field("OpenUpperRoomRight", &Level21::OpenUpperRoomRight)
        .required()
        .field("ClosedUpperRoomRight", &Level21::ClosedUpperRoomRight)
        .required()
        .field("UpperRoomDoorWithStairs", &Level21::UpperRoomDoorWithStairs)
        .required()
        .field("EnemyTransFormPosition", &Level21::EnemyTransFormPosition)
        .required()
        .field("EnemyPatrolPoints", &Level21::EnemyPatrolPoints)
        .field("Drumming", &Level21::Drumming)
        .required()
        .field("num", &Level21::num)
        .field("num1", &Level21::num1)
        .op("Cutscene1Off", &Level21::Cutscene1Off);
}

void Level21::start() {
    instance = this;
    LevelScript::enroll(*this);
    staging::off(*this, "start", Player, Playerthings, Enemy, MainDoor);
    staging::moveTo(*this, "start", Enemy, EnemyTransFormPosition);
    staging::on(*this, "start", Cutscene1);
    staging::off(*this, "start", UpperRoomDoorWithStairs);
    startSequence(Cutscene1Off());
}

Sequence Level21::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    // Back at his drums he potters about the kit and hears only who comes close: without that his
    // patrol took him anywhere in the workshop and the garden, and from the workshop's west end
    // the stair's top and the hall's far end (rings of the chain) are within his usual 10 m.
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "Cutscene1Off", Enemy, EnemyPatrolPoints);
    staging::setChaseDistances(*this, "Cutscene1Off", Enemy, kChaseAtTheDrums);
    staging::on(*this, "Cutscene1Off", Player, Playerthings, Enemy, MainDoor, OpenUpperRoomRight);
    staging::off(*this, "Cutscene1Off", ClosedUpperRoomRight);
    staging::on(*this, "Cutscene1Off", UpperRoomDoorWithStairs);
    staging::off(*this, "Cutscene1Off", Cutscene1);
    staging::dialog(*this, "Cutscene1Off", 1);
}

void Level21::update() {
    if (num < kCheckpointsForDialog3) return;
    if (num1 == 1) {
        staging::dialog(*this, "update", 3);
        staging::on(*this, "update", Drumming);
        num1 = 0;
    }
    staging::setChaseDistances(*this, "update", Enemy, kChaseAfterCheckpoints);
}

}  // namespace nd
