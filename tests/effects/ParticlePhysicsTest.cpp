#include <gtest/gtest.h>

#include "platform/core/Reflection.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/core/Probes.h"

using namespace nd;

namespace {

// The objects on the other side of each particle hit it was told of.
struct HitLog : Component {
    std::vector<GameObject*> others;
    void onParticleCollision(const Contact& c) override { others.push_back(c.other); }
};

}  // namespace

ND_COMPONENT(HitLog) {}

namespace {

// An oil can held above the floor, a sensor volume in between, the real physics world.
struct ParticlePhysicsTest : ::testing::Test, ndtest::EngineFixture {
    PhysicsWorld physics;
    GameObject* floor = nullptr;
    GameObject* can = nullptr;
    GameObject* spout = nullptr;
    ParticleSystem* oil = nullptr;

    GameObject* box(const char* name, Vec3 centre, Vec3 size, GameObject* parent = nullptr,
                    bool trigger = false) {
        GameObject* o = world.createObject(name, parent);
        o->transform().setLocalPosition(centre);
        auto* c = o->addComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }

    void SetUp() override {
        engine.addSystem(&physics);
        floor = box("Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
        floor->setTag("Floor");
        box("Sensor", {0, 0.5f, 0}, {4, 0.4f, 4}, nullptr, true);
        can = world.createObject("OilCan", nullptr, false);
        can->transform().setPosition({0, 1.5f, 0});
        auto* body = can->addComponent<BoxCollider>();  // the can's own solid, under the spout
        body->center = {0, -0.3f, 0};
        body->size = {1, 0.2f, 1};
        spout = world.createObject("Spout", can);
        spout->transform().setLocalEulerAngles({90, 0, 0});  // pouring straight down
        oil = spout->addComponent<ParticleSystem>();
        oil->collides = true;
        oil->emissionRate = 30;
        oil->startSpeed = 1;
        oil->gravityModifier = 1;
        oil->coneAngle = 10;
        oil->loop = false;
        oil->duration = 0.5f;
        oil->startLifetime = 10;
    }
    void TearDown() override { engine.removeSystem(&physics); }
};

TEST_F(ParticlePhysicsTest, PouredOilReachesTheFloorPastItsCanAndTheSensor) {
    auto* onOil = spout->addComponent<HitLog>();
    auto* onFloor = floor->addComponent<HitLog>();
    world.bringToLife(can);
    frames(180);
    EXPECT_EQ(oil->particleCount(), 0u) << "every drop ended on the floor";
    ASSERT_EQ(onOil->others.size(), 15u);
    for (GameObject* other : onOil->others) EXPECT_EQ(other, floor);
    EXPECT_EQ(onFloor->others, std::vector<GameObject*>(15, spout));
}

// A table just under the can: fast drops leave the can and meet the table within one frame.
TEST_F(ParticlePhysicsTest, ASolidInTheWayIsWhatTheDropsHitAtAnySpeed) {
    GameObject* table = box("Table", {0, 1.05f, 0}, {2, 0.1f, 2});
    auto* onTable = table->addComponent<HitLog>();
    auto* onFloor = floor->addComponent<HitLog>();
    world.bringToLife(can);
    for (float speed : {1.0f, 6.0f, 12.0f, 24.0f}) {
        SCOPED_TRACE(speed);
        onTable->others.clear();
        oil->startSpeed = speed;
        oil->stop();
        oil->play();
        frames(120);
        EXPECT_EQ(onTable->others.size(), 15u);
        EXPECT_TRUE(onFloor->others.empty());
    }
}

}  // namespace
