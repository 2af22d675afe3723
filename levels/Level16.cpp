/*
 * Takes level 16 from its opening to free play in timed stages. start() clears the scene and
 * starts Cutscene1Off, which hands over to FlagCameraOff, and that one puts the player and the
 * neighbour into play. From then on update() watches num, which the level's answers raise at each
 * checkpoint, and shortens the neighbour's reach once enough are passed.
 */
#include "levels/Level16.h"

#include "front_end/dialoges.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"

namespace nd {

// The answers ask for "num" by its text name, so a field renamed here must be renamed there too.
// Fields not marked required carry a default in the class.
ND_COMPONENT(Level16) {
    r.field("Player", &Level16::Player)
        .required()
        .field("Playerthings", &Level16::Playerthings)
        .required()
        .field("Enemy", &Level16::Enemy)
        .required()
        .field("Cutscene1", &Level16::Cutscene1)
        .required()
        .field("FlagCamera", &Level16::FlagCamera)
        .required()
        .field("OpenUpperRoomRight", &Level16::OpenUpperRoomRight)
        .required()
        .field("ClosedUpperRoomRight", &Level16::ClosedUpperRoomRight)
        .required()
        .field("UpperRoomDoorWithStairs", &Level16::UpperRoomDoorWithStairs)
        .required()
        .field("ClosedUpperRoomRightDoor", &Level16::ClosedUpperRoomRightDoor)
        .required()
        .field("ClosedUpperLeftRoom", &Level16::ClosedUpperLeftRoom)
        .required()
        .field("EnemyTransFormPosition", &Level16::EnemyTransFormPosition)
        .required()
        .field("Cutscene1Offtime", &Level16::Cutscene1Offtime)
        .field("num", &Level16::num)
        .field("num1", &Level16::num1)
        .op("Cutscene1Off", &Level16::Cutscene1Off)
        .op("FlagCameraOff", &Level16::FlagCameraOff);
}

using staging::show;

void Level16::start() {
    instance = this;
    LevelScript::enroll(*this);
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Enemy, false);
    // Moved while he is hidden, so he already stands at his waiting place when FlagCameraOff shows
    // him.
    staging::moveTo(*this, "start", Enemy, EnemyTransFormPosition);
    show(*this, "start", Cutscene1, true);
    show(*this, "start", ClosedUpperLeftRoom, false);
    show(*this, "start", ClosedUpperRoomRightDoor, false);
    show(*this, "start", UpperRoomDoorWithStairs, false);
    startSequence(Cutscene1Off());
}

Sequence Level16::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", FlagCamera, true);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
    // Started after the first wait, so the two add up: with the default 7 s the player gets
    // control after 7 + 3 = 10 s of waiting.
    startSequence(FlagCameraOff());
}

Sequence Level16::FlagCameraOff() {
    co_await wait(kFlagCameraTime);
    show(*this, "FlagCameraOff", FlagCamera, false);
    show(*this, "FlagCameraOff", Player, true);
    show(*this, "FlagCameraOff", Playerthings, true);
    show(*this, "FlagCameraOff", Enemy, true);
    show(*this, "FlagCameraOff", ClosedUpperRoomRightDoor, true);
    show(*this, "FlagCameraOff", ClosedUpperLeftRoom, true);
    show(*this, "FlagCameraOff", OpenUpperRoomRight, true);
    show(*this, "FlagCameraOff", ClosedUpperRoomRight, false);
    show(*this, "FlagCameraOff", UpperRoomDoorWithStairs, true);
}

void Level16::update() {
    // With num at 4 nothing happens; at 5 dialog 2 shows once, because num1 then drops to 0.
    if (num < kCheckpointsForDialog2) return;
    if (num1 == 1) {
        staging::step(*this, "update", [] { dialoges::instance->Dialoge2On(); });
        num1 = 0;
    }
    // Outside the inner if, so it is repeated each frame from the fifth checkpoint on: a distance
    // set elsewhere lasts until the next update.
    staging::setChaseDistances(*this, "update", Enemy, kChaseAfterCheckpoints);
}

}  // namespace nd
