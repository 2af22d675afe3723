// What level 23 answers: the fire alarm starts cutscene 2; the lower door opens the way (the
// off-mesh link) and lights the glowing area; the finishing area starts the closing cutscenes.
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(23, "Level23"); }

bool fixtureUsed(LevelEventInfo& e) {
    if (e.kind == "FireAlaram") {
        me().call("CutScene2");
        return true;
    }
    if (e.kind == "LowerDoor") {
        answers::show(me(), "OffMeshLink", true);
        answers::show(me(), "MagicEura", true);
        return true;
    }
    return false;
}

bool finished(LevelEventInfo&) {
    me().call("CutScene3");
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(23) {
    a.on(LevelEvent::FixtureUsed, fixtureUsed)
        .on(LevelEvent::FinishReached, finished);
}

}  // namespace nd
