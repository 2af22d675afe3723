// What level 3 answers: the bottle taken (before the second chance) and the napkin taken put out
// their trails and outlines, the spare bottle taken its outline; the bottle reaching the
// neighbour stuns him, and 2 s later the main door opens and he flees; the first missed bottle
// brings the spare one, outlined, and dialog 4, the second loses; dialog 4 closes with the others.
#include "levels/LevelAnswers.h"
#include "neighbour_world/DetectEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nd {

namespace {

LevelScript me() { return LevelScript::find(3, "Level3_CutScene1"); }

bool itemTaken(LevelEventInfo& e) {
    if (e.kind == "Napkin") {
        answers::show(me(), "napkin_FootStep", false);
        answers::outline(me(), "napkin", false);
        return true;
    }
    // Told by the player's interactions, whose flag says the spare bottle is out.
    if (e.kind == "WaterBottle" && !Peer(e.source).getBool("SecondChanceLvl3")) {
        answers::show(me(), "water_FootStep", false);
        answers::show(me(), "throwWater_FootStep", false);
        answers::outline(me(), "WaterBottle", false);
        return true;
    }
    if (e.kind == "WaterBottle") {
        answers::outline(me(), "WaterBottle2", false);
        return true;
    }
    return false;
}

// The bottle's stun over: the main door opens and the neighbour flees (walking speed stays 0).
void fleeAfterStun(DetectEnemy& reaction) {
    Log::get().error("AfterBottleHit");
    LevelScript script = me();
    script.call("OpenDoorsMain");
    GameObject* neighbour = script ? script.object("Enemy") : reaction.Enemy.tryGet();
    Peer::on(neighbour, "NeighbourAi").setBool("GotHit", false);
    const Peer brain = reaction.brain(neighbour);
    brain.setFloat("current_Chase_Distance", 20);
    brain.setFloat("runSpeed", 2);
    brain.setFloat("chase_Distance", 20);
    brain.setBool("isEnemyFeelFear", true);
}

bool reached(LevelEventInfo& e) {
    auto& reaction = static_cast<DetectEnemy&>(*e.source);
    // His body and his catching volume both meet the bottle: it soaks him once.
    if (reaction.isTouchPlayer) return true;
    Log::get().error("Bottle hit");
    reaction.stun(*e.subject);
    Log::get().error("BeforeBottleHit");
    reaction.startSequence(reaction.afterStun([&reaction] { fleeAfterStun(reaction); }));
    DetectEnemy::makeSolid(*e.subject);
    reaction.isTouchPlayer = true;
    me().setActive("throwWater_FootStep", false);
    return true;
}

bool missed(LevelEventInfo& e) {
    const Peer player = answers::peer(e, "PlayerInteractions");
    if (player.getBool("SecondChanceLvl3")) return false;
    static_cast<DetectEnemy&>(*e.source).discard();
    me().setActive("WaterBottle2", true);
    // Outlined like the first, so that it is found at once with him on his way up.
    answers::outline(me(), "WaterBottle2", true);
    answers::dialog(e, "Dialoge4On");
    player.setBool("SecondChanceLvl3", true);
    return true;
}

}  // namespace

ND_LEVEL_ANSWERS(3) {
    a.on(LevelEvent::ItemTaken, itemTaken)
        .on(LevelEvent::NeighbourReached, reached)
        .on(LevelEvent::Missed, missed)
        .on(LevelEvent::DialogClosed, answers::yes);
}

}  // namespace nd
