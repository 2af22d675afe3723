// What level 2 answers: the water gun taken puts out its trail; the spray reaching the neighbour
// opens the main door and sends him off; misses cost nothing; the stream reaches only in its
// firing frames; at a plain door the item stays in the hand, and opening one while the
// neighbour is outside the doorway wins 1.5 s later.
#include "levels/LevelAnswers.h"
#include "neighbour_world/DetectEnemy.h"
#include "platform/core/Log.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(2, "Level2_CutScene1"); }

bool itemTaken(LevelEventInfo& e) {
    if (e.kind != "WaterGUn") return false;
    answers::show(me(), "waterGun_FootStep", false);
    answers::outline(me(), "waterGun", false);
    return true;
}

bool reached(LevelEventInfo& e) { return answers::fleesThroughMainDoor(e, me()); }

bool fixtureUsed(LevelEventInfo& e) {
    if (!answers::itemStaysAtPlainDoor(e)) return false;
    const Peer player(e.source);
    if (player.getBool("IsLevel7DoorClosed")) {
        Log::get().error("Level2 Implement");
        DetectEnemy::chaseFrom(answers::peer(e, "NeighbourAi"), 2);
        player.call("OpentoClosedDoor");
        player.setBool("IsLevel7DoorClosed", false);
    }
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(2) {
    a.on(LevelEvent::ItemTaken, itemTaken)
        .on(LevelEvent::NeighbourReached, reached)
        .on(LevelEvent::Missed, answers::yes)
        .on(LevelEvent::GunFiring, answers::yes)
        .on(LevelEvent::FixtureUsed, fixtureUsed);
}

}  // namespace nd
