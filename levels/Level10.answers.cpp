// What level 10 answers: the store room's first opening frees the children; the finishing area
// starts the closing cutscene; the neighbour never catches.
#include "levels/LevelAnswers.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(10, "Level10"); }

bool fixtureUsed(LevelEventInfo& e) {
    if (e.kind != "StoreRoomDoor") return false;
    const Peer player(e.source);
    if (player.getBool("IsLevel10DoorClosed")) {
        answers::show(me(), "Kids", true);
        player.setBool("IsLevel10DoorClosed", false);
    }
    return true;
}

bool finished(LevelEventInfo&) {
    me().call("CutScene2");
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(10) {
    a.on(LevelEvent::FixtureUsed, fixtureUsed)
        .on(LevelEvent::FinishReached, finished)
        .on(LevelEvent::NeighbourCatching, answers::yes);
}

}  // namespace nd
