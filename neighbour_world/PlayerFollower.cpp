/*
 * Each frame turns the character to the player, compares the distance with AllowDistance and shows
 * one of three animation flags. CheckKid changes that outcome through shared fields: it shortens
 * AllowDistance at once and raises numm two seconds later, which turns following into waving.
 * ThePlayer and TheNpc must be set.
 */
#include "neighbour_world/PlayerFollower.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

void PlayerFollower::start() { instance.reset(this); }

void PlayerFollower::update() {
    const Vec3 target = ThePlayer->transform().position();
    Transform& self = transform();
    self.lookAt(target);
    const Vec3 toPlayer = target - self.position();
    const float distance = glm::length(toPlayer);
    if (distance > AllowDistance) {
        currentfollow_Speed = FollowSpeed;
        // Waves on the spot; within AllowDistance it still stands idle.
        if (numm == 1 || numm == 2) {
            show(false, false, true);
            return;
        }
        show(true, false, false);
        // One step a frame, ending on the player when nearer than a step.
        const float step = currentfollow_Speed;
        // With a step of 0.05 and a distance of 2.5 it covers 0.02 of the way; the test prevents
        // overshooting.
        self.setPosition(step >= distance ? target : self.position() + toPlayer * (step / distance));
    } else {
        currentfollow_Speed = 0;
        show(false, true, false);
    }
}

void PlayerFollower::CheckKid() {
    ++num;
    // Calls after the second change nothing but the count.
    if (num > 2) return;
    AllowDistance = kGoodbyeDistance;
    startSequence(nextGoodbyeStage());
}

Sequence PlayerFollower::nextGoodbyeStage() {
    co_await wait(kGoodbyeDelay);
    ++numm;
}

void PlayerFollower::show(bool run, bool idle, bool bye) {
    auto* anim = TheNpc->getComponent<Animator>();
    if (!anim) return;
    anim->setBool("run", run);
    anim->setBool("idle", idle);
    anim->setBool("bye", bye);
}

ND_COMPONENT(PlayerFollower) {
    r.field("ThePlayer", &PlayerFollower::ThePlayer)
        .field("AllowDistance", &PlayerFollower::AllowDistance)
        .field("TheNpc", &PlayerFollower::TheNpc)
        .field("FollowSpeed", &PlayerFollower::FollowSpeed)
        .field("currentfollow_Speed", &PlayerFollower::currentfollow_Speed)
        .field("num", &PlayerFollower::num)
        .field("numm", &PlayerFollower::numm)
        .op("CheckKid", &PlayerFollower::CheckKid);
}

}  // namespace nd
