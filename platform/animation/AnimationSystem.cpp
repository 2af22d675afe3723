/*
 * Steps the enabled animators and tracks once per late update, tracks first. The lists hold raw
 * pointers, so a component has to remove itself before it dies. A removal in mid-step leaves a
 * null slot, which counting and stepping skip and compact drops once the step is over. Each system
 * remembers the one that was current before it, and destroying the current one makes that one
 * current again.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/AnimationTrack.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

namespace nd {

namespace {
AnimationSystem* gCurrent = nullptr;

template <class T>
void addOnce(std::vector<T*>& list, T* item) {
    // A component can be offered both by the constructor's search and by its own onEnable; listed
    // twice, it would advance twice per frame.
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// During a step the slot is cleared instead of erased, so the step's indices stay valid.
template <class T>
void removeFrom(std::vector<T*>& list, T* item, bool stepping) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    if (stepping)
        *it = nullptr;
    else
        list.erase(it);
}
}  // namespace

AnimationSystem::AnimationSystem() : previous_(gCurrent) {
    gCurrent = this;
    if (Engine* engine = Engine::currentOrNull()) {
        for (Animator* a : engine->world().findObjectsOfType<Animator>())
            if (a->isActiveAndEnabled()) add(a);
        for (AnimationTrack* t : engine->world().findObjectsOfType<AnimationTrack>())
            if (t->isActiveAndEnabled()) add(t);
    }
}

AnimationSystem::~AnimationSystem() {
    if (gCurrent == this) gCurrent = previous_;
}

AnimationSystem* AnimationSystem::current() { return gCurrent; }

void AnimationSystem::add(Animator* animator) { addOnce(animators_, animator); }
void AnimationSystem::remove(Animator* animator) { removeFrom(animators_, animator, stepping_); }
void AnimationSystem::add(AnimationTrack* track) { addOnce(tracks_, track); }
void AnimationSystem::remove(AnimationTrack* track) { removeFrom(tracks_, track, stepping_); }

std::size_t AnimationSystem::animatorCount() const {
    // Slots cleared during a step do not count: five slots with two cleared give 3.
    return animators_.size() - std::count(animators_.begin(), animators_.end(), nullptr);
}

std::size_t AnimationSystem::trackCount() const {
    return tracks_.size() - std::count(tracks_.begin(), tracks_.end(), nullptr);
}

void AnimationSystem::lateUpdate(float dt) {
    stepping_ = true;
    // Components enabled during the step join at the end of the list and start next frame.
    const std::size_t trackEnd = tracks_.size();
    // Goes by index because an add during the step may reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < trackEnd; ++i)
        if (AnimationTrack* t = tracks_[i])
            World::guarded(&t->gameObject(), t, "animation", [&] { t->advance(dt); });
    const std::size_t animatorEnd = animators_.size();
    for (std::size_t i = 0; i < animatorEnd; ++i)
        if (Animator* a = animators_[i])
            World::guarded(&a->gameObject(), a, "animation", [&] { a->advance(dt); });
    stepping_ = false;
    compact();
}

void AnimationSystem::compact() {
    std::erase(animators_, nullptr);
    std::erase(tracks_, nullptr);
}

}  // namespace nd
