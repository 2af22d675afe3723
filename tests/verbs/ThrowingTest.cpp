// Throws, drops and the three guns in a small physics world: what is made, where it goes, how
// often, and that nothing is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "VerbsFixture.h"
#include "neighbour_world/DetectEnemy.h"
#include "platform/core/Instantiate.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"
#include "player/Firing.h"
#include "player/IncreaseBubbleSize.h"
#include "player/ThrowEventCall.h"

namespace ndtest {

struct ThrowingTest : VerbsFixture {
    nd::PhysicsWorld physics;
    nd::InputSystem input;
    nd::GameObject* eye = nullptr;
    nd::GameObject* hand = nullptr;
    nd::ThrowEventCall* thrower = nullptr;
    float fps = 60;

    ThrowingTest() {
        engine.addSystem(&physics);
        engine.addSystem(&input);
        nd::TouchControls::instance().reset();
    }
    ~ThrowingTest() override { nd::TouchControls::instance().reset(); }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / fps);
    }
    void run(float s) { tick(int(s * fps + 0.5f)); }

    nd::GameObject* box(const char* name, nd::Vec3 at, nd::Vec3 size, const char* tag = "Untagged") {
        nd::GameObject* o = make(name, tag);
        o->transform().setPosition(at);
        o->addComponent<nd::BoxCollider>()->size = size;
        return o;
    }
    // A throwable template: a small solid ball with gravity, and with `reacts` the reaction's
    // volume around it.
    nd::GameObject* ballTemplate(bool reacts) {
        nd::GameObject* t = make("Ball", "Untagged", false);
        auto* body = t->addComponent<nd::Rigidbody>();
        body->mass = 0.05f;
        t->addComponent<nd::SphereCollider>()->radius = 0.05f;
        if (reacts) {
            auto* volume = t->addComponent<nd::SphereCollider>();
            volume->radius = 0.08f;
            volume->isTrigger = true;
            t->addComponent<nd::DetectEnemy>();
        }
        return t;
    }
    // The room: floor at y 0, a 10 cm wall 5 m ahead; the eye 1.6 m up looking along +z.
    void room(int level, bool reacts = false) {
        play(level);
        box("Floor", {0, -0.5f, 0}, {20, 1, 20}, "Floor");
        box("Wall", {0, 2, 5.05f}, {20, 4, 0.1f});
        eye = make("Eye", "MainCamera");
        eye->transform().setPosition({0, 1.6f, 0});
        hand = make("HandApple");
        nd::GameObject* grip = world().createObject("Grip", hand);
        grip->transform().setPosition({0.3f, 1.4f, 0.6f});
        thrower = hand->addComponent<nd::ThrowEventCall>();
        thrower->MainPrefabObject = ballTemplate(reacts);
        thrower->PrefabPositionToThrow = grip;
        interactions->object("ThrowButton") = make("ThrowButton");
        controller->boolean("HandObjectThrow") = true;
    }
    std::vector<nd::GameObject*> copies(const std::string& name = "/Ball") {
        std::vector<nd::GameObject*> out;
        for (nd::GameObject* o : world().resolvePath(name))
            if (o->activeSelf()) out.push_back(o);
        return out;
    }
};

TEST_F(ThrowingTest, AThrowWaitsForSomethingAimedAtThenPushesOneCopyTowardIt) {
    room(5);
    eye->transform().setEulerAngles({-60, 0, 0});  // at the sky over the wall
    thrower->isSimpleThrow = true;
    tick(3);
    EXPECT_TRUE(copies().empty());
    EXPECT_TRUE(thrower->isSimpleThrow);
    EXPECT_EQ(interactions->called("ThrowObject"), 0);

    eye->transform().setEulerAngles({0, 0, 0});  // at the wall
    tick(1);
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_FALSE(thrower->isSimpleThrow);
    EXPECT_EQ(interactions->called("ThrowObject"), 1);
    EXPECT_FALSE(controller->boolean("HandObjectThrow"));
    EXPECT_FALSE(interactions->object("ThrowButton")->activeSelf());
    run(0.05f);
    // Force 30 for one 20 ms step on 50 g: 12 m/s toward the aimed point.
    const nd::Vec3 v = copies()[0]->getComponent<nd::Rigidbody>()->velocity();
    const nd::Vec3 aim = glm::normalize(nd::Vec3{0, 1.6f, 5} - nd::Vec3{0.3f, 1.4f, 0.6f});
    EXPECT_NEAR(glm::dot(nd::Vec3{v.x, 0, v.z}, glm::normalize(nd::Vec3{aim.x, 0, aim.z})),
                12 * glm::length(nd::Vec3{aim.x, 0, aim.z}), 0.1f);
}

