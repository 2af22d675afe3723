/*
 * Plays level 22's opening, then waits for the player to pass enough checkpoints. `start` hides
 * the actors and starts the timed sequence that swaps the upper room's doors, returns the actors
 * and shows dialog 1. After that `update` only reads `num`, the checkpoint count, and uses `num1`
 * as a latch so that dialog 2 shows once.
 */
#include "levels/Level22.h"

#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level22) {
    r.field("Player", &Level22::Player)
        .required()
        .field("Playerthings", &Level22::Playerthings)
        .required()
        .field("Enemy", &Level22::Enemy)
        .required()
        .field("Cutscene1", &Level22::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level22::Cutscene1Offtime)
        .field("OpenUpperRoomRight", &Level22::OpenUpperRoomRight)
        .required()
        .field("ClosedUpperRoomRight", &Level22::ClosedUpperRoomRight)
        .required()
        .field("UpperRoomDoorWithStairs", &Level22::UpperRoomDoorWithStairs)
        .required()
        .field("EnemyTransFormPosition", &Level22::EnemyTransFormPosition)
        .required()
        .field("num", &Level22::num)
        .field("num1", &Level22::num1)
        .op("Cutscene1Off", &Level22::Cutscene1Off);
}

void Level22::start() {
    instance = this;
    LevelScript::enroll(*this);
    staging::off(*this, "start", Player, Playerthings, Enemy);
    // Placed while hidden, so he is already there when `Cutscene1Off` shows him.
    staging::moveTo(*this, "start", Enemy, EnemyTransFormPosition);
    staging::on(*this, "start", Cutscene1);
    staging::off(*this, "start", UpperRoomDoorWithStairs);
    startSequence(Cutscene1Off());
}

Sequence Level22::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    staging::on(*this, "Cutscene1Off", Player, Playerthings, Enemy, OpenUpperRoomRight);
    staging::off(*this, "Cutscene1Off", ClosedUpperRoomRight);
    staging::on(*this, "Cutscene1Off", UpperRoomDoorWithStairs);
    staging::off(*this, "Cutscene1Off", Cutscene1);
    staging::dialog(*this, "Cutscene1Off", 1);
}

// With `num` at 4 this returns at once; at 5 dialog 2 shows and `num1` drops to 0; at 6 only the
// distance is set.
void Level22::update() {
    if (num < kCheckpointsForDialog2) return;
    if (num1 == 1) {
        staging::dialog(*this, "update", 2);
        num1 = 0;
    }
    // Repeated on each update from the fifth checkpoint on, so a distance set elsewhere lasts only
    // until the next one.
    staging::setChaseDistances(*this, "update", Enemy, kChaseAfterCheckpoints);
}

}  // namespace nd
