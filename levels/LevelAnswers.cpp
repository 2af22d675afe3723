/*
 * Ready-made replies to level events, built from a few small helpers. A helper reaches a script's
 * fields and operations by name, or another component through a Peer looked up in the event's
 * world. A reply returns true when it has dealt with the event and false to leave it unanswered;
 * some also pass a number back in reply.
 */
#include "levels/LevelAnswers.h"

#include "game_flow/GameManager.h"
#include "neighbour_world/DetectEnemy.h"
#include "neighbour_world/OilCheckOnFloor.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/effects/OutlineHighlight.h"

namespace nd::answers {

Peer peer(const LevelEventInfo& e, std::string_view className) {
    if (!e.source) return Peer();
    return Peer::find(e.source->gameObject().world(), className);
}

void show(const LevelScript& script, std::string_view field, bool on) {
    script.setActive(field, on);
}

void outline(const LevelScript& script, std::string_view field, bool on) {
    // A field without an object, or an object without a highlight, is passed over silently.
    if (GameObject* o = script.object(field))
        if (auto* h = o->getComponent<OutlineHighlight>()) h->setEnabled(on);
}

void dialog(const LevelEventInfo& e, std::string_view operation) {
    peer(e, "dialoges").call(operation);
}

void completeLevel() {
    if (GameManager* gm = GameManager::instance.tryGet()) gm->LevelComplete();
}

void count(const LevelScript& script, std::string_view field) {
    if (script) script.setInt(field, script.getInt(field) + 1);
}

bool yes(LevelEventInfo&) { return true; }

bool wins(LevelEventInfo&) {
    completeLevel();
    return true;
}

bool attackClip(LevelEventInfo& e) {
    e.reply = 1;
    return true;
}

// Any kind other than "SimpleDoor" returns false with reply untouched.
bool itemStaysAtPlainDoor(LevelEventInfo& e) {
    if (e.kind != "SimpleDoor") return false;
    e.reply = 1;
    return true;
}

bool poseStaysAtPlainDoor(LevelEventInfo& e) {
    if (e.kind != "SimpleDoor") return false;
    e.reply = 2;
    return true;
}

// The casts are unchecked, so this suits only events whose source is a DetectEnemy and whose
// subject is set. Setting isTouchPlayer makes its miss() return early, so touching something else
// afterwards does not count as a miss.
bool fleesThroughMainDoor(LevelEventInfo& e, const LevelScript& script) {
    auto& reaction = static_cast<DetectEnemy&>(*e.source);
    reaction.isTouchPlayer = true;
    DetectEnemy::makeSolid(*e.subject);
    reaction.flee(*e.subject);
    script.call("OpenDoorsMain");
    return true;
}

bool caughtInBubble(LevelEventInfo& e) {
    auto& reaction = static_cast<DetectEnemy&>(*e.source);
    DetectEnemy::curlUp(*e.subject);
    reaction.capture(*e.subject);
    return true;
}

bool oilPouredInArea(LevelEventInfo& e, const LevelScript& script) {
    auto& oil = static_cast<OilCheckOnFloor&>(*e.source);
    script.setActive("MagicEuraForOil", false);
    script.setActive("PlayerHideMagicEura", true);
    // num goes from 1 to 0 here, so a second pour with the same source skips the dialog.
    if (oil.num == 1) {
        dialog(e, "Dialoge3On");
        oil.num = 0;
    }
    return true;
}

}  // namespace nd::answers
