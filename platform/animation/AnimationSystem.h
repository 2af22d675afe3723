#pragma once
// Advances every enabled Animator and AnimationTrack once per frame, in the engine's late update
// (after the game's per-frame calls, so a parameter set in an update shows the same frame).
// Animation runs on game time: a time scale of 0 freezes it.
//
// The app (or a test) creates one and adds it to the engine; components find it through
// current() when they are enabled. One created after components were enabled adopts those of the
// running engine's world.
#include <vector>

#include "platform/core/System.h"

namespace nd {

class Animator;
class AnimationTrack;

class AnimationSystem : public System {
public:
    AnimationSystem();
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The most recently created system still alive, or nullptr.
    static AnimationSystem* current();

    void lateUpdate(float dt) override;

    void add(Animator* animator);
    void remove(Animator* animator);
    void add(AnimationTrack* track);
    void remove(AnimationTrack* track);
    std::size_t animatorCount() const;
    std::size_t trackCount() const;

private:
    void compact();

    std::vector<Animator*> animators_;  // null where removed during a step
    std::vector<AnimationTrack*> tracks_;
    bool stepping_ = false;
    AnimationSystem* previous_ = nullptr;
};

}  // namespace nd
