// What level 17 answers: the light switch brings the frying pan, which brings him once it is in
// the hand; the pan reaching the neighbour
// dazes him for a moment, opens the checkpoint chain, shows dialog 3 and is gone; each checkpoint is counted in `num`;
// the finishing area starts the closing cutscene; dialog 4 closes with the others (left shown
// after its OK it would stay over the play for good).
#include "levels/LevelAnswers.h"
#include "neighbour_world/DetectEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(17, "Level17"); }

bool fixtureUsed(LevelEventInfo& e) {
    if (e.kind != "Switch") return false;
    answers::show(me(), "FryPan", true);
    return true;
}

bool itemInHand(LevelEventInfo& e) {
    if (e.kind != "FryPan") return false;
    me().call("PanInHand");
    return true;
}

bool reached(LevelEventInfo& e) {
    auto& reaction = static_cast<DetectEnemy&>(*e.source);
    reaction.isTouchPlayer = true;
    me().setActive("CheckPoints", true);
    DetectEnemy::chaseFrom(reaction.brain(e.subject), 20);
    me().call("PanHit");
    answers::dialog(e, "Dialoge3On");
    reaction.gameObject().world().destroy(&reaction.gameObject());
    return true;
}

bool checkpoint(LevelEventInfo&) {
    answers::count(me(), "num");
    return true;
}

bool finished(LevelEventInfo&) {
    me().call("CutScene2");
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(17) {
    a.on(LevelEvent::FixtureUsed, fixtureUsed)
        .on(LevelEvent::ItemInHand, itemInHand)
        .on(LevelEvent::NeighbourReached, reached)
        .on(LevelEvent::CheckpointReached, checkpoint)
        .on(LevelEvent::FinishReached, finished)
        .on(LevelEvent::DialogClosed, answers::yes);
}

}  // namespace nd
