// What level 2 answers: the water gun taken puts out its trail; the spray reaching the neighbour
// opens the main door and sends him off; misses cost nothing; the stream reaches only in its
// firing frames; at a plain door the item stays in the hand, and opening one once he has been
// soaked (the main door stands open) while he is outside the doorway wins 1.5 s later.
#include "levels/LevelAnswers.h"
#include "neighbour_world/DetectEnemy.h"
#include "platform/core/GameObject.h"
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

// A plain door wins only after the water has sent him off, which opens the main door: before it
// the doorway flag is true from the start and any plain door would win. Without level 2's own
// script (the proving ground) the door wins as the flag says.
bool soaked() {
    const LevelScript script = me();
    if (!script) return true;
    const GameObject* open = script.object("OpenMainDoor");
    return open && open->activeSelf();
}

bool reached(LevelEventInfo& e) { return answers::fleesThroughMainDoor(e, me()); }

bool fixtureUsed(LevelEventInfo& e) {
    if (!answers::itemStaysAtPlainDoor(e)) return false;
    const Peer player(e.source);
    if (player.getBool("IsLevel7DoorClosed") && soaked()) {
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
