/*
 * Carries level 3 from the opening to the open main door, with one neighbour kept throughout and
 * retuned between stages. Dialog1Close sets him up for the kitchen, CutScene2On for the hall, and
 * the answers for his flight, so his chase distance goes from 7 to 10 to 20. Sequences cover the
 * waits and start one another, while the ops are the ways in from outside. Pick-ups, hits and
 * misses are handled in the answers, which switch this script's objects by field name.
 */
#include "levels/Level3_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"

namespace nd {

// These strings are the answers' way in. napkin and WaterBottle2 are registered here but no method
// below touches them: the answers outline both and bring out the spare bottle after the first
// miss. Renaming a field or OpenDoorsMain means changing the answers too.
ND_COMPONENT(Level3_CutScene1) {
    r.field("Player", &Level3_CutScene1::Player)
        .required()
        .field("Playerthings", &Level3_CutScene1::Playerthings)
        .field("Enemy", &Level3_CutScene1::Enemy)
        .required()
        .field("EnemyTransFormPosition", &Level3_CutScene1::EnemyTransFormPosition)
        .required()
        .field("EnemyPatrolPoints", &Level3_CutScene1::EnemyPatrolPoints)
        .field("EnemyHallPoints", &Level3_CutScene1::EnemyHallPoints)
        .field("napkin", &Level3_CutScene1::napkin)
        .required()
        .field("WaterBottle", &Level3_CutScene1::WaterBottle)
        .required()
        .field("WaterBottle2", &Level3_CutScene1::WaterBottle2)
        .required()
        .field("ClosedMainDoor", &Level3_CutScene1::ClosedMainDoor)
        .required()
        .field("OpenMainDoor", &Level3_CutScene1::OpenMainDoor)
        .required()
        .field("GotoFealFearPointEnemy", &Level3_CutScene1::GotoFealFearPointEnemy)
        .required()
        .field("UpperRoomDoor", &Level3_CutScene1::UpperRoomDoor)
        .required()
        .field("Cutscene1", &Level3_CutScene1::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level3_CutScene1::Cutscene1Offtime)
        .field("Cutscene2", &Level3_CutScene1::Cutscene2)
        .required()
        .field("Cutscene2Offtime", &Level3_CutScene1::Cutscene2Offtime)
        .field("OpenUpperRoomMostRight", &Level3_CutScene1::OpenUpperRoomMostRight)
        .required()
        .field("ClosedUpperRoomMostRight", &Level3_CutScene1::ClosedUpperRoomMostRight)
        .required()
        .field("OpenUpperRoomWithStairs", &Level3_CutScene1::OpenUpperRoomWithStairs)
        .required()
        .field("ClosedUpperRoomWithStairs", &Level3_CutScene1::ClosedUpperRoomWithStairs)
        .required()
        .field("napkin_FootStep", &Level3_CutScene1::napkin_FootStep)
        .required()
        .field("water_FootStep", &Level3_CutScene1::water_FootStep)
        .required()
        .field("throwWater_FootStep", &Level3_CutScene1::throwWater_FootStep)
        .required()
        .op("Dialog1Close", &Level3_CutScene1::Dialog1Close)
        .op("CutScene2", &Level3_CutScene1::CutScene2)
        .op("OpenDoorsMain", &Level3_CutScene1::OpenDoorsMain)
        .op("Cutscene1Off", &Level3_CutScene1::Cutscene1Off)
        .op("CutScene2On", &Level3_CutScene1::CutScene2On)
        .op("CutScene2off", &Level3_CutScene1::CutScene2off);
}

using staging::show;

namespace {
// Metres: busy in his kitchen he hears only who comes close, short of the landing above the hall;
// from the creak on he listens as far as ever.
constexpr float kChaseWhileBusy = 7;
constexpr float kChaseListening = 10;
}  // namespace

void Level3_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    // UpperRoomDoor stays off through the opening and comes back in Dialog1Close.
    staging::off(*this, "start", Player, Playerthings, Enemy, UpperRoomDoor);
    // The rightmost room is open for the opening only; Dialog1Close swaps the pair. Both halves
    // have to change together, or both doors or neither would show.
    staging::on(*this, "start", Cutscene1, OpenUpperRoomMostRight);
    show(*this, "start", ClosedUpperRoomMostRight, false);
    startSequence(Cutscene1Off());
}

