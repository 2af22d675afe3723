// What level 15 answers: the thrown item reaching the neighbour opens the main door and sends
// him off; misses cost nothing.
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(15, "Level15_CutScene1"); }

bool reached(LevelEventInfo& e) { return answers::fleesThroughMainDoor(e, me()); }

}  // namespace

ND_LEVEL_ANSWERS(15) {
    a.on(LevelEvent::NeighbourReached, reached)
        .on(LevelEvent::Missed, answers::yes);
}

}  // namespace nd
