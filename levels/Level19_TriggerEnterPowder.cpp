#include "levels/Level19_TriggerEnterPowder.h"

#include "front_end/dialoges.h"
#include "levels/Level19_CutScene1.h"
#include "levels/LevelStaging.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level19_TriggerEnterPowder) {
    r.op("ActionTriggerEneter", &Level19_TriggerEnterPowder::ActionTriggerEneter);
}

void Level19_TriggerEnterPowder::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Player")) return;
    ++runs_;
    startSequence(ActionTriggerEneter());
}

// Hiding the vent would stop every run still waiting on it (a hidden object's sequences end), so
// only the last run under way takes it away.
Sequence Level19_TriggerEnterPowder::ActionTriggerEneter() {
    co_await wait(kPowderDelay);
    const char* op = "ActionTriggerEneter";
    staging::step(*this, op, [] {
        NeighbourAi& ai = *NeighbourAi::instance;
        ai.chase_Distance = ai.current_Chase_Distance = kBlindedChaseDistance;
        ai.runSpeed = kBlindedRunSpeed;
    });
    staging::step(*this, op, [op] {
        Level19_CutScene1& level = *Level19_CutScene1::instance;
        staging::on(level, op, level.ParticlePowder, level.CheckPoints);
    });
    staging::step(*this, op, [] { dialoges::instance->Dialoge3On(); });
    if (--runs_ == 0) gameObject().setActive(false);
}

}  // namespace nd
