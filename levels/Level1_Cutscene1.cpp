/*
 * Level 1 runs as a chain of timed cutscenes followed by guidance goals. `start` hides the actors
 * and plays the opening, whose sequence ends in dialog 1; `Dialog1Close` puts the player and the
 * neighbour into play. `CutScene2On` clears the stage again, and its sequence brings everyone back
 * and sets the first goal, after which `update` polls the house and moves `goal_` forward.
 * `CutScene2On` is reached by its registered name from the fire alarm's answer, so the chain waits
 * there until the alarm is used.
 */
#include "levels/Level1_Cutscene1.h"

#include "front_end/dialoges.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

// The strings are what the level's answers look members up by: "CutScene2On",
// "fireAlarm_FootStep", "lockDoor", "panel" and "panelParticle" must stay in step with them. The
// last three are not required because the answers fill them in while the level runs.
ND_COMPONENT(Level1_Cutscene1) {
    r.field("Player", &Level1_Cutscene1::Player)
        .required()
        .field("Playerthings", &Level1_Cutscene1::Playerthings)
        .field("Enemy", &Level1_Cutscene1::Enemy)
        .required()
        .field("ClosedMainDoor", &Level1_Cutscene1::ClosedMainDoor)
        .required()
        .field("StoreRoomDoor", &Level1_Cutscene1::StoreRoomDoor)
        .required()
        .field("Cutscene1", &Level1_Cutscene1::Cutscene1)
        .required()
        .field("Cutscene2", &Level1_Cutscene1::Cutscene2)
        .required()
        .field("EnemyTransFormPosition", &Level1_Cutscene1::EnemyTransFormPosition)
        .required()
        .field("LevelCompleteMagicEuraParticle", &Level1_Cutscene1::LevelCompleteMagicEuraParticle)
        .required()
        .field("fireAlarm_FootStep", &Level1_Cutscene1::fireAlarm_FootStep)
        .required()
        .field("escape_FootStep", &Level1_Cutscene1::escape_FootStep)
        .required()
        .field("lockDoor", &Level1_Cutscene1::lockDoor)
        .field("panelParticle", &Level1_Cutscene1::panelParticle)
        .field("panel", &Level1_Cutscene1::panel)
        .field("HintKey", &Level1_Cutscene1::HintKey)
        .required()
        .field("EnemyStart", &Level1_Cutscene1::EnemyStart)
        .field("EnemyPatrolPoints", &Level1_Cutscene1::EnemyPatrolPoints)
        .field("StoreRoomGlow", &Level1_Cutscene1::StoreRoomGlow)
        .field("key_FootStep", &Level1_Cutscene1::key_FootStep)
        .field("KeyGlow", &Level1_Cutscene1::KeyGlow)
        .field("exit_FootStep", &Level1_Cutscene1::exit_FootStep)
        .field("Cutscene1Offtime", &Level1_Cutscene1::Cutscene1Offtime)
        .field("Cutscene2Offtime", &Level1_Cutscene1::Cutscene2Offtime)
        .op("Dialog1Close", &Level1_Cutscene1::Dialog1Close)
        .op("KeyHintReward", &Level1_Cutscene1::KeyHintReward)
        .op("CutScene2On", &Level1_Cutscene1::CutScene2On)
        .op("Cutscene1Off", &Level1_Cutscene1::Cutscene1Off)
        .op("Cutscene2Off", &Level1_Cutscene1::Cutscene2Off);
}

using staging::show;

// Level 1 alone is reachable from the moment it is created.
void Level1_Cutscene1::awake() {
    instance = this;
    LevelScript::enroll(*this);
}

void Level1_Cutscene1::start() {
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Enemy, false);
    show(*this, "start", ClosedMainDoor, false);
    show(*this, "start", Cutscene1, true);
    // Moved while hidden, so the jump is not seen; without an `EnemyStart` he keeps the place he
    // already has.
    if (EnemyStart) staging::moveTo(*this, "start", Enemy, EnemyStart);
    startSequence(Cutscene1Off());
}

// Player and neighbour stay hidden when this ends: with the default `Cutscene1Offtime` of 8 the
// dialog opens after 8 seconds, and only `Dialog1Close` shows them.
Sequence Level1_Cutscene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
    show(*this, "Cutscene1Off", Cutscene1, false);
}

