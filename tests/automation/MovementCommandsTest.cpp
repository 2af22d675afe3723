#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "platform/automation/Driver.h"
#include "platform/automation/MovementCommands.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/graphics/Camera.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/navigation/ColliderBoxes.h"
#include "tests/navigation/TestHouse.h"

namespace {

using nd::GameObject;
using nd::Vec3;

// What the driver's axis hook last wrote.
std::map<std::string, float> gAxes;

// A player moved by the stick alone, through the capsule mover, with gravity. Like the game's
// own, it keeps its camera's pitch itself and writes it every frame.
struct ThumbPlayer : nd::Component {
    float speed = 3.0f;
    float fallSpeed = 0;
    float pitch = 0;
    void update() override {
        if (GameObject* camera = nd::findPlayerCamera(gameObject()))
            camera->transform().setLocalRotation(glm::angleAxis(glm::radians(pitch), nd::kRight));
        auto* mover = gameObject().getComponent<nd::CharacterController>();
        const float dt = gameObject().world().time().deltaTime;
        Vec3 move =
            transform().right() * gAxes["Horizontal"] + transform().forward() * gAxes["Vertical"];
        move.y = 0;
        if (glm::length(move) > 1) move = glm::normalize(move);
        fallSpeed = mover->isGrounded() ? -1.0f : fallSpeed - 9.81f * dt;
        mover->move(move * (speed * dt) + Vec3(0, fallSpeed * dt, 0));
    }
};

}  // namespace

ND_COMPONENT(ThumbPlayer) {
    r.field("speed", &ThumbPlayer::speed);
}

namespace {

using ndtest::colliderBox;

// The player, feet at `at`: a capsule mover driven by ThumbPlayer.
GameObject* addPlayer(nd::World& w, const Vec3& at) {
    GameObject* player = w.createObject("Player");
    player->setTag("Player");
    player->transform().setPosition(at);
    auto* mover = player->addComponent<nd::CharacterController>();
    mover->radius = 0.3f;
    mover->center = {0, 0.9f, 0};
    player->addComponent<ThumbPlayer>();
    return player;
}

float flatDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Two floors joined by a walled stair, a block whose top cannot be reached on foot, and the
// player on the ground floor.
struct MovementFixture : ::testing::Test {
    nd::Engine engine;
    nd::PhysicsWorld physics;
    nd::NavigationSystem nav;
    nd::World& w = engine.world();
    nd::DriverHooks hooks{nullptr,
                          [](const std::string& axis, float value) { gAxes[axis] = value; },
                          nullptr, nullptr};
    nd::Driver driver{engine, hooks};
    GameObject* player = nullptr;
    GameObject* eye = nullptr;
    std::ostringstream out;

