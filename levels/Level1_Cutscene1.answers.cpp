// What level 1 answers: the fire alarm starts cutscene 2, the white key in the hand outlines the
// locked door, the neighbour's catch is "Attack".
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(1, "Level1_Cutscene1"); }

bool fixtureUsed(LevelEventInfo& e) {
    if (e.kind != "FireAlaram") return false;
    me().setActive("fireAlarm_FootStep", false);
    me().call("CutScene2On");
    return true;
}

bool itemInHand(LevelEventInfo& e) {
    if (e.kind != "StoreKeyWhite") return false;
    answers::outline(me(), "lockDoor", true);
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(1) {
    a.on(LevelEvent::FixtureUsed, fixtureUsed)
        .on(LevelEvent::ItemInHand, itemInHand)
        .on(LevelEvent::NeighbourAttacking, answers::attackClip);
}

}  // namespace nd