void Level1_Cutscene1::Dialog1Close() {
    show(*this, "Dialog1Close", Player, true);
    show(*this, "Dialog1Close", Enemy, true);
    // Still hidden, as `start` left it: the closed door first appears at the end of cutscene 2.
    show(*this, "Dialog1Close", ClosedMainDoor, false);
    show(*this, "Dialog1Close", fireAlarm_FootStep, true);
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "Dialog1Close", Enemy, EnemyPatrolPoints);
}

void Level1_Cutscene1::CutScene2On() {
    // The alarm's answer sets `panel` and `panelParticle` just before it calls this, so both
    // belong to the alarm that was used.
    staging::outline(*this, "CutScene2On", panel, false);
    show(*this, "CutScene2On", panelParticle, false);
    show(*this, "CutScene2On", Player, false);
    show(*this, "CutScene2On", Playerthings, false);
    show(*this, "CutScene2On", Enemy, false);
    show(*this, "CutScene2On", StoreRoomDoor, false);
    show(*this, "CutScene2On", Cutscene2, true);
    // He is already hidden here, and `Cutscene2Off` shows him again at this new place.
    staging::moveTo(*this, "CutScene2On", Enemy, EnemyTransFormPosition);
    // From the landing he patrols at random: the goals at the back of the house are behind him.
    if (!EnemyPatrolPoints.empty()) staging::setPatrolPoints(*this, "CutScene2On", Enemy, {});
    startSequence(Cutscene2Off());
}

Sequence Level1_Cutscene1::Cutscene2Off() {
    co_await wait(Cutscene2Offtime);
    show(*this, "Cutscene2Off", Cutscene2, false);
    show(*this, "Cutscene2Off", StoreRoomDoor, true);
    show(*this, "Cutscene2Off", Player, true);
    show(*this, "Cutscene2Off", Enemy, true);
    staging::setChaseDistances(*this, "Cutscene2Off", Enemy, kChaseAfterCutscene2);
    show(*this, "Cutscene2Off", ClosedMainDoor, true);
    // This switches on the polling in `update`: until now `goal_` is None, and neither the door
    // nor the key is looked at.
    guideTo(Goal::StoreRoom);
    staging::step(*this, "Cutscene2Off", [] { dialoges::instance->Dialoge3On(); });
}

// The next goal is read off the house: the store room's door opened (its "OpenDoor"), the white
// key taken (retagged at the press) or gone.
void Level1_Cutscene1::update() {
    // One goal at most per update, and in order. If the key is taken before the door opens,
    // nothing changes until "OpenDoor" is true; then one update moves to Key and the next to Exit.
    if (goal_ == Goal::StoreRoom) {
        const Animator* door = StoreRoomDoor ? StoreRoomDoor->getComponent<Animator>() : nullptr;
        if (door && door->getBool("OpenDoor")) guideTo(Goal::Key);
    } else if (goal_ == Goal::Key) {
        const GameObject* key = HintKey.tryGet();
        if (!key || !key->compareTag("StoreKeyWhite")) guideTo(Goal::Exit);
    }
}

// Each marker is set by comparing its own goal with the new one, so a single call lights the new
// goal and puts out the old. For Key, the store room's glow and `escape_FootStep` go off while
// `key_FootStep` and `KeyGlow` come on. Markers that are not required are tested first.
void Level1_Cutscene1::guideTo(Goal goal) {
    goal_ = goal;
    const char* op = "guideTo";
    if (StoreRoomGlow) show(*this, op, StoreRoomGlow, goal == Goal::StoreRoom);
    show(*this, op, escape_FootStep, goal == Goal::StoreRoom);
    if (key_FootStep) show(*this, op, key_FootStep, goal == Goal::Key);
    if (KeyGlow) show(*this, op, KeyGlow, goal == Goal::Key);
    if (exit_FootStep) show(*this, op, exit_FootStep, goal == Goal::Exit);
    // The key can already be gone when its goal begins, since `update` checks it only after the
    // door has opened.
    if (goal == Goal::Key && HintKey) staging::outline(*this, op, HintKey, true);
    if (goal == Goal::Exit) show(*this, op, LevelCompleteMagicEuraParticle, true);
}

void Level1_Cutscene1::KeyHintReward() { staging::outline(*this, "KeyHintReward", HintKey, true); }

}  // namespace nd
