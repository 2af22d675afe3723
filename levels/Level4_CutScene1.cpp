/*
 * Stages level 4 in two halves around a second cutscene: first the map with the neighbour busy in
 * his kitchen, then the way out with him listening further. Dialog1Close opens the first half and
 * CutScene2off the second, each after a timed sequence or a closed dialog. The same neighbour
 * serves both halves, so CutScene2On has to undo what Dialog1Close set on him. Trails are shared
 * with the answers, which light or put them out by field name.
 */
#include "levels/Level4_CutScene1.h"

#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"

namespace nd {

// LightMagicEura is registered for the answers alone, which switch it on when the map is taken;
// map_FootStep and footStep are looked up by name there too, so the strings have to match.
ND_COMPONENT(Level4_CutScene1) {
    r.field("Player", &Level4_CutScene1::Player)
        .required()
        .field("Playerthings", &Level4_CutScene1::Playerthings)
        .field("Enemy", &Level4_CutScene1::Enemy)
        .required()
        .field("Map", &Level4_CutScene1::Map)
        .required()
        .field("EnemyTransFormPosition", &Level4_CutScene1::EnemyTransFormPosition)
        .required()
        .field("EnemyPatrolPoints", &Level4_CutScene1::EnemyPatrolPoints)
        .field("Cutscene1", &Level4_CutScene1::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level4_CutScene1::Cutscene1Offtime)
        .field("Cutscene2", &Level4_CutScene1::Cutscene2)
        .required()
        .field("Cutscene2Offtime", &Level4_CutScene1::Cutscene2Offtime)
        .field("CameraLights", &Level4_CutScene1::CameraLights)
        .required()
        .field("LightMagicEura", &Level4_CutScene1::LightMagicEura)
        .required()
        .field("LevelCompleteMagicEura", &Level4_CutScene1::LevelCompleteMagicEura)
        .required()
        .field("map_FootStep", &Level4_CutScene1::map_FootStep)
        .required()
        .field("footStep", &Level4_CutScene1::footStep)
        .required()
        .field("outSide_FootStep", &Level4_CutScene1::outSide_FootStep)
        .required()
        .op("Dialog1Close", &Level4_CutScene1::Dialog1Close)
        .op("CutScene2", &Level4_CutScene1::CutScene2)
        .op("Cutscene1Off", &Level4_CutScene1::Cutscene1Off)
        .op("CutScene2On", &Level4_CutScene1::CutScene2On)
        .op("CutScene2off", &Level4_CutScene1::CutScene2off);
}

using staging::show;

namespace {
// Metres: busy in his kitchen he hears only who comes close, short of the hall; from cutscene 2
// on he listens as far as ever.
constexpr float kChaseWhileBusy = 7;
constexpr float kChaseListening = 10;
}  // namespace

void Level4_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    staging::off(*this, "start", Player, Playerthings, Enemy);
    show(*this, "start", Cutscene1, true);
    startSequence(Cutscene1Off());
}

Sequence Level4_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::dialog(*this, "Cutscene1Off", 1);
}

// Sets his goals and the 7 m distance before switching him on, and lights the trail together with
// the map it leads to. An empty point list leaves his patrol as it is.
void Level4_CutScene1::Dialog1Close() {
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "Dialog1Close", Enemy, EnemyPatrolPoints);
    staging::setChaseDistances(*this, "Dialog1Close", Enemy, kChaseWhileBusy);
    staging::on(*this, "Dialog1Close", Player, Enemy, Map, map_FootStep);
}

void Level4_CutScene1::CutScene2() { startSequence(CutScene2On()); }

Sequence Level4_CutScene1::CutScene2On() {
    // The player is out of play from one second after the call until Cutscene2Offtime has run out
    // in CutScene2off.
    co_await wait(1);
    staging::off(*this, "CutScene2On", Player, Playerthings, Enemy);
    show(*this, "CutScene2On", Cutscene2, true);
    staging::moveTo(*this, "CutScene2On", Enemy, EnemyTransFormPosition);
    // The empty list replaces the kitchen goals, which would otherwise still be his when he
    // returns from the cutscene.
    staging::setPatrolPoints(*this, "CutScene2On", Enemy, {});
    staging::setChaseDistances(*this, "CutScene2On", Enemy, kChaseListening);
    // The save-point hint may have lit this trail. It goes out here either way, and
    // outSide_FootStep takes its place after the cutscene.
    show(*this, "CutScene2On", footStep, false);
    startSequence(CutScene2off());
}

Sequence Level4_CutScene1::CutScene2off() {
    co_await wait(Cutscene2Offtime);
    staging::on(*this, "CutScene2off", Player, Enemy, CameraLights);
    show(*this, "CutScene2off", Cutscene2, false);
    // The finishing area and the trail outside are switched on in this step, after the second
    // cutscene.
    show(*this, "CutScene2off", LevelCompleteMagicEura, true);
    staging::emptyHand(*this, "CutScene2off");
    show(*this, "CutScene2off", outSide_FootStep, true);
    staging::dialog(*this, "CutScene2off", 3);
}

}  // namespace nd
