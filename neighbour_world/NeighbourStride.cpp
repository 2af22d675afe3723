#include "neighbour_world/NeighbourStride.h"

#include "neighbour_world/NeighbourAi.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/navigation/NavMeshAgent.h"

namespace nd {

ND_COMPONENT(NeighbourStride) {
    r.field("walkPeriod", &NeighbourStride::walkPeriod)
        .field("runPeriod", &NeighbourStride::runPeriod);
}

void NeighbourStride::awake() {
    anim_ = gameObject().getComponent<Animator>();
    ai_ = gameObject().getComponent<NeighbourAi>();
}

void NeighbourStride::update() {
    if (!anim_) return;
    const bool run = anim_->getBool("run");
    const bool walk = !run && anim_->getBool("walk");
    const float period = run ? runPeriod : walkPeriod;
    if (run || walk) {
        phase_ += Engine::current().time().deltaTime;
        if (period > 0 && phase_ >= period) {
            phase_ = 0;
            second_ = !second_;
        }
    } else {
        phase_ = 0;
    }
    anim_->setBool("runA", run && !second_);
    anim_->setBool("runB", run && second_);
    anim_->setBool("walkA", walk && !second_);
    anim_->setBool("walkB", walk && second_);
    // Fleeing from a player beyond the chase distance, the neighbour's own steps leave "run"
    // clear at the end of every frame; its agent still moves, and that is what shows.
    bool fleeing = false;
    if (ai_ && ai_->isEnemyFeelFear)
        if (const NavMeshAgent* agent = gameObject().getComponent<NavMeshAgent>())
            fleeing = glm::length(agent->velocity()) > 0.05f;
    anim_->setBool("afraid", fleeing);
}

}  // namespace nd
