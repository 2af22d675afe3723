// What level 16 answers: each checkpoint reached is counted in `num`; an apple or a can kept
// 2 s wins; the catch plays "Attack".
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(16, "Level16"); }

bool checkpoint(LevelEventInfo&) {
    answers::count(me(), "num");
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(16) {
    a.on(LevelEvent::CheckpointReached, checkpoint)
        .on(LevelEvent::ItemKept, answers::wins)
        .on(LevelEvent::NeighbourAttacking, answers::attackClip);
}

}  // namespace nd