Sequence Level3_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::dialog(*this, "Cutscene1Off", 1);
}

void Level3_CutScene1::Dialog1Close() {
    // Without assigned points the call is skipped and he keeps the patrol he already has.
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "Dialog1Close", Enemy, EnemyPatrolPoints);
    staging::setChaseDistances(*this, "Dialog1Close", Enemy, kChaseWhileBusy);
    // He is switched on after his goals and chase distance are set, so he does not enter play with
    // the old ones.
    staging::on(*this, "Dialog1Close", Player, Enemy, UpperRoomDoor);
    show(*this, "Dialog1Close", OpenUpperRoomMostRight, false);
    show(*this, "Dialog1Close", ClosedUpperRoomMostRight, true);
}

// The sound comes from the AudioSource on this script's own object, so that component has to sit
// there. It starts at once, and the sequence holds the cutscene back while the player can still
// move.
void Level3_CutScene1::CutScene2() {
    staging::step(*this, "CutScene2", [&] { gameObject().getComponent<AudioSource>()->play(); });
    startSequence(CutScene2On());
}

Sequence Level3_CutScene1::CutScene2On() {
    // With the default 6 s cutscene, the player is back 8.5 s after the creak: 2.5 s here and 6 s
    // in CutScene2off.
    co_await wait(kCreakBeforeCutscene);
    staging::step(*this, "CutScene2On",
                  [&] { gameObject().getComponent<AudioSource>()->setEnabled(false); });
    // He is taken out of play before he is moved and retuned, so none of it happens in view.
    staging::off(*this, "CutScene2On", Player, Playerthings, Enemy);
    show(*this, "CutScene2On", Cutscene2, true);
    staging::moveTo(*this, "CutScene2On", Enemy, EnemyTransFormPosition);
    // He waits about the hall, then patrols at random, and creeps up for who he hears.
    staging::setPatrolPoints(*this, "CutScene2On", Enemy, EnemyHallPoints);
    // Undoes the 7 m of Dialog1Close, which would otherwise stay, since the same neighbour comes
    // back after the cutscene.
    staging::setChaseDistances(*this, "CutScene2On", Enemy, kChaseListening);
    // In a straight line, 10 m at 2 m a second takes him 5 s, which is the player's time to throw.
    // The flight after the stun sets the same run speed of 2 in the answers.
    staging::step(*this, "CutScene2On", [this] {
        staging::componentOn<NeighbourAi>(Enemy, "NeighbourAi").runSpeed = kCreepRunSpeed;
    });
    startSequence(CutScene2off());
}

Sequence Level3_CutScene1::CutScene2off() {
    co_await wait(Cutscene2Offtime);
    show(*this, "CutScene2off", WaterBottle, true);
    // The answers take this outline off again when the first bottle is picked up.
    staging::outline(*this, "CutScene2off", WaterBottle, true);
    // The trails to the bottle and on to where to throw it from (the pick-up puts both out).
    staging::on(*this, "CutScene2off", water_FootStep, throwWater_FootStep, Player, Enemy);
    show(*this, "CutScene2off", Cutscene2, false);
    // The room with the stairs is left open from here on; nothing below closes it again.
    show(*this, "CutScene2off", OpenUpperRoomWithStairs, true);
    show(*this, "CutScene2off", ClosedUpperRoomWithStairs, false);
    staging::emptyHand(*this, "CutScene2off");
    staging::dialog(*this, "CutScene2off", 2);
}

// The answers call this by name when the stun is over, before they set his fear flag, so the open
// door and the point to run to are active by the time he flees.
void Level3_CutScene1::OpenDoorsMain() {
    show(*this, "OpenDoorsMain", ClosedMainDoor, false);
    staging::on(*this, "OpenDoorsMain", OpenMainDoor, GotoFealFearPointEnemy);
    // With him gone, the trail to the napkin lights (its pick-up puts it out).
    show(*this, "OpenDoorsMain", napkin_FootStep, true);
}

}  // namespace nd
