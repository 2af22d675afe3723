// What level 21 answers: each checkpoint reached is counted in `num`; an apple or a can kept
// 2 s wins.
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(21, "Level21"); }

bool checkpoint(LevelEventInfo&) {
    answers::count(me(), "num");
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(21) {
    a.on(LevelEvent::CheckpointReached, checkpoint)
        .on(LevelEvent::ItemKept, answers::wins);
}

}  // namespace nd
