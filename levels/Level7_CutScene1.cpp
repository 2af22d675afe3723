/*
 * Drives level 7 in three separate chains. start() hides the characters, plays the opening
 * cutscene and leads to dialog 1, whose closing brings them back. CutScene2() runs CutScene2On()
 * and then CutScene2off(), which between them move both characters to fixed spots and set up the
 * bottle stage. OpenDoorsMain() opens the main door at once and leads through EarthQuakeEffect()
 * to EarthQuakeEffectOff(). Within a chain the next sequence is started as the last act of the one
 * before, so one that ends early leaves the rest unrun.
 */
#include "levels/Level7_CutScene1.h"

#include <stdexcept>

#include "front_end/dialoges.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/effects/CameraShake.h"

namespace nd {

// The level's answers call CutScene2 by this string when the checkpoint is reached, so the op name
// must match theirs.
ND_COMPONENT(Level7_CutScene1) {
    r.field("Player", &Level7_CutScene1::Player)
        .required()
        .field("Playerthings", &Level7_CutScene1::Playerthings)
        .required()
        .field("MainCamera", &Level7_CutScene1::MainCamera)
        .required()
        .field("Enemy", &Level7_CutScene1::Enemy)
        .required()
        .field("EnemyTransFormPosition", &Level7_CutScene1::EnemyTransFormPosition)
        .required()
        .field("Cutscene1", &Level7_CutScene1::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level7_CutScene1::Cutscene1Offtime)
        .field("Cutscene2", &Level7_CutScene1::Cutscene2)
        .required()
        .field("ClosedMainDoor", &Level7_CutScene1::ClosedMainDoor)
        .required()
        .field("OpenMainDoor", &Level7_CutScene1::OpenMainDoor)
        .required()
        .field("Cutscene2Offtime", &Level7_CutScene1::Cutscene2Offtime)
        .field("LevelCompleteMagicEura", &Level7_CutScene1::LevelCompleteMagicEura)
        .required()
        .field("GotoFealFearPointEnemy", &Level7_CutScene1::GotoFealFearPointEnemy)
        .required()
        .field("Bottle", &Level7_CutScene1::Bottle)
        .required()
        .field("OpenUpperMostRightRoomDoor", &Level7_CutScene1::OpenUpperMostRightRoomDoor)
        .required()
        .field("ClosedUpperMostRightRoomDoor", &Level7_CutScene1::ClosedUpperMostRightRoomDoor)
        .required()
        .field("PlayerTransform", &Level7_CutScene1::PlayerTransform)
        .required()
        .op("Dialog1Close", &Level7_CutScene1::Dialog1Close)
        .op("CutScene2", &Level7_CutScene1::CutScene2)
        .op("OpenDoorsMain", &Level7_CutScene1::OpenDoorsMain)
        .op("Cutscene1Off", &Level7_CutScene1::Cutscene1Off)
        .op("CutScene2On", &Level7_CutScene1::CutScene2On)
        .op("CutScene2off", &Level7_CutScene1::CutScene2off)
        .op("EarthQuakeEffect", &Level7_CutScene1::EarthQuakeEffect)
        .op("EarthQuakeEffectOff", &Level7_CutScene1::EarthQuakeEffectOff);
}

using staging::show;

void Level7_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Enemy, false);
    show(*this, "start", Cutscene1, true);
    // The open and closed versions of this door are separate objects: one goes on as the other
    // goes off, and CutScene2off() reverses the pair.
    show(*this, "start", OpenUpperMostRightRoomDoor, true);
    show(*this, "start", ClosedUpperMostRightRoomDoor, false);
    startSequence(Cutscene1Off());
}

Sequence Level7_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

void Level7_CutScene1::Dialog1Close() {
    show(*this, "Dialog1Close", Player, true);
    show(*this, "Dialog1Close", Enemy, true);
}

void Level7_CutScene1::CutScene2() {
    Log::get().error("Cutscene 2");
    startSequence(CutScene2On());
}

Sequence Level7_CutScene1::CutScene2On() {
    Log::get().error("Cutscene 2On");
    // Play goes on for this second after the ring is reached; with the default Cutscene2Offtime of
    // 6, control comes back about 1 + 6 = 7 seconds after it.
    co_await wait(1);
    show(*this, "CutScene2On", Player, false);
    show(*this, "CutScene2On", Playerthings, false);
    show(*this, "CutScene2On", Enemy, false);
    show(*this, "CutScene2On", Cutscene2, true);
    // He is moved after being hidden, so the jump is not seen.
    staging::moveTo(*this, "CutScene2On", Enemy, EnemyTransFormPosition);
    startSequence(CutScene2off());
}

Sequence Level7_CutScene1::CutScene2off() {
    Log::get().error("Cutscene 2Off");
    co_await wait(Cutscene2Offtime);
    // The player is placed before being switched on, so he does not appear at the ring first.
    staging::moveTo(*this, "CutScene2off", Player, PlayerTransform);
    // This class leaves his run speed alone until cutscene 2 is over; the slower one is in place
    // before he is shown again.
    staging::step(*this, "CutScene2off", [this] {
        staging::componentOn<NeighbourAi>(Enemy, "NeighbourAi").runSpeed = kColdRunSpeed;
    });
    show(*this, "CutScene2off", Player, true);
    show(*this, "CutScene2off", Enemy, true);
    show(*this, "CutScene2off", Cutscene2, false);
    show(*this, "CutScene2off", Bottle, true);
    show(*this, "CutScene2off", OpenUpperMostRightRoomDoor, false);
    show(*this, "CutScene2off", ClosedUpperMostRightRoomDoor, true);
    show(*this, "CutScene2off", LevelCompleteMagicEura, true);
    staging::step(*this, "CutScene2off", [] { dialoges::instance->Dialoge2On(); });
}

// Counted from this call, the doors swap at 0 s, shake and rumble start at 1 s (kQuakeDelay), and
// the shake ends at 1 + 10 = 11 s, as kQuakeLength runs from the start of the shake.
void Level7_CutScene1::OpenDoorsMain() {
    Log::get().error("OpenDoorsMain");
    show(*this, "OpenDoorsMain", ClosedMainDoor, false);
    show(*this, "OpenDoorsMain", OpenMainDoor, true);
    show(*this, "OpenDoorsMain", GotoFealFearPointEnemy, true);
    startSequence(EarthQuakeEffect());
}

Sequence Level7_CutScene1::EarthQuakeEffect() {
    co_await wait(kQuakeDelay);
    staging::step(*this, "EarthQuakeEffect", [this] {
        CameraShake& shake = staging::componentOn<CameraShake>(MainCamera, "CameraShake");
        shake.setEnabled(true);
        // The sound comes from this script's own object, the shake from MainCamera. Without an
        // AudioSource the throw comes before startShake(), so the shake is not started either.
        auto* rumble = gameObject().getComponent<AudioSource>();
        if (!rumble)
            throw std::runtime_error(gameObject().path() + " has no AudioSource for the quake");
        rumble->play();
        shake.startShake(kQuakeMagnitude, kQuakeRoughness, kQuakeFadeIn);
    });
    startSequence(EarthQuakeEffectOff());
}

Sequence Level7_CutScene1::EarthQuakeEffectOff() {
    co_await wait(kQuakeLength);
    staging::step(*this, "EarthQuakeEffectOff", [this] {
        // startShake() was given a fade-in but no length, so switching the component off is what
        // ends the shake.
        staging::componentOn<CameraShake>(MainCamera, "CameraShake").setEnabled(false);
    });
}

}  // namespace nd
