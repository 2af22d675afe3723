// What level 18 answers: the oil pump taken shows dialog 2 and lights the pouring area; oil on
// the floor there brings the hiding area; dialog 4 closes with the others.
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(18, "Level18_CutScene1"); }

bool itemTaken(LevelEventInfo& e) {
    if (e.kind != "OilPump") return false;
    answers::dialog(e, "Dialoge2On");
    answers::show(me(), "MagicEuraForOil", true);
    return true;
}

bool oilOnFloor(LevelEventInfo& e) { return answers::oilPouredInArea(e, me()); }

}  // namespace

ND_LEVEL_ANSWERS(18) {
    a.on(LevelEvent::ItemTaken, itemTaken)
        .on(LevelEvent::OilOnFloor, oilOnFloor)
        .on(LevelEvent::DialogClosed, answers::yes);
}

}  // namespace nd
