/*
 * Carries level 6 through two timed cutscenes with play between them. start() hides the characters
 * and runs the first; closing dialog 1 brings the player back alone; CutScene2(), called by the
 * hiding place's trigger, hides the player again, and CutScene2off() returns player and neighbour
 * together, shows dialog 4 and freezes time. The timed parts are sequences, so the method that
 * starts one returns while its cutscene is still running.
 */
#include "levels/Level6_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "player/PlayerInteractions.h"

namespace nd {

ND_COMPONENT(Level6_CutScene1) {
    r.field("Player", &Level6_CutScene1::Player)
        .required()
        .field("Playerthings", &Level6_CutScene1::Playerthings)
        .field("Enemy", &Level6_CutScene1::Enemy)
        .required()
        .field("EnemyPatrolPoints", &Level6_CutScene1::EnemyPatrolPoints)
        .field("Cutscene1", &Level6_CutScene1::Cutscene1)
        .required()
        .field("OilSteps", &Level6_CutScene1::OilSteps)
        .required()
        .field("Apple", &Level6_CutScene1::Apple)
        .required()
        .field("Cutscene1Offtime", &Level6_CutScene1::Cutscene1Offtime)
        .field("Cutscene2", &Level6_CutScene1::Cutscene2)
        .required()
        .field("Cutscene2Offtime", &Level6_CutScene1::Cutscene2Offtime)
        .field("MagicEuraForOil", &Level6_CutScene1::MagicEuraForOil)
        .required()
        .field("PlayerHideMagicEura", &Level6_CutScene1::PlayerHideMagicEura)
        .required()
        .field("ClosedMainDoor", &Level6_CutScene1::ClosedMainDoor)
        .required()
        .op("Dialog1Close", &Level6_CutScene1::Dialog1Close)
        .op("CutScene2", &Level6_CutScene1::CutScene2)
        .op("Cutscene1Off", &Level6_CutScene1::Cutscene1Off)
        .op("CutScene2off", &Level6_CutScene1::CutScene2off);
}

using staging::show;

namespace {
// Metres: rubbing his back in the kitchen he hears only who comes close, short of the hall.
constexpr float kChaseWhileSore = 7;
}  // namespace

void Level6_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    staging::off(*this, "start", Player, Playerthings, Enemy);
    show(*this, "start", Cutscene1, true);
    // Off only during the opening; Dialog1Close() switches it on together with the player.
    show(*this, "start", ClosedMainDoor, false);
    startSequence(Cutscene1Off());
}

Sequence Level6_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::dialog(*this, "Cutscene1Off", 1);
}

// The neighbour stays out until he comes home in cutscene 2.
void Level6_CutScene1::Dialog1Close() {
    staging::on(*this, "Dialog1Close", Player, ClosedMainDoor);
    // The trail to the oil pump (its pick-up puts it out).
    show(*this, "Dialog1Close", OilSteps, true);
}

void Level6_CutScene1::CutScene2() {
    // On the first run the neighbour is already off from start(); on a later one CutScene2off()
    // has switched him on, so he has to be hidden again. PlayerHideMagicEura is not switched on
    // again by this class.
    staging::off(*this, "CutScene2", PlayerHideMagicEura, Enemy, Player, Playerthings);
    show(*this, "CutScene2", Cutscene2, true);
    staging::emptyHand(*this, "CutScene2");
    startSequence(CutScene2off());
}

Sequence Level6_CutScene1::CutScene2off() {
    co_await wait(Cutscene2Offtime);
    show(*this, "CutScene2off", Cutscene2, false);
    // CutScene2() emptied the hand; the throw and fire buttons are cleared here before the player
    // comes back on.
    staging::step(*this, "CutScene2off", [] {
        PlayerInteractions::instance->ThrowButton->setActive(false);
        PlayerInteractions::instance->FireButton->setActive(false);
    });
    // Dialog1Close() lit this trail; it goes out here even if the pump's pick-up did not do it.
    show(*this, "CutScene2off", OilSteps, false);
    // Set before he is switched on below; an empty list leaves his goals as they are.
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "CutScene2off", Enemy, EnemyPatrolPoints);
    staging::setChaseDistances(*this, "CutScene2off", Enemy, kChaseWhileSore);
    staging::on(*this, "CutScene2off", Player, Apple, Enemy);
    staging::dialog(*this, "CutScene2off", 4);
    // The game stands still until dialog 4 is closed (its close sets the time going again).
    Engine::current().time().timeScale = 0;
}

}  // namespace nd
