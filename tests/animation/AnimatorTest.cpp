/*
 * Drives an animator through its bools and triggers, one fixed frame at a time, and checks which
 * state and pose it shows, when its events fire and how its poses move parts. A parameter set by a
 * test takes effect in the next frame: that frame enters the new state at time zero, and later
 * frames advance it. Events reach the Hand component through operation names registered below, and
 * the tests read its counters or the shared error log to see what was called.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "tests/core/Probes.h"

using namespace nd;

namespace {

// Counts the operations animation events call on it.
struct Hand : Component {
    int releases = 0;
    int closes = 0;
    std::vector<double> releaseTimes;
    void Release() {
        ++releases;
        // World time is kept so that a test can measure the delay from entering the state to the
        // call.
        releaseTimes.push_back(gameObject().world().time().time);
    }
    void Close() { ++closes; }
    // Destroys the object at once, while the animator on that same object is still handling its
    // events.
    void Vanish() { gameObject().world().destroyImmediate(&gameObject()); }
};

}  // namespace

// Events hold an operation as text, so a method that is not registered here under the same name
// cannot be reached by them.
ND_COMPONENT(Hand) {
    r.op("Release", &Hand::Release).op("Close", &Hand::Close).op("Vanish", &Hand::Vanish);
}

namespace {

constexpr float kDt = 1.0f / 64;  // exact in binary, so key times are hit exactly

struct AnimatorTest : ::testing::Test, ndtest::EngineFixture {
    AnimationSystem animation;
    GameObject* object = world.createObject("Neighbour");
    Animator* animator = nullptr;

    void SetUp() override {
        // The log is shared by the whole process, and tests below expect an exact number of
        // errors, so what earlier tests left must go first.
        Log::get().clearErrors();
        engine.addSystem(&animation);
        animator = object->addComponent<Animator>();
    }
    void seconds(float s) { frames(int(s / kDt + 0.5f), kDt); }
};

// With the defaults a state has no condition, no trigger, no time limit and no follower, which
// makes it the fallback when it stands first in the list.
AnimatorState state(std::string name, std::string condition = {}, std::string trigger = {},
                    float duration = 0, std::string next = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.conditionBool = std::move(condition);
    s.trigger = std::move(trigger);
    s.duration = duration;
    s.next = std::move(next);
    return s;
}

TEST_F(AnimatorTest, ParametersChooseTheFirstStateWhoseBoolIsTrue) {
    animator->states = {state("Idle"), state("Walk", "walking"), state("Run", "running")};
    // Only Walk gets a pose of its own; the other states report their own name as the pose.
    animator->states[1].pose = "walk_cycle";
    struct Case {
        std::vector<std::string> trueBools;
        const char* state;
        const char* pose;
    };
    // List order decides between several true bools: with running and walking both set, Walk wins
    // because it stands before Run. A bool that no state uses changes nothing and logs no error.
    const Case cases[] = {
        {{}, "Idle", "Idle"},
        {{"walking"}, "Walk", "walk_cycle"},
        {{"running"}, "Run", "Run"},
        {{"running", "walking"}, "Walk", "walk_cycle"},
        {{"notInTheGraph"}, "Idle", "Idle"},
    };
    for (const Case& c : cases) {
        // Bools keep their value between cases, so each one starts by clearing those the case
        // before may have set.
        for (const char* b : {"walking", "running", "notInTheGraph"}) animator->setBool(b, false);
        for (const std::string& b : c.trueBools) animator->setBool(b, true);
        frames(1, kDt);
        EXPECT_EQ(animator->currentState(), c.state) << testing::PrintToString(c.trueBools);
        EXPECT_EQ(animator->currentPose(), c.pose);
    }
    EXPECT_TRUE(Log::get().errors().empty());
}

TEST_F(AnimatorTest, ATriggerPlaysItsStateForItsDurationThenReturns) {
    animator->states = {state("Idle"), state("Walk", "walking"), state("Throw", "", "throw", 0.5f)};
    animator->setBool("walking", true);
    frames(1, kDt);
    animator->setTrigger("throw");
    frames(1, kDt);
    EXPECT_EQ(animator->currentState(), "Throw");
    EXPECT_FALSE(animator->isTriggerSet("throw")) << "consumed";
    animator->setBool("walking", false);
    // The frame that took the trigger entered Throw at time 0. These 31 frames bring it to 31/64
    // s, one step short of its 0.5 s, and the next frame ends it.
    seconds(0.5f - kDt);
    EXPECT_EQ(animator->currentState(), "Throw") << "held although the parameters changed";
    frames(1, kDt);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, NextChainsTriggeredStatesAndAnUntimedOneHoldsUntilTheParametersChange) {
    animator->states = {state("Closed"), state("Locked", "locked"),
                        state("Opening", "", "open", 0.25f, "Open"), state("Open"),
                        state("Slam", "angry", "open", 0.1f)};
    // Opening and Slam both take this trigger. Opening stands first and has no condition, while
    // Slam would also need angry.
    animator->setTrigger("open");
    frames(1, kDt);
    EXPECT_EQ(animator->currentState(), "Opening") << "the first state taking the trigger";
    seconds(0.25f);
    EXPECT_EQ(animator->currentState(), "Open");
    // Open has no duration, so time alone never ends it, although the parameters by themselves
    // would choose Closed. It gives way only once a parameter change alters that choice, as locked
    // does below.
    seconds(2);
    EXPECT_EQ(animator->currentState(), "Open");
    animator->setBool("locked", true);
    frames(1, kDt);
    EXPECT_EQ(animator->currentState(), "Locked");

    // Now neither state that takes the trigger can be entered: neverSet and angry are both false.
    // The trigger then stays set over frames until it is reset by hand.
    animator->states[2].conditionBool = "neverSet";
    animator->setTrigger("open");
    frames(1, kDt);
    EXPECT_EQ(animator->currentState(), "Locked") << "a trigger waits for its state's condition";
    EXPECT_TRUE(animator->isTriggerSet("open"));
    animator->resetTrigger("open");
    EXPECT_FALSE(animator->isTriggerSet("open"));
}

TEST_F(AnimatorTest, AnEventCallsItsOperationAtItsTimeOncePerPlay) {
    auto* hand = object->addComponent<Hand>();
    animator->states = {state("Idle"), state("Throw", "", "throw", 0.5f)};
    AnimationEvent release;
    release.state = "Throw";
    release.time = 0.25f;
    release.operation = "Release";
    animator->events = {release};

    frames(1, kDt);
    animator->setTrigger("throw");
    frames(1, kDt);
    const double entered = world.time().time;
    // 15 frames after entry the state stands at 15/64 s, just before the event; the 16th reaches
    // exactly 0.25 s and fires it.
    seconds(0.25f - kDt);
    EXPECT_EQ(hand->releases, 0);
    frames(1, kDt);
    ASSERT_EQ(hand->releases, 1);
    EXPECT_DOUBLE_EQ(hand->releaseTimes[0] - entered, 0.25);
    seconds(1);
    EXPECT_EQ(hand->releases, 1) << "once per play, not again while held or back in Idle";

    animator->setTrigger("throw");
    // The first of these 32 frames enters Throw again and the rest bring it to 31/64 s, past the
    // event's time, so a new play fires it a second time.
    seconds(0.5f);
    EXPECT_EQ(hand->releases, 2);
}

TEST_F(AnimatorTest, EventTargetsClassesAndMissingOperations) {
    GameObject* door = world.createObject("Door");
    auto* doorHand = door->addComponent<Hand>();
    auto* ownHand = object->addComponent<Hand>();
    animator->states = {state("Shut")};
    AnimationEvent atEntry;
    atEntry.state = "Shut";
    atEntry.operation = "Close";
    atEntry.target = door;
    atEntry.className = "Hand";
    // This copy has neither target nor class, and no component offers its operation, so it must
    // end in a logged error instead of a call.
    AnimationEvent nobody = atEntry;
    nobody.operation = "NoSuchOperation";
    nobody.target = nullptr;
    nobody.className.clear();
    animator->events = {atEntry, nobody};
    // Three frames are run to show that both events are handled once: one close and one error, not
    // three of each.
    frames(3, kDt);
    EXPECT_EQ(doorHand->closes, 1) << "an event at time 0 fires on entry";
    EXPECT_EQ(ownHand->closes, 0);
    ASSERT_EQ(Log::get().errors().size(), 1u);
    EXPECT_NE(Log::get().errors()[0].find("NoSuchOperation"), std::string::npos);
}

TEST_F(AnimatorTest, AnEventMayRemoveTheAnimatorsOwnObject) {
    object->addComponent<Hand>();
    animator->states = {state("Idle")};
    AnimationEvent vanish;
    vanish.state = "Idle";
    vanish.time = 0.25f;
    vanish.operation = "Vanish";
    // Both events fall due in the same frame, with Vanish first, so the animator loses its object
    // while another event is still waiting.
    AnimationEvent after = vanish;
    after.operation = "Release";
    animator->events = {vanish, after};
    Ref<GameObject> alive(object);
    seconds(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(animation.animatorCount(), 0u);
    EXPECT_TRUE(Log::get().errors().empty());
}

TEST_F(AnimatorTest, ReEnablingStartsFromTheParametersAndTimeScaleZeroFreezes) {
    animator->states = {state("Idle"), state("Throw", "", "throw", 0.5f)};
    animator->setTrigger("throw");
    frames(4, kDt);
    // Four frames give three steps of state time, because the frame that enters a state leaves it
    // at 0.
    EXPECT_FLOAT_EQ(animator->stateTime(), 3 * kDt);
    engine.time().timeScale = 0;
    frames(10, kDt);
    EXPECT_FLOAT_EQ(animator->stateTime(), 3 * kDt);
    engine.time().timeScale = 1;
    // Switched off 3/64 s into Throw. The trigger was used up on entry, so on return only the
    // bools count and Idle is chosen, not the rest of Throw.
    object->setActive(false);
    frames(1, kDt);
    object->setActive(true);
    frames(1, kDt);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, PosesBlendTheirPartsFromRestAndBack) {
    GameObject* hinge = world.createObject("Hinge", object);
    hinge->transform().setLocalPosition({1, 0, 0});
    object->transform().setLocalPosition({0, 2, 0});
    animator->states = {state("Closed"), state("Open", "OpenDoor"), state("Ajar", "ajar")};
    animator->states[2].pose = "Open";  // two states may show one pose
    PosePart turn;
    turn.path = "Hinge";
    turn.rotation = {0, 90, 0};
    PosePart lift;
    // No path means the animator's own object. The position is an offset from rest, so a height of
    // 2 becomes 2.5 at full blend.
    lift.position = {0, 0.5f, 0};
    PosePart missing;
    missing.path = "Hinge/NoSuchPart";
    AnimatorPose open;
    open.name = "Open";
    open.parts = {turn, lift, missing};
    animator->poses = {open};
    animator->blendTime = 0.5f;
    frames(1, kDt);
    ASSERT_EQ(animator->currentPose(), "Closed");

    struct Step {
        const char* setTrue;  // then run `after` seconds
        float after;
        float yaw;
        float height;
    };
    // Halfway through the 0.5 s blend the yaw is 45 and the height 2.25. Changing to Ajar moves
    // nothing, as it shows the pose already reached.
    const Step steps[] = {{"OpenDoor", 0.25f, 45, 2.25f}, {nullptr, 0.25f, 90, 2.5f},
                          {nullptr, 1, 90, 2.5f},        {"ajar", 1, 90, 2.5f},
                          {"", 0.5f, 0, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.setTrue ? step.setTrue : "(held)");
        if (step.setTrue) {
            // Both bools are cleared first, because Open stands before Ajar in the list and would
            // win if OpenDoor stayed true. A null setTrue skips all this and just lets time run
            // on.
            animator->setBool("OpenDoor", false);
            animator->setBool("ajar", false);
            if (*step.setTrue) animator->setBool(step.setTrue, true);
            frames(1, kDt);  // the state changes this frame; the blend runs from the next
        }
        seconds(step.after);
        EXPECT_NEAR(hinge->transform().localEulerAngles().y, step.yaw, 1e-3f);
        EXPECT_NEAR(object->transform().localPosition().y, step.height, 1e-5f);
        EXPECT_NEAR(hinge->transform().localPosition().x, 1, 1e-6f) << "only what a pose names";
    }
    EXPECT_TRUE(Log::get().errors().empty()) << "a missing part is a warning, not an error";
}

}  // namespace

namespace {

// The parts a pose names are found once and kept, but a part moved elsewhere, replaced, or made
// only later is what the pose's path leads to at the next blend.
TEST_F(AnimatorTest, APoseMovesWhatItsPathLeadsToNowNotWhatItFoundFirst) {
    GameObject* arm = world.createObject("Arm", object);
    GameObject* hand = world.createObject("Hand", arm);
    animator->states = {state("Rest"), state("Wave", "wave")};
    PosePart lift;
    lift.path = "Arm/Hand";
    lift.position = {0, 1, 0};
    AnimatorPose wave;
    wave.name = "Wave";
    wave.parts = {lift};
    animator->poses = {wave};
    // With no blend time a pose is fully applied in the frame that enters its state, so one frame
    // is enough for each check.
    animator->blendTime = 0;
    const auto waveOnce = [&] {
        animator->setBool("wave", true);
        frames(1, kDt);
        animator->setBool("wave", false);
        frames(1, kDt);
    };
    // Raises and lowers the hand once, so that the animator has already found the part before the
    // hierarchy changes under it.
    waveOnce();
    ASSERT_NEAR(hand->transform().localPosition().y, 0, 1e-6f) << "back at rest";

    GameObject* dropped = hand;  // taken out of the arm: no longer the pose's part
    dropped->setParent(nullptr, false);
    dropped->transform().setLocalPosition({0, 0, 0});
    // Has the same name under the same parent, so the path Arm/Hand now leads here. A kept pointer
    // to the old hand would lift the wrong object.
    GameObject* newHand = world.createObject("Hand", arm);
    animator->setBool("wave", true);
    frames(1, kDt);
    EXPECT_NEAR(newHand->transform().localPosition().y, 1, 1e-6f);
    EXPECT_NEAR(dropped->transform().localPosition().y, 0, 1e-6f);
}

}  // namespace
