// What level 20 answers: the bubble reaching the neighbour catches him; his release opens the
// way out; at a plain door the hand model hides but the pose stays.
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(20, "Level20_CutScene1"); }

bool released(LevelEventInfo&) {
    me().setActive("LevelCompleteMagicEura", true);
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(20) {
    a.on(LevelEvent::NeighbourReached, answers::caughtInBubble)
        .on(LevelEvent::NeighbourReleased, released)
        .on(LevelEvent::FixtureUsed, answers::poseStaysAtPlainDoor);
}

}  // namespace nd
