/*
 * Plays timed poses onto the component's own transform. play sorts the keys, rewinds and shows the
 * first pose; advance then moves the clock, and apply samples the keys and writes the result as a
 * local or world pose. sample and length rely on the time order that play sets up, so keys edited
 * out of order later need another play.
 */
#include "platform/animation/AnimationTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Transform.h"

namespace nd {

ND_COMPONENT(AnimationTrack) {
    r.field("keys", &AnimationTrack::keys)
        .field("loop", &AnimationTrack::loop)
        .field("playOnEnable", &AnimationTrack::playOnEnable)
        .field("local", &AnimationTrack::local)
        .op("Play", &AnimationTrack::play)
        .op("Stop", &AnimationTrack::stop);
}

float AnimationTrack::length() const { return keys.empty() ? 0.0f : keys.back().time; }

void AnimationTrack::play() {
    // Stable, so keys with equal times keep their listed order, which decides the two sides of a
    // cut.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    time_ = 0;
    playing_ = !keys.empty();
    if (playing_) apply(0);
}

void AnimationTrack::stop() { playing_ = false; }

void AnimationTrack::sample(float t, Vec3& position, Quat& rotation) const {
    // With no keys the outputs stay as the caller had them.
    if (keys.empty()) return;
    auto rotationOf = [&](std::size_t i) { return eulerToQuat(keys[i].rotation); };
    // Finds the first key strictly later than t. With keys at 0, 1, 1 and 2, t = 1 gives index 3,
    // so the blend starts at the second key of time 1 and the pose cuts there.
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float v, const AnimationKey& k) { return v < k.time; });
    if (after == keys.begin()) {
        position = keys.front().position;
        rotation = rotationOf(0);
        return;
    }
    if (after == keys.end()) {
        position = keys.back().position;
        rotation = rotationOf(keys.size() - 1);
        return;
    }
    const std::size_t b = std::size_t(after - keys.begin());
    const AnimationKey& k0 = keys[b - 1];
    const AnimationKey& k1 = keys[b];
    const float span = k1.time - k0.time;
    // Keys at 2 and 4 sampled at 3 give u = 0.5.
    const float u = span > 0 ? (t - k0.time) / span : 1.0f;
    position = glm::mix(k0.position, k1.position, u);
    rotation = glm::normalize(glm::slerp(rotationOf(b - 1), rotationOf(b), u));
}

void AnimationTrack::apply(float t) {
    Vec3 p;
    Quat q;
    sample(t, p, q);
    Transform& tr = transform();
    if (local) {
        tr.setLocalPosition(p);
        tr.setLocalRotation(q);
    } else {
        tr.setPosition(p);
        tr.setRotation(q);
    }
}

void AnimationTrack::advance(float dt) {
    if (!playing_ || keys.empty()) return;
    time_ += dt;
    const float end = length();
    if (time_ >= end) {
        // fmod by 0 would give NaN, so a track whose last key is at 0 ends at once even when it
        // loops.
        if (loop && end > 0) {
            // Keeps the overshoot so loops do not drift: with a length of 2, a time of 2.5 becomes
            // 0.5.
            time_ = std::fmod(time_, end);
        } else {
            time_ = end;
            playing_ = false;
        }
    }
    apply(time_);
}

void AnimationTrack::onEnable() {
    if (AnimationSystem* system = AnimationSystem::current()) system->add(this);
    if (playOnEnable) play();
}

void AnimationTrack::onDisable() {
    // Without playOnEnable, a track switched back on stays still until play is called.
    playing_ = false;
    if (AnimationSystem* system = AnimationSystem::current()) system->remove(this);
}

}  // namespace nd
