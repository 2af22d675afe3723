/*
 * Checks that a camera shake displaces a local pose around a rest pose and gives that pose back
 * exactly. The tests start shakes on the fixture's camera, step the engine by a set number of
 * frames, then compare the transform, the reported offset or a handle's state. Writes to the
 * transform between frames play the part of other code that moves the camera while it shakes.
 */
#include <gtest/gtest.h>

#include "platform/effects/CameraShake.h"
#include "tests/core/Probes.h"

using namespace nd;

namespace {

// A power of two, so frame times add up without rounding: 0.25 s is exactly 16 frames.
constexpr float kDt = 1.0f / 64;

// The engine base is built before the members, so their initialisers can create objects in its
// world. Pivot, camera and shake must keep this order, as each uses the one before.
struct ShakeTest : ::testing::Test, ndtest::EngineFixture {
    GameObject* pivot = world.createObject("LookPivot");
    GameObject* camera = world.createObject("MainCamera", pivot);
    CameraShake* shake = camera->addComponent<CameraShake>();
    const Vec3 restPosition{0, 1.6f, 0.1f};
    const Quat restRotation = eulerToQuat({10, 20, 0});

    void SetUp() override {
        camera->transform().setLocalPosition(restPosition);
        camera->transform().setLocalRotation(restRotation);
    }
    // Compares exactly, so a rest pose that comes back with even a rounding error fails. The
    // expected rotation is normalised first.
    bool atRest() const {
        return camera->transform().localPosition() == restPosition &&
               camera->transform().localRotation() == glm::normalize(restRotation);
    }
    std::vector<ShakeOffset> record(CameraShake& s, int n) {
        std::vector<ShakeOffset> out;
        for (int i = 0; i < n; ++i) {
            frames(1, kDt);
            out.push_back(s.currentOffset());
        }
        return out;
    }
};

TEST_F(ShakeTest, TheSameSeedGivesTheSameOffsets) {
    auto* twin = world.createObject("Twin")->addComponent<CameraShake>();
    auto* other = world.createObject("Other")->addComponent<CameraShake>();
    shake->seed = twin->seed = 7;
    other->seed = 8;
    for (CameraShake* s : {shake, twin, other}) s->startShake(1, 5, 0);
    std::vector<ShakeOffset> a, b, c;
    for (int i = 0; i < 64; ++i) {
        frames(1, kDt);
        a.push_back(shake->currentOffset());
        b.push_back(twin->currentOffset());
        c.push_back(other->currentOffset());
    }
    bool moved = false, differs = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].rotation, b[i].rotation);
        moved = moved || glm::length(a[i].position) > 1e-3f;
        differs = differs || a[i].position != c[i].position;
        EXPECT_LE(std::abs(a[i].position.x), 0.15f + 1e-6f) << "magnitude × influence";
        EXPECT_LE(std::abs(a[i].rotation.y), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(differs);
    EXPECT_FALSE(atRest());
    const Vec3 expected = restPosition + shake->currentOffset().position;
    EXPECT_EQ(camera->transform().localPosition(), expected);
}

TEST_F(ShakeTest, FadeInRampsThenHoldsAndShakeOnceFadesOut) {
    CameraShake::Handle held = shake->startShake(2, 4, 1);
    CameraShake::Handle once = shake->shakeOnce(1, 4, 0.25f, 0.5f);
    struct Step {
        float seconds;
        float held;
        float once;
    };
    // The steps end at 0.25, 0.5, 0.75 and 1.75 s. The held shake climbs to 2 over 1 s, so it
    // stands at 1.5 at 0.75 s and then stays at 2. The other peaks at 0.25 s and fades over the
    // next 0.5 s, leaving half at 0.5 s.
    const Step steps[] = {{0.25f, 0.5f, 1}, {0.25f, 1, 0.5f}, {0.25f, 1.5f, 0}, {1, 2, 0}};
    for (const Step& s : steps) {
        frames(int(s.seconds / kDt), kDt);
        EXPECT_NEAR(held.amplitude(), s.held, 1e-4f);
        EXPECT_NEAR(once.amplitude(), s.once, 1e-4f);
    }
    EXPECT_TRUE(held.active());
    EXPECT_FALSE(once.active());
}

TEST_F(ShakeTest, StoppingTheLastShakePutsTheRestPoseBack) {
    CameraShake::Handle h = shake->startShake(1, 5, 0);
    frames(10, kDt);
    EXPECT_FALSE(atRest());
    h.stop();
    EXPECT_TRUE(atRest());
    EXPECT_EQ(shake->currentOffset().position, Vec3(0));
    frames(5, kDt);
    EXPECT_TRUE(atRest());

    h = shake->startShake(1, 5, 0);
    frames(10, kDt);
    h.stop(0.25f);
    // The 0.25 s fade spans 16 frames: 8 reach its middle, and 9 more make 17, just past its end.
    frames(8, kDt);
    EXPECT_TRUE(h.active()) << "still fading out";
    frames(9, kDt);
    EXPECT_FALSE(h.active());
    EXPECT_TRUE(atRest());
}

TEST_F(ShakeTest, SwitchingTheComponentOffEndsEveryShake) {
    CameraShake::Handle h = shake->startShake(1, 5, 0);
    frames(10, kDt);
    shake->setEnabled(false);
    EXPECT_TRUE(atRest());
    EXPECT_FALSE(h.active());
    EXPECT_FALSE(shake->startShake(1, 5, 0).active()) << "nothing starts while off";
    shake->setEnabled(true);
    frames(5, kDt);
    EXPECT_TRUE(atRest());

    h = shake->startShake(1, 5, 0);
    frames(5, kDt);
    pivot->setActive(false);
    EXPECT_TRUE(atRest());
}

TEST_F(ShakeTest, AMoveByOthersBecomesTheNewRestPose) {
    shake->startShake(1, 5, 0);
    frames(5, kDt);
    const Vec3 moved{3, 1.6f, 0};
    // The position no longer matches what the last frame left there, so the shake must adopt it as
    // rest and not restore the old one.
    camera->transform().setLocalPosition(moved);
    frames(1, kDt);
    EXPECT_EQ(camera->transform().localPosition(), moved + shake->currentOffset().position);
    shake->stopAll();
    EXPECT_EQ(camera->transform().localPosition(), moved);
}

TEST_F(ShakeTest, ALookWrittenEveryFrameLeavesThePositionOnItsRest) {
    // A first-person controller sets the camera's turn every frame and never its position.
    shake->startShake(4, 4, 0.1f);
    // The farthest an offset of magnitude 4 can lie from rest. If the outside turn made the shaken
    // position the new rest, offsets could pile up over the 640 frames and pass this limit.
    const float reach = 4 * glm::length(shake->positionInfluence) + 1e-4f;
    for (int i = 0; i < 640; ++i) {
        camera->transform().setLocalRotation(restRotation);
        frames(1, kDt);
        ASSERT_LE(glm::length(camera->transform().localPosition() - restPosition), reach) << i;
    }
    shake->stopAll();
    EXPECT_EQ(camera->transform().localPosition(), restPosition);
}

}  // namespace
