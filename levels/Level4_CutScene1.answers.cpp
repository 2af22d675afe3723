// What level 4 answers: the map taken lights its glowing area and puts out its trail; the
// save-point hint lights the trail; at a plain door the hand model hides but the pose stays.
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(4, "Level4_CutScene1"); }

bool itemTaken(LevelEventInfo& e) {
    if (e.kind != "Map") return false;
    answers::show(me(), "LightMagicEura", true);
    answers::show(me(), "map_FootStep", false);
    return true;
}

bool hintRewarded(LevelEventInfo& e) {
    if (e.kind != "Level4SavePointHint") return false;
    answers::show(me(), "footStep", true);
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(4) {
    a.on(LevelEvent::ItemTaken, itemTaken)
        .on(LevelEvent::HintRewarded, hintRewarded)
        .on(LevelEvent::FixtureUsed, answers::poseStaysAtPlainDoor);
}

}  // namespace nd
