/*
 * Checks how keyed tracks move an object, by running the engine in fixed steps and then reading
 * the object's transform. The fixture registers the animation system first, then adds a track with
 * three keys one second apart and plays it, so its tests begin with that track at time zero. The
 * last test turns the order round and adds the system after the components.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimationTrack.h"
#include "platform/animation/Animator.h"
#include "tests/core/Probes.h"

using namespace nd;

namespace {

constexpr float kTrackStep = 1.0f / 64;

struct TrackTest : ::testing::Test, ndtest::EngineFixture {
    AnimationSystem animation;
    GameObject* rig = world.createObject("Rig");
    GameObject* camera = world.createObject("CutsceneCamera", rig);
    AnimationTrack* track = nullptr;

    void SetUp() override {
        engine.addSystem(&animation);
        rig->transform().setLocalPosition({10, 0, 0});
        track = camera->addComponent<AnimationTrack>();
        // Given out of order: playing sorts them.
        track->keys = {key(2, {2, 4, 0}, {0, 90, 0}), key(0, {0, 0, 0}, {0, 0, 0}),
                       key(1, {2, 0, 0}, {0, 90, 0})};
        track->play();
    }
    static AnimationKey key(float t, Vec3 p, Vec3 r) { return {t, p, r}; }
    // Adding 0.5 rounds to the nearest whole frame; the cast alone would drop a step if the
    // division came out just under an integer. 1.25 s gives 80 frames.
    void seconds(float s) { frames(int(s / kTrackStep + 0.5f), kTrackStep); }
    Vec3 local() const { return camera->transform().localPosition(); }
    float yaw() const { return camera->transform().localEulerAngles().y; }
};

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TrackTest, InterpolatesPositionsLinearlyAndRotationsAlongTheShortArc) {
    struct Case {
        float at;
        Vec3 position;
        float yaw;
    };
    // At 1.25 s the track is a quarter of the way from key 1 to key 2, so y is 4 * 0.25 = 1. At 3
    // s it is past the last key and holds it.
    const Case cases[] = {
        {0, {0, 0, 0}, 0},       {0.5f, {1, 0, 0}, 45},  {1, {2, 0, 0}, 90},
        {1.25f, {2, 1, 0}, 90},  {2, {2, 4, 0}, 90},     {3, {2, 4, 0}, 90},
    };
    float now = 0;
    for (const Case& c : cases) {
        seconds(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        expectNear(local(), c.position);
        EXPECT_NEAR(yaw(), c.yaw, 1e-3f);
    }
    EXPECT_FALSE(track->isPlaying());
    EXPECT_FLOAT_EQ(track->length(), 2);
}

TEST_F(TrackTest, WorldKeysIgnoreTheParent) {
    track->local = false;
    track->play();
    seconds(0.5f);
    // The rig stands at x = 10, so keys taken as local would put the camera at 11.
    expectNear(camera->transform().position(), {1, 0, 0});
}

TEST_F(TrackTest, LoopWrapsAndReactivationRestarts) {
    track->loop = true;
    // The track is 2 s long, so 2.5 s wraps to 0.5 s, halfway to x = 2.
    seconds(2.5f);
    EXPECT_TRUE(track->isPlaying());
    expectNear(local(), {1, 0, 0});

    track->loop = false;
    rig->setActive(false);
    frames(3, kTrackStep);
    rig->setActive(true);
    // No frame has run since the rig came back, so enabling must itself apply the first key.
    expectNear(local(), {0, 0, 0});
    EXPECT_TRUE(track->isPlaying());
    seconds(1);
    expectNear(local(), {2, 0, 0});

    track->stop();
    seconds(0.5f);
    expectNear(local(), {2, 0, 0});
}

TEST_F(TrackTest, WithoutPlayOnEnableItWaitsForPlay) {
    GameObject* actor = world.createObject("Actor", nullptr, false);
    auto* t = actor->addComponent<AnimationTrack>();
    t->playOnEnable = false;
    t->keys = {key(0, {1, 1, 1}, {}), key(1, {3, 1, 1}, {})};
    // The fields are set before this call, so playOnEnable is already off when the track is
    // enabled.
    world.bringToLife(actor);
    seconds(0.5f);
    EXPECT_FALSE(t->isPlaying());
    expectNear(actor->transform().localPosition(), {0, 0, 0});
    t->play();
    seconds(0.5f);
    expectNear(actor->transform().localPosition(), {2, 1, 1});
}

}  // namespace

namespace {

TEST(AnimationSystemTest, ASystemCreatedLateAdoptsWhatIsAlreadyEnabled) {
    Engine engine;
    GameObject* actor = engine.world().createObject("Actor");
    auto* track = actor->addComponent<AnimationTrack>();
    track->keys = {{0, {0, 0, 0}, {}}, {1, {4, 0, 0}, {}}};
    track->play();
    actor->addComponent<Animator>()->setEnabled(false);
    AnimationSystem animation;
    engine.addSystem(&animation);
    EXPECT_EQ(animation.trackCount(), 1u);
    EXPECT_EQ(animation.animatorCount(), 0u) << "the switched-off one waits for its onEnable";
    engine.frame(0.25f);
    EXPECT_FLOAT_EQ(actor->transform().localPosition().x, 1);
}

}  // namespace
