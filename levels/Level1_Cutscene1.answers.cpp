// What level 1 answers: the fire alarm starts cutscene 2, which puts out that alarm's own panel
// and particles; the white key in the hand outlines the house's key door; the neighbour's catch
// is "Attack". The alarm and the door are the house's: the script learns them from the events.
#include "levels/LevelAnswers.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(1, "Level1_Cutscene1"); }

bool fixtureUsed(LevelEventInfo& e) {
    if (e.kind != "FireAlaram") return false;
    const LevelScript script = me();
    if (e.subject)
        for (const char* part : {"panel", "panelParticle"})
            if (GameObject* o = e.subject->findChild(part)) script.setObject(part, o);
    script.setActive("fireAlarm_FootStep", false);
    script.call("CutScene2On");
    return true;
}

bool itemInHand(LevelEventInfo& e) {
    if (e.kind != "StoreKeyWhite") return false;
    const LevelScript script = me();
    if (script && e.source)
        if (GameObject* door = e.source->gameObject().world().findWithTag("DoorWithKey"))
            script.setObject("lockDoor", door);
    answers::outline(script, "lockDoor", true);
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(1) {
    a.on(LevelEvent::FixtureUsed, fixtureUsed)
        .on(LevelEvent::ItemInHand, itemInHand)
        .on(LevelEvent::NeighbourAttacking, answers::attackClip);
}

}  // namespace nd
