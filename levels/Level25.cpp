#include "levels/Level25.h"

#include "front_end/dialoges.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/animation/Animator.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level25) {
    r.field("Player", &Level25::Player)
        .required()
        .field("Playerthings", &Level25::Playerthings)
        .required()
        .field("Cutscene1", &Level25::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level25::Cutscene1Offtime)
        .field("Kids", &Level25::Kids)
        .required()
        .field("GirlKid", &Level25::GirlKid)
        .required()
        .field("BoyKid", &Level25::BoyKid)
        .required()
        .field("counter", &Level25::counter)
        .field("num", &Level25::num)
        .op("CountTrigger", &Level25::CountTrigger)
        .op("Cutscene1Off", &Level25::Cutscene1Off)
        .op("LevelComplete", &Level25::LevelComplete);
}

using staging::show;

void Level25::start() {
    instance = this;
    LevelScript::enroll(*this);
    show(*this, "start", Kids, false);
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Cutscene1, true);
    startSequence(Cutscene1Off());
}

Sequence Level25::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Kids, false);
    show(*this, "Cutscene1Off", Player, true);
    show(*this, "Cutscene1Off", Playerthings, true);
    show(*this, "Cutscene1Off", Kids, true);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

// The child waves ("bye") and stops following: its brain's per-frame step goes off.
void Level25::goodbye(const Ref<GameObject>& child) {
    staging::step(*this, "CountTrigger", [&] {
        staging::componentOn<Animator>(child, "Animator").setBool("bye", true);
        staging::componentOn<NeighbourAi>(child, "NeighbourAi").setEnabled(false);
    });
}

void Level25::CountTrigger() {
    if (num == 1) {
        goodbye(BoyKid);
        num = 2;
    } else if (num == 2) {
        goodbye(GirlKid);
        num = 0;
    }
    counter += 1;
}

// Once both have said goodbye, the win comes two seconds later. It is started once, on the first
// frame with two entries or more: a start on every frame with exactly two would pile up under the
// win panel (time stopped, frames going on) for as long as it shows, and two entries within one
// step (1 to 3 between two frames) would never see a frame with exactly two.
void Level25::update() {
    if (counter < 2 || winning_) return;
    winning_ = true;
    startSequence(LevelComplete());
}

Sequence Level25::LevelComplete() {
    co_await wait(kWinAfterGoodbyes);
    staging::step(*this, "LevelComplete", [] { GameManager::instance->LevelComplete(); });
}

}  // namespace nd
