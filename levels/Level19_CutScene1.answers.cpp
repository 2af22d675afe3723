// What level 19 answers: the powder taken lights its glowing area; the catch plays "Attack".
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(19, "Level19_CutScene1"); }

bool itemTaken(LevelEventInfo& e) {
    if (e.kind != "Powder") return false;
    answers::show(me(), "MagicEuraForPowder", true);
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(19) {
    a.on(LevelEvent::ItemTaken, itemTaken)
        .on(LevelEvent::NeighbourAttacking, answers::attackClip);
}

}  // namespace nd
