/*
 * Checks that waits, timed calls and physics steps follow scaled game time, while nextFrame
 * follows frames. Each test makes its own engine through EngineFixture, starts sequences or timed
 * calls on a Ticker, runs a chosen number of 1/60 s frames and reads the counters. Changing
 * timeScale between runs shows that pending work is held rather than lost.
 */
#include <gtest/gtest.h>

#include "Probes.h"

using namespace nd;
using namespace ndtest;

namespace {

struct ScaleCase {
    float scale;
    int framesRun;  // at 1/60 s
    int expectedWaits;  // full 1 s waits elapsed in game time
    int expectedCalls;  // repeating call every 0.5 s, first after 0.5 s
};

class TimeScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TimeScale, WaitsAndTimedCallsCountGameTime) {
    const ScaleCase c = GetParam();
    EngineFixture f;
    f.engine.time().timeScale = c.scale;
    auto* t = f.world.createObject("t")->addComponent<Ticker>();
    t->startSequence(t->everySecond());
    t->invokeRepeating("Tick", 0.5f, 0.5f);
    auto* frameCounter = f.world.createObject("f")->addComponent<Ticker>();
    frameCounter->startSequence(frameCounter->everyFrame());
    f.frames(c.framesRun);
    EXPECT_EQ(t->steps, c.expectedWaits);
    EXPECT_EQ(t->calls, c.expectedCalls);
    EXPECT_EQ(frameCounter->steps, c.framesRun) << "nextFrame resumes every frame at any scale";
}

// Calls fall on multiples of 0.5 s: 180 frames at half scale give 1.5 s, so calls at 0.5, 1.0 and
// 1.5 but one full wait. In the last case 59 frames give about 0.98 s, enough for one call and no
// wait.
INSTANTIATE_TEST_SUITE_P(Scales, TimeScale,
                         ::testing::Values(ScaleCase{1.0f, 180, 3, 6},  // 3 s
                                           ScaleCase{0.5f, 180, 1, 3},  // 1.5 s of game time
                                           ScaleCase{0.0f, 180, 0, 0},  // frozen
                                           ScaleCase{1.0f, 59, 0, 1}));

TEST(Time, FreezingAndResumingKeepsTheRemainingWait) {
    EngineFixture f;
    auto* t = f.world.createObject("t")->addComponent<Ticker>();
    t->startSequence(t->everySecond());
    t->invoke("Tick", 1.0f);
    f.frames(30);  // half a second
    f.engine.time().timeScale = 0;
    f.frames(600);
    EXPECT_EQ(t->steps, 0);
    EXPECT_EQ(t->calls, 0);
    f.engine.time().timeScale = 1;
    // 30 frames before the freeze and 29 after it make 59, one short of the second; the next frame
    // completes it.
    f.frames(29);
    EXPECT_EQ(t->steps, 0);
    f.frames(1);
    EXPECT_EQ(t->steps, 1);
    EXPECT_EQ(t->calls, 1);
    // Unscaled time also counts the frozen frames: 30 + 600 + 30 = 660 frames, or 11 s.
    EXPECT_NEAR(f.engine.time().unscaledTime, 11.0, 1e-4);
}

TEST(Time, TimedCallsByNameAndCancellation) {
    EngineFixture f;
    auto* t = f.world.createObject("t")->addComponent<Ticker>();
    t->invoke("Tick", 0.1f);
    t->invoke("Tick", 0.2f);
    // Cancelling by name removes both pending calls, not just the latest one.
    t->cancelInvoke("Tick");
    EXPECT_FALSE(t->isInvoking("Tick"));
    t->invokeRepeating("Tick", 0, 0.25f);
    EXPECT_TRUE(t->isInvoking("Tick"));
    f.frames(60);
    EXPECT_EQ(t->calls, 5);  // at 0, 0.25, 0.5, 0.75 and 1.0
    t->cancelInvoke();
    f.frames(60);
    EXPECT_EQ(t->calls, 5);
}

TEST(Time, OperationReturningASequenceStartsIt) {
    EngineFixture f;
    auto* t = f.world.createObject("t")->addComponent<Ticker>();
    callOperation(*t, "everySecond");
    // The 61st frame goes just past the 1 s wait, so exactly one step is due.
    f.frames(61);
    EXPECT_EQ(t->steps, 1);
    EXPECT_THROW(callOperation(*t, "TickWith"), std::runtime_error) << "missing int argument";
    callOperation(*t, "TickWith", 7);
    EXPECT_EQ(t->lastArg, 7);
}

TEST(Time, PhysicsStepsAtFiftyHertzOfGameTime) {
    struct CountSteps : System {
        int steps = 0;
        void fixedStep(float) override { ++steps; }
    } counter;
    EngineFixture f;
    f.engine.addSystem(&counter);
    f.frames(60);
    // One second of game time in steps of 0.02 s makes 50, fewer than the 60 frames drawn from.
    EXPECT_EQ(counter.steps, 50);
    f.engine.time().timeScale = 0;
    f.frames(60);
    EXPECT_EQ(counter.steps, 50);
    f.engine.removeSystem(&counter);
}

TEST(Time, SequenceStoppingItselfByDeactivatingItsObject) {
    struct SelfStopper : Component {
        int after = 0;
        Sequence run() {
            co_await wait(0.1);
            gameObject().setActive(false);
            ++after;  // the rest of this step still runs; the sequence ends at its next wait
            co_await wait(0.1);
            ++after;
        }
    };
    EngineFixture f;
    GameObject* o = f.world.createObject("o");
    auto* s = o->addComponent<SelfStopper>();
    s->startSequence(s->run());
    // Half a second is well past both 0.1 s waits, so a sequence that had survived deactivation
    // would have raised the counter to 2.
    f.frames(30);
    o->setActive(true);
    f.frames(30);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(f.engine.scheduler().sequenceCount(), 0u);
}

}  // namespace
