/*
 * Polls an animator bool every frame and gives the obstacle the opposite enabled state; both
 * components are looked up once, in awake, and if either is absent update does nothing.
 */
#include "neighbour_world/DoorNavBlock.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/navigation/NavMeshObstacle.h"

namespace nd {

ND_COMPONENT(DoorNavBlock) { r.field("parameter", &DoorNavBlock::parameter); }

void DoorNavBlock::awake() {
    anim_ = gameObject().getComponent<Animator>();
    obstacle_ = gameObject().getComponent<NavMeshObstacle>();
}

void DoorNavBlock::update() {
    if (!anim_ || !obstacle_) return;
    const bool open = anim_->getBool(parameter);
    // Equal values mean the two are out of step, so the obstacle is written only then.
    if (obstacle_->enabled() == open) obstacle_->setEnabled(!open);
}

}  // namespace nd
