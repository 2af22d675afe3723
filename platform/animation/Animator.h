#pragma once
// Named parameters and a small state description: which parameter shows which pose.
//
// The rule, evaluated once per frame by the AnimationSystem (after the game's updates):
//  1. A set trigger fires the first state (in list order) whose `trigger` names it and whose
//     `conditionBool`, if any, is true. The trigger is consumed and that state starts over, even
//     when it is already playing. A trigger no state can take stays set (resetTrigger clears it).
//  2. A state entered by a trigger or as another's `next` is held: for `duration` seconds when
//     that is above 0, then the state's `next` is entered (held in turn), or, with no `next`,
//     the parameters choose again. A held state without a duration stays until a trigger fires
//     or the parameters' choice changes.
//  3. Otherwise the parameters choose: the first state whose `conditionBool` is true, else the
//     default state (the first with neither a condition nor a trigger).
// Names the description does not use may be set freely; they have no effect.
//
// Poses: when the shown pose changes, the parts the `poses` name blend to it over `blendTime`
// seconds (the first pose after the animator is switched on is taken at once). A description
// without poses moves nothing; the renderer reads currentPose() by name.
//
// Animation events of the current state fire when its time passes theirs (an event at 0 fires on
// entry), once per play of the state.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimatorPose.h"
#include "platform/animation/AnimatorState.h"
#include "platform/animation/PoseBlender.h"
#include "platform/core/Component.h"

namespace nd {

class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorPose> poses;
    float blendTime = 0.25f;

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInt(std::string_view name, std::int32_t value);
    std::int32_t getInt(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;

    // Enters a state by name at once, held as a triggered one would be; false when there is none.
    bool play(std::string_view stateName);

    // Empty before the first evaluation or when the description has no state to show.
    const std::string& currentState() const;
    const std::string& currentPose() const;
    // Seconds the current state has played.
    float stateTime() const { return stateTime_; }

    // One frame of the rule above; the AnimationSystem calls it.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    struct Parameter {
        bool flag = false;  // bools and triggers
        std::int32_t integer = 0;
        float real = 0;
    };

    const Parameter* find(std::string_view name) const;
    Parameter& slot(std::string_view name);
    int indexOf(std::string_view stateName) const;
    int parameterChoice() const;
    int firedTrigger();
    void enter(int state, bool held);
    void fireEvents();

    void showPose();

    std::map<std::string, Parameter, std::less<>> parameters_;
    PoseBlender blender_;
    std::string shownPose_;
    bool poseShown_ = false;  // a pose has been shown since the animator was switched on
    int current_ = -1;
    bool held_ = false;
    int choiceWhenHeld_ = -1;
    float stateTime_ = 0;
    float eventsDoneUntil_ = -1;  // events at or before this time of the current play have fired
    bool evaluated_ = false;
};

}  // namespace nd
