// What level 7 answers. The level carries the medicine script, Level14_CutScene1, beside its own:
// the medicine taken lights that script's area, the glowing area reveals its medicine, empties
// the hand and starts that script's cutscene 2, the finishing area starts its closing cutscene.
// The bottle reaching the neighbour opens the main door and sends him off; at a plain door the
// item stays in the hand. The ring at the top of the stairs starts cutscene 2: up there the
// neighbour hears the player.
#include "levels/LevelAnswers.h"
#include "neighbour_world/CheckPlayerInMagicEura.h"
#include "platform/core/GameObject.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(7, "Level7_CutScene1"); }

LevelScript medicine() { return LevelScript::find(7, "Level14_CutScene1"); }

bool reached(LevelEventInfo& e) { return answers::fleesThroughMainDoor(e, me()); }

bool itemTaken(LevelEventInfo& e) {
    if (e.kind != "Medicine") return false;
    answers::show(medicine(), "MagicEuraLight", true);
    return true;
}

bool areaEntered(LevelEventInfo& e) {
    static_cast<CheckPlayerInMagicEura&>(*e.source).MedicineForLevel14->setActive(true);
    answers::peer(e, "PlayerInteractions").setActive("HandObject", false);
    answers::peer(e, "SC_FPSController").setBool("NoItemPose", true);
    medicine().call("CutScene2On");
    return true;
}

bool checkpoint(LevelEventInfo&) {
    me().call("CutScene2");
    return true;
}

bool finished(LevelEventInfo&) {
    medicine().call("CutScene3");
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(7) {
    a.on(LevelEvent::NeighbourReached, reached)
        .on(LevelEvent::ItemTaken, itemTaken)
        .on(LevelEvent::GlowingAreaEntered, areaEntered)
        .on(LevelEvent::FinishReached, finished)
        .on(LevelEvent::CheckpointReached, checkpoint)
        .on(LevelEvent::FixtureUsed, answers::itemStaysAtPlainDoor);
}

}  // namespace nd
