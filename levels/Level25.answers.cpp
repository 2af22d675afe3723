// What level 25 answers: its checkpoints are silent; each entry into a finishing area is one
// goodbye (`CountTrigger`); the catch plays "Attack".
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(25, "Level25"); }

bool checkpoint(LevelEventInfo& e) {
    e.reply = 1;
    return true;
}

bool finished(LevelEventInfo&) {
    me().call("CountTrigger");
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(25) {
    a.on(LevelEvent::CheckpointReached, checkpoint)
        .on(LevelEvent::FinishReached, finished)
        .on(LevelEvent::NeighbourAttacking, answers::attackClip);
}

}  // namespace nd
