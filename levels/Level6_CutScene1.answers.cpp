// What level 6 answers: the oil pump taken lights the pouring area, puts out the oil trail and
// shows dialog 2; oil on the floor there brings the hiding area; an apple or a can kept 2 s
// wins; dialog 4 stays away while dialogs 1 to 3 show and closes with them.
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(6, "Level6_CutScene1"); }

bool itemTaken(LevelEventInfo& e) {
    if (e.kind != "OilPump") return false;
    answers::show(me(), "MagicEuraForOil", true);
    answers::show(me(), "OilSteps", false);
    answers::dialog(e, "Dialoge2On");
    return true;
}

bool oilOnFloor(LevelEventInfo& e) { return answers::oilPouredInArea(e, me()); }

}  // namespace

ND_LEVEL_ANSWERS(6) {
    a.on(LevelEvent::ItemTaken, itemTaken)
        .on(LevelEvent::ItemKept, answers::wins)
        .on(LevelEvent::OilOnFloor, oilOnFloor)
        .on(LevelEvent::DialogShown, answers::yes)
        .on(LevelEvent::DialogClosed, answers::yes);
}

}  // namespace nd