TEST_F(ThrowingTest, AThrownCopyThatMissesGoesAndLosesTheLevel) {
    room(5, true);
    thrower->isSimpleThrow = true;
    tick(1);
    ASSERT_EQ(copies().size(), 1u);
    run(1);
    EXPECT_TRUE(world().resolvePath("/Ball").size() == 1u);  // only the template is left
    EXPECT_TRUE(lost());
}

TEST_F(ThrowingTest, ADropFallsFromTheHandTurnedAndCostsNothing) {
    room(5, true);
    thrower->isAutoThrow = true;
    tick(1);
    ASSERT_EQ(copies().size(), 1u);
    nd::GameObject* dropped = copies()[0];
    EXPECT_FALSE(thrower->isAutoThrow);
    EXPECT_EQ(interactions->called("ThrowObjects"), 1);
    EXPECT_EQ(interactions->called("ThrowObject"), 0);
    EXPECT_TRUE(interactions->object("ThrowButton")->activeSelf());
    EXPECT_FALSE(dropped->getComponent<nd::DetectEnemy>());
    const nd::Vec3 up = dropped->transform().up();
    EXPECT_NEAR(up.z, -1, 1e-5f);  // turned -90 degrees about its own x axis
    run(1.5f);
    EXPECT_LT(dropped->transform().position().y, 0.2f);  // on the floor
    EXPECT_NEAR(dropped->transform().position().z, 0.6f, 0.05f);  // no push
    EXPECT_FALSE(lost());
    const auto droppedLife = dropped->liveness();  // freed by the frame that removes it
    run(30);
    EXPECT_FALSE(droppedLife->alive);  // removed on its timer
}

// The player's thrown templates (scenes/prefabs/thrown), by name.
std::vector<std::string> thrownTemplates() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(ND_SOURCE_DIR) / "scenes" / "prefabs" / "thrown"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Nothing thrown or shot passes through the wall or the floor, whatever the frame rate: the
// test's own ball and every template the player throws, the small and flat ones included.
TEST_F(ThrowingTest, NothingPassesThroughAWallOrTheFloorFrom30To240Fps) {
    std::vector<std::string> bodies = thrownTemplates();
    ASSERT_GT(bodies.size(), 10u);
    bodies.insert(bodies.begin(), "Ball");
    nd::SceneLibrary library(std::filesystem::path(ND_SOURCE_DIR) / "scenes");
    for (const std::string& name : bodies) {
        nd::GameObject* own = nullptr;
        std::vector<nd::SceneError> errors;
        content = [&](nd::World& w) {
            if (name == "Ball") return;
            nd::SceneFileLoader loader(w, library, errors);
            ASSERT_TRUE(loader.loadPrefab("thrown/" + name));
            own = loader.roots().at(0);
        };
        for (float rate : {30.0f, 60.0f, 144.0f, 240.0f}) {
            SCOPED_TRACE(name + " at " + std::to_string(int(rate)) + " fps");
            fps = rate;
            room(2);
            ASSERT_TRUE(errors.empty());
            if (own) thrower->MainPrefabObject = own;
            thrower->ThrowForce = 120;  // 48 m/s for 50 g, more for the lighter ones
            thrower->isSimpleThrow = true;
            tick(1);
            nd::GameObject* ball = copies("/" + name).at(0);
            nd::GameObject* down =
                nd::instantiate(*thrower->MainPrefabObject, {1, 1.5f, 2}, {1, 0, 0, 0});
            down->setActive(true);
            down->getComponent<nd::Rigidbody>()->setVelocity({0, -60, 0});
            for (int i = 0; i < int(2 * fps); ++i) {
                tick(1);
                ASSERT_LT(ball->transform().position().z, 5.0f);
                ASSERT_GT(down->transform().position().y, 0.0f);
            }
        }
    }
    content = nullptr;
}

