// What level 9 answers: a plate reaching the neighbour stuns him for 2 s where he stands (each
// touch counted in `TimeEnemyHit`), then he walks on; a miss brings the pan hint and stops him (no loss); the
// script's miss report (its `ReportMissedPan`, after the stop) calls `MissedPan`; the catch
// plays "Attack".
#include "levels/LevelAnswers.h"
#include "neighbour_world/DetectEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(9, "Level9"); }

// The plate's stun over: he walks on.
void walkOn(DetectEnemy& reaction) {
    Log::get().error("AfterAfterHit");
    LevelScript script = me();
    GameObject* neighbour = script ? script.object("Enemy") : reaction.Enemy.tryGet();
    Peer::on(neighbour, "NeighbourAi").setBool("GotHit", false);
    const Peer brain = reaction.brain(neighbour);
    brain.setFloat("walkSpeed", 0.8f);
    brain.setFloat("runSpeed", 2);
}

// The plate's stun: both speeds held at 0 (and his legs stopped, by the stun) for 2 s.
void afterPanHit(DetectEnemy& reaction) {
    Log::get().error("BeforePanHit");
    {
        GameObject* neighbour = reaction.Enemy.tryGet();
        const Peer brain = reaction.brain(neighbour);
        brain.setFloat("walkSpeed", 0);
        brain.setFloat("runSpeed", 0);
    }
    reaction.startSequence(reaction.afterStun([&reaction] { walkOn(reaction); }));
}

bool reached(LevelEventInfo& e) {
    auto& reaction = static_cast<DetectEnemy&>(*e.source);
    reaction.isTouchPlayer = true;
    reaction.stun(*e.subject);
    afterPanHit(reaction);
    answers::count(me(), "TimeEnemyHit");
    return true;
}

bool missed(LevelEventInfo& e) {
    static_cast<DetectEnemy&>(*e.source).discard();
    Log::get().error("Missed");
    answers::peer(e, "HintsManager").setActive("YouMissedPan", true);
    if (LevelScript s = me()) {
        Peer::on(s.object("Enemy"), "NeighbourAi").setEnabled(false);
        // Stopped now; the script reports the miss a moment later, and he hunts.
        s.call("ReportMissedPan");
    }
    return true;
}

bool panMissed(LevelEventInfo&) {
    me().call("MissedPan");
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(9) {
    a.on(LevelEvent::NeighbourReached, reached)
        .on(LevelEvent::Missed, missed)
        .on(LevelEvent::PanMissed, panMissed)
        .on(LevelEvent::NeighbourAttacking, answers::attackClip);
}

}  // namespace nd
