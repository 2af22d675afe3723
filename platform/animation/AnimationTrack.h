#pragma once
// Keyframed movement of one object (cutscene cameras and actors): positions interpolated
// linearly, rotations along the shortest arc. Before the first key the object holds the first
// key's pose, after the last the last's. Plays while its object is active: with playOnEnable it
// starts over each time the object or the component is switched on. Keys are put in time order
// when playing starts.
#include <vector>

#include "platform/animation/AnimationKey.h"
#include "platform/core/Component.h"

namespace nd {

class AnimationTrack : public Component {
public:
    std::vector<AnimationKey> keys;
    bool loop = false;
    bool playOnEnable = true;
    bool local = true;  // keys are the local pose (relative to the parent), else the world pose

    // Starts from the first key and shows it at once.
    void play();
    // Holds the pose reached.
    void stop();
    bool isPlaying() const { return playing_; }
    // Time of the last key.
    float length() const;
    float time() const { return time_; }

    // The pose at `t` seconds (no looping), for callers that sample by hand.
    void sample(float t, Vec3& position, Quat& rotation) const;

    // One frame; the AnimationSystem calls it.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    void apply(float t);

    float time_ = 0;
    bool playing_ = false;
};

}  // namespace nd