struct GunTest : ThrowingTest {
    nd::Firing* gun = nullptr;
    nd::GameObject* muzzle = nullptr;
    nd::GameObject* flash = nullptr;

    void arm(int level) {
        room(level);
        nd::GameObject* g = make("HandGun");
        muzzle = world().createObject("FirePoint", g);
        muzzle->transform().setPosition({0, 1.5f, 0.8f});
        flash = world().createObject("Flash", g);
        flash->setActive(false);
        gun = g->addComponent<nd::Firing>();
        gun->FirePoint.emplace_back(muzzle);
        gun->MuzzleFllash1 = flash;
        gun->isGunInHand = true;
    }
    void fire(bool down) {
        auto& t = nd::TouchControls::instance();
        down ? t.pressButton("Fire1") : t.releaseButton("Fire1");
    }
};

TEST_F(GunTest, TheLaserFiresOneBoltPerPressAndRateWindowEachGoneFiveSecondsLater) {
    arm(5);
    nd::GameObject* bolt = make("Bolt", "Untagged", false);
    bolt->addComponent<nd::Rigidbody>()->useGravity = false;
    bolt->addComponent<nd::CapsuleCollider>()->radius = 0.03f;
    gun->BulletPrefab = bolt;
    // Two taps 1/30 s apart: one bolt.
    fire(true), tick(1);
    EXPECT_TRUE(flash->activeSelf());
    fire(false), tick(1);
    EXPECT_FALSE(flash->activeSelf());
    fire(true), tick(1), fire(false), tick(1);
    EXPECT_EQ(copies("/Bolt").size(), 1u);
    tick(2);
    fire(true), tick(1), fire(false);  // 5 frames on: past 1/15 s
    EXPECT_EQ(copies("/Bolt").size(), 2u);
    // Held down: no more bolts.
    fire(true), tick(30);
    EXPECT_EQ(copies("/Bolt").size(), 2u);
    fire(false);
    run(4.3f);  // the first bolt is 4.9 s old
    EXPECT_EQ(copies("/Bolt").size(), 2u);
    run(0.25f);
    EXPECT_EQ(copies("/Bolt").size(), 0u);
}

TEST_F(GunTest, TheWaterStreamPulsesAtItsRateAndItsVolumeIsLiveOnlyInLevelTwo) {
    for (int level : {2, 5}) {
        SCOPED_TRACE(level);
        arm(level);
        gun->IsAutoGun = true;
        nd::GameObject* stream = world().createObject("Stream", &gun->gameObject());
        auto* particles = stream->addComponent<nd::ParticleSystem>();
        particles->playOnAwake = false;
        auto* volume = stream->addComponent<nd::BoxCollider>();
        volume->isTrigger = true;
        volume->setEnabled(false);
        gun->BulletPrefab = stream;
        fire(true);
        int pulses = 0, volumeFrames = 0;
        for (int i = 0; i < 60; ++i) {
            tick(1);
            pulses += particles->isPlaying();
            volumeFrames += volume->enabled();
            if (level == 2) {
                EXPECT_EQ(volume->enabled(), particles->isPlaying());
            }
        }
        EXPECT_GE(pulses, 12);  // about one frame in four
        EXPECT_LE(pulses, 16);
        EXPECT_EQ(volumeFrames, level == 2 ? pulses : 0);
        fire(false);
        tick(1);
        EXPECT_FALSE(particles->isPlaying());
        EXPECT_FALSE(flash->activeSelf());
    }
}

