// What level 12 answers: the torch taken opens the way out (no dialog 2), and so does the
// second battery, with dialog 3 and the neighbour sent after the player; the lock shows the letter field; at a plain door the hand model
// hides but the pose stays; the catch plays "Attack".
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(12, "Level12"); }

bool itemTaken(LevelEventInfo& e) {
    if (e.kind != "Torch") return false;
    answers::show(me(), "LevelCompleteMagicEura", true);
    return true;
}

bool torchCharged(LevelEventInfo& e) {
    answers::show(me(), "LevelCompleteMagicEura", true);
    answers::dialog(e, "Dialoge3On");
    me().call("TorchLit");
    return true;
}

bool lockReached(LevelEventInfo&) {
    me().setActive("LevelUnlockInputField", true);
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(12) {
    a.on(LevelEvent::ItemTaken, itemTaken)
        .on(LevelEvent::TorchCharged, torchCharged)
        .on(LevelEvent::LockReached, lockReached)
        .on(LevelEvent::FixtureUsed, answers::poseStaysAtPlainDoor)
        .on(LevelEvent::NeighbourAttacking, answers::attackClip);
}

}  // namespace nd
