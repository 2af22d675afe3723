// What level 14 answers: the medicine taken lights its glowing area and sends the neighbour after
// the player; the catch plays "Attack".
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(14, "Level14_CutScene1"); }

bool itemTaken(LevelEventInfo& e) {
    if (e.kind != "Medicine") return false;
    answers::show(me(), "MagicEuraLight", true);
    me().call("MedicineTaken");
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(14) {
    a.on(LevelEvent::ItemTaken, itemTaken)
        .on(LevelEvent::NeighbourAttacking, answers::attackClip);
}

}  // namespace nd
