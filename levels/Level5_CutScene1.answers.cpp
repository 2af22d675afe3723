// What level 5 answers: the torch taken puts out its trail (dialog 2 still shows); the torch
// hint lights it again; the second battery opens the way out with its trail and dialog 3; at a
// plain door the hand model hides but the pose stays; the catch plays "Attack".
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(5, "Level5_CutScene1"); }

bool itemTaken(LevelEventInfo& e) {
    if (e.kind == "Torch") answers::show(me(), "torch_FootStep", false);
    return false;
}

bool torchCharged(LevelEventInfo& e) {
    answers::show(me(), "LevelCompleteMagicEura", true);
    answers::show(me(), "footStep", true);
    answers::dialog(e, "Dialoge3On");
    return true;
}

bool hintRewarded(LevelEventInfo& e) {
    if (e.kind != "TorchHint") return false;
    answers::show(me(), "torch_FootStep", true);
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(5) {
    a.on(LevelEvent::ItemTaken, itemTaken)
        .on(LevelEvent::TorchCharged, torchCharged)
        .on(LevelEvent::HintRewarded, hintRewarded)
        .on(LevelEvent::FixtureUsed, answers::poseStaysAtPlainDoor)
        .on(LevelEvent::NeighbourAttacking, answers::attackClip);
}

}  // namespace nd
