/*
 * Checks how a particle system emits, ages, caps and collides its particles, by stepping the
 * engine and reading the particle list. Tests set up the system while its object is still outside
 * the scene, then bring it to life and advance time in fixed steps. For collisions, a plain
 * function that answers sweeps replaces the physics world, and a recording component on either
 * side of a hit shows who was told about it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/effects/ParticleCollisionQuery.h"
#include "platform/effects/ParticleSystem.h"
#include "tests/core/Probes.h"

using namespace nd;

namespace {

// Remembers who particles hit (on the system) or who hit it (on the target).
struct Splash : Component {
    std::vector<GameObject*> others;
    std::vector<Vec3> points;
    void onParticleCollision(const Contact& c) override {
        others.push_back(c.other);
        points.push_back(c.point);
    }
};

constexpr float kParticleStep = 1.0f / 64;

struct ParticleTest : ::testing::Test, ndtest::EngineFixture {
    // Created outside the scene, so a test can change the settings before the system first runs;
    // live() then brings it in.
    GameObject* spout = world.createObject("Spout", nullptr, false);
    ParticleSystem* ps = spout->addComponent<ParticleSystem>();

    void SetUp() override {
        // Longer than the tests that keep it run, so no particle dies of age and the particle
        // count equals the number emitted.
        ps->startLifetime = 100;
        ps->startSpeed = 1;
    }
    void live() { world.bringToLife(spout); }
    void seconds(float s) { frames(int(s / kParticleStep + 0.5f), kParticleStep); }
};

TEST_F(ParticleTest, EmitsAtItsRateForItsCycle) {
    struct Case {
        float rate;
        bool loop;
        float duration;
        float after;
        std::size_t expected;
    };
    // Expected counts are rate times emitting time. A looping system carries on across cycles, so
    // 10/s with a 1 s cycle gives 30 after 3 s, while without the loop it ends at 10. In the last
    // case 0.75 of a particle is owed, which must not be rounded up to one.
    const Case cases[] = {
        {10, true, 5, 1, 10},    {10, true, 5, 2.5f, 25},  {10, true, 1, 3, 30},
        {10, false, 1, 3, 10},   {64, true, 5, 0.5f, 32},  {3, true, 5, 0.25f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << "/s loop " << c.loop << " after " << c.after);
        ps->stop();
        ps->clear();
        ps->emissionRate = c.rate;
        ps->loop = c.loop;
        ps->duration = c.duration;
        ps->play();
        if (!spout->inScene()) live();
        seconds(c.after);
        EXPECT_EQ(ps->particleCount(), c.expected);
        EXPECT_EQ(ps->isEmitting(), c.loop || c.after < c.duration);
    }
}

TEST_F(ParticleTest, StopEndsEmissionAndTheParticlesOutLiveTheirLifetime) {
    ps->emissionRate = 20;
    ps->startLifetime = 1;
    ps->maxParticles = 15;
    live();
    seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 10u);
    seconds(0.25f);
    EXPECT_EQ(ps->particleCount(), 15u) << "capped";
    ps->stop();
    EXPECT_FALSE(ps->isEmitting());
    // At 0.875 s even the oldest particle is younger than its 1 s lifetime, so stopping must not
    // remove any. One second later the youngest has passed it too.
    seconds(0.125f);
    EXPECT_EQ(ps->particleCount(), 15u);
    EXPECT_TRUE(ps->isAlive());
    seconds(1);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticlesInsideTheCone) {
    ps->emissionRate = 50;
    ps->coneAngle = 20;
    ps->gravityModifier = 1;
    spout->transform().setEulerAngles({0, 90, 0});  // forward is +X
    GameObject* twinObject = world.createObject("Twin", nullptr, false);
    auto* twin = twinObject->addComponent<ParticleSystem>();
    auto* other = world.createObject("Other", nullptr, false)->addComponent<ParticleSystem>();
    for (ParticleSystem* p : {twin, other}) {
        p->emissionRate = ps->emissionRate;
        p->coneAngle = ps->coneAngle;
        p->gravityModifier = 1;
        p->startLifetime = 100;
        p->startSpeed = 1;
        p->transform().setEulerAngles({0, 90, 0});
    }
    other->seed = 2;
    world.bringToLife({spout, twinObject, &other->gameObject()});
    seconds(1);
    ASSERT_EQ(ps->particleCount(), 50u);
    ASSERT_EQ(twin->particleCount(), 50u);
    bool differs = false;
    for (std::size_t i = 0; i < 50; ++i) {
        const Particle& a = ps->particles()[i];
        EXPECT_EQ(a.position, twin->particles()[i].position);
        EXPECT_EQ(a.velocity, twin->particles()[i].velocity);
        differs = differs || a.position != other->particles()[i].position;
    }
    EXPECT_TRUE(differs) << "another seed, other particles";

    ps->stop();
    ps->clear();
    // Gravity would bend the velocities away from their starting directions, so it is off while
    // the angle to +X and the speed are checked.
    ps->gravityModifier = 0;
    ps->play();
    seconds(0.5f);
    for (const Particle& p : ps->particles()) {
        const float angle = glm::degrees(std::acos(glm::normalize(p.velocity).x));
        EXPECT_LE(angle, 20.0f + 1e-3f);
        EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-5f);
    }
}

// A held fire button plays the stream in one frame of every four and stops it in the others.
TEST_F(ParticleTest, AStreamSwitchedOnAndOffEmitsAtItsRateWhileOn) {
    ps->playOnAwake = false;
    ps->emissionRate = 30;  // half a particle per frame at 60 frames a second
    ps->coneAngle = 20;
    live();
    for (int frame = 0; frame < 120; ++frame) {
        if (frame % 4 == 0)
            ps->play();
        else
            ps->stop();
        frames(1);
    }
    // A single frame on owes only half a particle, so that half has to survive the stop and be
    // added to the next play. If stopping dropped it, no frame would ever reach a whole particle.
    ASSERT_EQ(ps->particleCount(), 15u) << "30 frames on, half a particle each";
    const Vec3 first = ps->particles()[0].velocity;
    bool differs = false;
    for (const Particle& p : ps->particles()) differs = differs || p.velocity != first;
    EXPECT_TRUE(differs) << "each play goes on with the random sequence, not from its start";
}

// A floor at y = 0 over all of space, in place of the physics world.
struct FlatFloor {
    GameObject* floor;
    int sweeps = 0;
    // Finds the part of the path at which a falling sphere touches y = 0. From y = 0.5 to -0.5
    // with radius 0.1, the span is 1 and u is 0.4, so the centre is at 0.1 and the hit point at 0.
    // A sphere that starts in the floor, or doesn't descend, hits at u = 0.
    bool operator()(const Vec3& from, const Vec3& to, float radius, ParticleSweepHit& hit) {
        ++sweeps;
        if (to.y - radius > 0) return false;
        const float span = from.y - to.y;
        const float u = span > 0 ? std::clamp((from.y - radius) / span, 0.0f, 1.0f) : 0.0f;
        hit.object = floor;
        hit.point = glm::mix(from, to, u) - Vec3{0, radius, 0};
        hit.normal = {0, 1, 0};
        hit.distance = glm::length(to - from) * u;
        return true;
    }
};

TEST_F(ParticleTest, AnOilStreamReachesTheFloorAndEachHitIsReportedBothWays) {
    GameObject* floor = world.createObject("Floor");
    floor->setTag("Floor");
    auto* floorSplash = floor->addComponent<Splash>();
    auto* splash = spout->addComponent<Splash>();
    int sweeps = 0;
    // The lambda owns its floor, so the running count is copied out to the local variable after
    // each sweep for the test to read.
    ParticleCollisionQuery::Scoped query([&, f = FlatFloor{floor}](auto&&... args) mutable {
        const bool hit = f(args...);
        sweeps = f.sweeps;
        return hit;
    });

    spout->transform().setPosition({0, 1, 0});
    spout->transform().setEulerAngles({30, 0, 0});  // pitched down
    ps->emissionRate = 32;
    ps->startSpeed = 2;
    ps->gravityModifier = 1;
    ps->collides = true;
    ps->loop = false;
    ps->duration = 0.5f;
    live();
    seconds(0.5f);
    EXPECT_GT(sweeps, 0);
    seconds(2);
    EXPECT_EQ(ps->particleCount(), 0u) << "every particle died on the floor";
    // 32 a second for 0.5 s makes 16 particles, and each must be reported once to either side.
    ASSERT_EQ(splash->others.size(), 16u);
    EXPECT_EQ(floorSplash->others.size(), 16u);
    for (std::size_t i = 0; i < splash->others.size(); ++i) {
        EXPECT_EQ(splash->others[i], floor);
        EXPECT_TRUE(splash->others[i]->compareTag("Floor"));
        EXPECT_EQ(floorSplash->others[i], spout);
        EXPECT_NEAR(splash->points[i].y, 0, 1e-4f);
        EXPECT_GT(splash->points[i].z, 0) << "ahead of the spout";
    }
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, HitsOnItsOwnObjectsAreNotHits) {
    GameObject* can = world.createObject("OilCan", nullptr, false);
    spout->setParent(can);
    auto* canSplash = can->addComponent<Splash>();
    ParticleCollisionQuery::Scoped query(FlatFloor{can});
    ps->collides = true;
    ps->emissionRate = 10;
    ps->startSpeed = 0;
    // Below the floor and without speed, the particles have each sweep answered with a hit on the
    // can. As the can is the spout's parent, those hits must be ignored: all 10 particles live on
    // and the can hears nothing.
    spout->transform().setLocalPosition({0, -1, 0});
    world.bringToLife(can);
    seconds(1);
    EXPECT_EQ(ps->particleCount(), 10u);
    EXPECT_TRUE(canSplash->others.empty());
}

}  // namespace

// Stands at global scope, so the unnamed namespace is closed before it and opened again after it.
// The empty body registers no fields.
ND_COMPONENT(Splash) {}

namespace {

// The most a scene may ask for still costs a bounded amount of work in one frame: the emit loop
// stops at the buffer's size instead of running once per owed particle.
TEST_F(ParticleTest, AStepOwingMoreThanTheBufferHoldsStopsAtIt) {
    ps->emissionRate = ParticleSystem::kMaxEmissionRate;
    ps->maxParticles = 50;
    // Keeps the whole half-second step inside one cycle, so only the buffer size can limit the
    // count.
    ps->duration = 1e9f;
    ps->loop = true;
    live();
    ps->play();
    frames(1, 0.5f);  // 50,000 owed in one step
    EXPECT_EQ(ps->particles().size(), 50u);
}

}  // namespace
