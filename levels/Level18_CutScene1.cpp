/*
 * Stages level 18 around two cutscenes, each ended by a timed sequence. start() hides the cast and
 * plays the first; Cutscene1Off then gives the player control. CutScene2 is called from outside,
 * by the hiding place's trigger, and takes everyone out of play again until CutScene2off brings
 * them back with the checkpoints.
 */
#include "levels/Level18_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"
#include "player/PlayerInteractions.h"

namespace nd {

// MagicEuraForOil is lit by the level's answers through its text name, so the name here has to
// match theirs. The two times are not required, as they default to 7 and 6.
ND_COMPONENT(Level18_CutScene1) {
    r.field("Player", &Level18_CutScene1::Player)
        .required()
        .field("Playerthings", &Level18_CutScene1::Playerthings)
        .required()
        .field("Enemy", &Level18_CutScene1::Enemy)
        .required()
        .field("Cutscene1", &Level18_CutScene1::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level18_CutScene1::Cutscene1Offtime)
        .field("Cutscene2", &Level18_CutScene1::Cutscene2)
        .required()
        .field("Cutscene2Offtime", &Level18_CutScene1::Cutscene2Offtime)
        .field("MagicEuraForOil", &Level18_CutScene1::MagicEuraForOil)
        .required()
        .field("PlayerHideMagicEura", &Level18_CutScene1::PlayerHideMagicEura)
        .required()
        .field("CheckPoints", &Level18_CutScene1::CheckPoints)
        .required()
        .field("ClosedUpperRoomRightDoor", &Level18_CutScene1::ClosedUpperRoomRightDoor)
        .required()
        .field("ClosedUpperLeftRoom", &Level18_CutScene1::ClosedUpperLeftRoom)
        .required()
        .op("CutScene2", &Level18_CutScene1::CutScene2)
        .op("Cutscene1Off", &Level18_CutScene1::Cutscene1Off)
        .op("CutScene2off", &Level18_CutScene1::CutScene2off);
}

using staging::show;

void Level18_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    staging::off(*this, "start", Player, Playerthings, Enemy);
    show(*this, "start", Cutscene1, true);
    // Out of sight for the opening; Cutscene1Off puts both back when play begins.
    staging::off(*this, "start", ClosedUpperRoomRightDoor, ClosedUpperLeftRoom);
    startSequence(Cutscene1Off());
}

// The neighbour stays out until he comes home in cutscene 2.
Sequence Level18_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Player, true);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::on(*this, "Cutscene1Off", ClosedUpperRoomRightDoor, ClosedUpperLeftRoom);
    staging::dialog(*this, "Cutscene1Off", 1);
}

// Can run more than once, at each counted entry. The first time the neighbour is still hidden from
// start(); on a later visit he is in play, so he has to be taken out here as well.
void Level18_CutScene1::CutScene2() {
    staging::off(*this, "CutScene2", PlayerHideMagicEura, Enemy, Player, Playerthings);
    show(*this, "CutScene2", Cutscene2, true);
    staging::emptyHand(*this, "CutScene2");
    // With the pump gone its throw and fire controls go too.
    staging::step(*this, "CutScene2", [] {
        PlayerInteractions::instance->ThrowButton->setActive(false);
        PlayerInteractions::instance->FireButton->setActive(false);
    });
    // The trigger ignores entries until the player has walked out, which keeps a second run from
    // starting during this wait.
    startSequence(CutScene2off());
}

Sequence Level18_CutScene1::CutScene2off() {
    co_await wait(Cutscene2Offtime);
    show(*this, "CutScene2off", Cutscene2, false);
    // Nothing here moves the player, who reappears where they hid, still inside the trigger's
    // volume.
    staging::on(*this, "CutScene2off", Player, CheckPoints, Enemy);
    staging::dialog(*this, "CutScene2off", 4);
}

}  // namespace nd