    void SetUp() override {
        gAxes.clear();
        engine.addSystem(&physics);
        engine.addSystem(&nav);
        nd::addMovementCommands(driver);
        GameObject* house = w.createObject("House");
        house->addComponent<nd::NavMeshSurface>();
        ndtest::addTwoFloorsColliders(w, house);
        GameObject* chest = colliderBox(w, house, "Chest", {3.7f, 3, 3.7f}, {4.3f, 3.5f, 4.3f});
        chest->addComponent<nd::NavMeshSurface>()->kind = nd::NavSurfaceKind::Obstacle;
        colliderBox(w, nullptr, "OnBlock", {4.3f, 1.5f, -4.7f}, {4.7f, 1.9f, -4.3f});
        ASSERT_TRUE(nav.rebuild());

        player = addPlayer(w, {-4, 0.05f, -4});
        eye = w.createObject("Eye", player);
        eye->transform().setLocalPosition({0, 1.6f, 0});
        eye->addComponent<nd::Camera>();
    }
    nd::ScriptResult run(const std::string& script) { return driver.runScriptText(script, out); }
};

TEST_F(MovementFixture, AimTurnsPlayerAndCameraToTheObjectsCentre) {
    GameObject* lamp = w.createObject("Lamp");  // no collider: its position
    lamp->transform().setPosition({2, 2.5f, -1});
    // A collider off its object's origin: the centre of its bounds.
    colliderBox(w, nullptr, "Shelf", {-5, 1, 1}, {-4, 2, 3})
        ->getComponent<nd::BoxCollider>()
        ->center = {0, 0.5f, 0};
    // Found by its tag, deeper than the first camera.
    GameObject* head = w.createObject("Head", player);
    GameObject* tagged = w.createObject("View", head);
    tagged->transform().setLocalPosition({0, 1.7f, 0});
    tagged->setTag("MainCamera");

    struct Case {
        const char* path;
        Vec3 centre;
        GameObject* camera;
    };
    const Case cases[] = {{"/Lamp", {2, 2.5f, -1}, tagged},
                          {"/Shelf", {-4.5f, 2, 2}, tagged},
                          {"/House/Block", {4.5f, 0.75f, -4.5f}, tagged}};
    for (const Case& c : cases) {
        ASSERT_EQ(run(std::string("aim /House/Block\naim ") + c.path).failed, 0) << out.str();
        const Vec3 from = c.camera->transform().position();
        EXPECT_GT(glm::dot(c.camera->transform().forward(), glm::normalize(c.centre - from)),
                  0.9999f)
            << c.path;
        // Yaw on the player, pitch on the camera: neither body leans nor rolls.
        EXPECT_NEAR(glm::dot(player->transform().up(), nd::kUp), 1.0f, 1e-5f) << c.path;
        EXPECT_NEAR(c.camera->transform().right().y, 0.0f, 1e-5f) << c.path;
    }
    tagged->setTag("Untagged");
    ASSERT_EQ(run("aim /Lamp").failed, 0) << out.str();
    EXPECT_GT(glm::dot(eye->transform().forward(),
                       glm::normalize(Vec3(2, 2.5f, -1) - eye->transform().position())),
              0.9999f);
}

TEST_F(MovementFixture, AimHoldsForAPlayerKeepingItsOwnPitchThroughTheLookHook) {
    const Vec3 lamp(2, 2.5f, -1);
    w.createObject("Lamp")->transform().setPosition(lamp);
    const auto looksAtLamp = [&] {
        const Vec3 from = eye->transform().position();
        return glm::dot(eye->transform().forward(), glm::normalize(lamp - from)) > 0.9999f;
    };
    ASSERT_EQ(run("aim /Lamp\nframes 1").failed, 0) << out.str();
    EXPECT_FALSE(looksAtLamp());  // its own pitch turned the camera back

    nd::Driver hooked(engine, hooks);
    nd::addMovementCommands(hooked, {[](GameObject& p, float, float pitch) {
                                p.getComponent<ThumbPlayer>()->pitch = pitch;
                            }});
    ASSERT_EQ(hooked.runScriptText("aim /Lamp\nframes 1", out).failed, 0) << out.str();
    EXPECT_TRUE(looksAtLamp());
}

TEST_F(MovementFixture, WalkClimbsTheStairThroughTheStickAlone) {
    const auto r = run("walk /House/Chest");
    ASSERT_EQ(r.failed, 0) << out.str();
    const Vec3 at = player->transform().position();
    EXPECT_NEAR(at.y, 3.0f, 0.1f);
    // Beside the chest: its half width and the agent radius away, give or take the arrival
    // distance.
    EXPECT_LT(flatDistance(at, {4, 3, 4}), 0.3f + 0.4f + 0.6f);
    EXPECT_EQ(gAxes["Horizontal"], 0.0f);  // the stick is let go
    EXPECT_EQ(gAxes["Vertical"], 0.0f);
    // Already there: done at once.
    const auto frames = engine.time().frameCount;
    EXPECT_EQ(run("walk /House/Chest").failed, 0);
    EXPECT_EQ(engine.time().frameCount, frames);
}

TEST_F(MovementFixture, WalkAndAimFailuresSayWhy) {
    player->getComponent<ThumbPlayer>()->speed = 0.05f;
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"walk /OnBlock", "cannot reach /OnBlock: no path"},
        {"walk /House/Ground/Nowhere", "unknown path /House/Ground/Nowhere"},
        {"walk", "usage: walk PATH"},
        {"aim", "usage: aim PATH"},
        {"walk /House/Chest",
         "did not reach /House/Chest within 2"},  // 10 s and a second per metre
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_EQ(run(c.line).failed, 1) << c.line;
        EXPECT_NE(out.str().find(c.message), std::string::npos) << out.str();
    }
    colliderBox(w, nullptr, "FarAway", {30, 0, 30}, {31, 1, 31});
    out.str("");
    EXPECT_EQ(run("walk /FarAway").failed, 1);
    EXPECT_NE(out.str().find("cannot reach /FarAway: no path"), std::string::npos) << out.str();

    player->setActive(false);
    out.str("");
    EXPECT_EQ(run("aim /House/Chest\nwalk /House/Chest").failed, 2);
    EXPECT_NE(out.str().find("there is no player"), std::string::npos) << out.str();
}

TEST_F(MovementFixture, WalkNeedsTheMovementInputAndAimACamera) {
    nd::Driver blind(engine, nd::DriverHooks{});
    nd::addMovementCommands(blind);
    EXPECT_EQ(blind.runScriptText("walk /House/Chest", out).failed, 1);
    EXPECT_NE(out.str().find("there is no movement input"), std::string::npos) << out.str();
    w.destroyImmediate(eye);
    EXPECT_EQ(run("aim /House/Chest").failed, 1);
    EXPECT_NE(out.str().find("/Player has no camera"), std::string::npos) << out.str();
}

// The real test house: from the ground floor's south room through both corridor doors, up the
// stair and through the upper door to the bed, on the stick alone.
TEST(MovementInTheTestHouse, WalkReachesTheUpperFloorsFarRoom) {
    gAxes.clear();
    nd::Engine engine;
    nd::PhysicsWorld physics;
    nd::NavigationSystem nav;
    engine.addSystem(&physics);
    engine.addSystem(&nav);
    ASSERT_TRUE(ndtest::loadTestHouse(engine.world()));
    ASSERT_TRUE(nav.rebuild());
    GameObject* player = addPlayer(engine.world(), ndtest::kSouthRoom + Vec3(0, 0.05f, 0));
    player->getComponent<ThumbPlayer>()->speed = 7.5f;  // the game's walking speed
    nd::Driver driver(engine, nd::DriverHooks{nullptr, [](const std::string& axis, float value) {
                                                  gAxes[axis] = value;
                                              }});
    nd::addMovementCommands(driver);
    std::ostringstream out;
    ASSERT_EQ(driver.runScriptText("walk /TestHouse/Bed", out).failed, 0) << out.str();
    const Vec3 at = player->transform().position();
    EXPECT_NEAR(at.y, 3.0f, 0.1f);
    EXPECT_GT(at.x, 15.5f);  // past the upper door
}

}  // namespace