TEST_F(GunTest, TheBubbleGrowsToLaunchSizeThenIsPushedAndLetGoBetweenSteps) {
    arm(13);
    gun->IsBubbleoGun = true;
    nd::GameObject* bubble = make("Bubble", "Untagged", false);
    auto* body = bubble->addComponent<nd::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    body->mass = 100;  // pushed every frame: heavy and dragged, it drifts rather than shoots
    body->drag = 2;
    auto* volume = bubble->addComponent<nd::SphereCollider>();
    volume->radius = 3;
    volume->setEnabled(false);
    bubble->addComponent<nd::IncreaseBubbleSize>();
    bubble->addComponent<nd::DetectEnemy>()->setEnabled(false);
    gun->BulletPrefab = bubble;

    fire(true);
    tick(1);
    ASSERT_EQ(copies("/HandGun/Bubble").size(), 1u);  // made once, held at the gun
    nd::Ref<nd::GameObject> made = gun->Temporary_Bubbles;
    auto* growth = made->getComponent<nd::IncreaseBubbleSize>();
    // 0.02 to 0.1184807 by 0.01 a step: ten steps, at most 15 a second.
    int steps = 0;
    float last = growth->sizeX;
    for (int i = 0; i < 60 && !growth->BubbleEnoughSize; ++i) {
        tick(1);
        if (growth->sizeX != last) ++steps, last = growth->sizeX;
    }
    EXPECT_EQ(steps, 9);
    EXPECT_TRUE(growth->BubbleEnoughSize);
    EXPECT_NEAR(made->transform().localScale().x, 0.12f, 1e-4f);
    EXPECT_TRUE(made->getComponent<nd::Rigidbody>()->isKinematic);
    // Still held: let go in the frames between steps, taken back at each step.
    int heldFrames = 0;
    for (int i = 0; i < 12; ++i) {
        tick(1);
        heldFrames += made->parent() == &gun->gameObject() ? 1 : 0;
    }
    EXPECT_GT(heldFrames, 0);
    EXPECT_LT(heldFrames, 12);
    fire(false);
    tick(1);
    EXPECT_EQ(made->parent(), nullptr);
    EXPECT_FALSE(made->getComponent<nd::Rigidbody>()->isKinematic);
    EXPECT_TRUE(made->getComponent<nd::SphereCollider>()->enabled());
    EXPECT_TRUE(made->getComponent<nd::SphereCollider>()->isTrigger);
    EXPECT_TRUE(made->getComponent<nd::DetectEnemy>()->enabled());
    run(0.5f);
    EXPECT_GT(made->transform().position().z, 1.0f);  // keeps going along the aim
    // The gun never makes a second bubble.
    fire(true), run(0.5f), fire(false), tick(1);
    EXPECT_EQ(world().resolvePath("//Bubble").size(), 2u);  // the template and the one bubble
}

// 10,000 throws and shots: every copy goes on its timer, and the world ends as it began.
TEST_F(GunTest, ASoakOfThrowsAndShotsLeavesNothingBehind) {
    arm(2);  // misses cost nothing here, so the copies live out their timers
    nd::GameObject* bolt = make("Bolt", "Untagged", false);
    bolt->addComponent<nd::Rigidbody>()->useGravity = false;
    bolt->addComponent<nd::CapsuleCollider>()->radius = 0.03f;
    gun->BulletPrefab = bolt;
    gun->fireRate = 1000;
    thrower->CopyLifetime = 0.5f;
    gun->BoltLifetime = 0.5f;
    thrower->MainPrefabObject->addComponent<nd::SphereCollider>()->isTrigger = true;
    thrower->MainPrefabObject->addComponent<nd::DetectEnemy>();
    const std::size_t start = world().objectCount();
    int made = 0;
    for (int i = 0; made < 10000; ++i) {
        thrower->isSimpleThrow = true;
        fire(i % 2 == 0);
        tick(1);
        made += 2;
        ASSERT_LT(world().objectCount(), start + 800);
    }
    fire(false);
    run(6);
    EXPECT_EQ(world().objectCount(), start);
    EXPECT_EQ(interactions->called("ThrowObject"), 5000);
}

}  // namespace ndtest
