// Doors and drawers: the three interpolations, requests refused while moving or in the wrong
// state, the scene animation kind, opening for bodies of one tag and closing once the last of
// them has been gone for three seconds.
#include "neighbour_world/Door.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

struct DoorProbe : nd::Component {
    int opened = 0, closed = 0, completed = 0;
    void Opened() { ++opened; }
    void Closed() { ++closed; }
    void Completed() { ++completed; }
};

}  // namespace

ND_COMPONENT(DoorProbe) {
    r.op("Opened", &DoorProbe::Opened).op("Closed", &DoorProbe::Closed).op("Completed",
                                                                           &DoorProbe::Completed);
}

namespace {

using nd::Door;
using Kind = Door::DoorActionType;
constexpr float kDt = 1.0f / 60;

nd::EventCall callTo(nd::GameObject* o, const char* op) {
    const nd::ClassInfo* cls = nd::ClassRegistry::get().find("DoorProbe");
    return {nd::Ref<nd::GameObject>(o), cls, cls->op(op), {}};
}

struct DoorWorld : ::testing::Test {
    nd::Engine engine;
    nd::PhysicsWorld physics;
    DoorProbe* probe = nullptr;

    DoorWorld() { engine.addSystem(&physics); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kDt);
    }
    void seconds(float s) { frames(int(s / kDt + 0.5f)); }

    // A leaf resting at (1, 0, 0) turned 350 degrees about y (kept in [0, 360) as taken).
    Door* door(Kind kind, float duration = 1) {
        nd::GameObject* o = engine.world().createObject("Leaf");
        o->transform().setLocalPosition({1, 0, 0});
        o->transform().setLocalEulerAngles({0, -10, 0});
        auto* box = o->addComponent<nd::BoxCollider>();
        box->setEnabled(false);
        Door* d = o->addComponent<Door>();
        d->_DoorActionType = kind;
        d->LerpDuration = duration;
        d->ToPosition = {1, 0, 2};
        d->ToRotation = {0, 80, 0};
        probe = o->addComponent<DoorProbe>();
        d->OnOpen.add(callTo(o, "Opened"));
        d->OnClose.add(callTo(o, "Closed"));
        d->OnOpenComplete.add(callTo(o, "Completed"));
        return d;
    }
};

float yaw(const Door& d) { return d.transform().localEulerAngles().y; }

TEST_F(DoorWorld, TakesItsClosedPoseAtCreationWithAnglesInOneTurn) {
    Door* d = door(Kind::LerpRotation);
    EXPECT_NEAR(d->FromRotation.y, 350, 1e-3);
    EXPECT_EQ(d->FromPosition, nd::Vec3(1, 0, 0));
    EXPECT_FALSE(d->isOpen);
}

struct KindCase {
    const char* name;
    Kind kind;
    bool moves, turns;
};

class DoorKinds : public DoorWorld, public ::testing::WithParamInterface<KindCase> {};

// Open, wait past the duration, close: each kind moves what it names, ends within one frame's
// step of the end pose, refuses requests meanwhile, and only rotations report completion.
TEST_P(DoorKinds, OpensAndClosesAlongItsInterpolation) {
    const KindCase& c = GetParam();
    Door* d = door(c.kind);
    auto* box = d->gameObject().getComponent<nd::BoxCollider>();
    d->OpenDoor();
    EXPECT_TRUE(d->isOpen);
    EXPECT_EQ(probe->opened, 1);
    EXPECT_EQ(d->inMotion(), c.moves || c.turns);
    frames(30);  // half way
    if (c.moves) {
        EXPECT_NEAR(d->transform().localPosition().z, 1.0f, 0.05f);
    }
    if (c.turns) {
        EXPECT_NEAR(yaw(*d), 35.0f, 2.0f);  // from 350 the short way to 80
    }
    if (d->inMotion()) {
        d->CloseDoor();  // refused while moving
        EXPECT_EQ(probe->closed, 0);
    }
    frames(40);
    EXPECT_FALSE(d->inMotion());
    EXPECT_EQ(box->enabled(), c.moves || c.turns);
    const float step = 2.0f * kDt / 1.0f + 1e-3f;  // distance covered per frame
    EXPECT_NEAR(d->transform().localPosition().z, c.moves ? 2.0f : 0.0f, step);
    EXPECT_NEAR(yaw(*d), c.turns ? 80.0f : 350.0f, c.turns ? 90 * kDt + 0.1f : 1e-3f);
    EXPECT_EQ(probe->completed, c.turns ? 1 : 0);  // once, also with both motions

    d->OpenDoor();  // already open: nothing
    EXPECT_EQ(probe->opened, 1);
    if (!d->isOpen) return;  // the scene animation kind closed at once above
    d->CloseDoor();
    EXPECT_FALSE(d->isOpen);
    EXPECT_EQ(probe->closed, 1);
    frames(70);
    EXPECT_NEAR(d->transform().localPosition().z, 0.0f, step);
    EXPECT_NEAR(yaw(*d), 350.0f, c.turns ? 90 * kDt + 0.1f : 1e-3f);
    EXPECT_EQ(probe->completed, c.turns ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Door, DoorKinds,
    ::testing::Values(KindCase{"LerpPosition", Kind::LerpPosition, true, false},
                      KindCase{"LerpRotation", Kind::LerpRotation, false, true},
                      KindCase{"LerpPositionRotation", Kind::LerpPositionRotation, true, true},
                      KindCase{"Animation", Kind::Animation, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DoorWorld, ZeroDurationEndsAtOnceWithoutMovingButSwitchesTheBoxOn) {
    Door* d = door(Kind::LerpPositionRotation, 0);
    d->OpenDoor();
    EXPECT_FALSE(d->inMotion());
    EXPECT_EQ(d->transform().localPosition(), nd::Vec3(1, 0, 0));
    EXPECT_TRUE(d->gameObject().getComponent<nd::BoxCollider>()->enabled());
    EXPECT_EQ(probe->completed, 1);
}

// Hiding a door in the middle of its motion stops the motion; shown again it rests at the end
// pose and takes requests (it would otherwise refuse them for good).
TEST_F(DoorWorld, AMotionCutShortByHidingTheDoorLeavesItUsable) {
    Door* d = door(Kind::LerpPosition);
    d->OpenDoor();
    frames(10);
    d->gameObject().setActive(false);
    frames(80);
    d->gameObject().setActive(true);
    EXPECT_FALSE(d->inMotion());
    EXPECT_EQ(d->transform().localPosition(), nd::Vec3(1, 0, 2));
    d->CloseDoor();
    EXPECT_FALSE(d->isOpen);
}

// Bodies of the door's tag open it through its trigger volume; it closes three seconds after
// the last of them has left, never on one still inside, and a door without a tag ignores them.
TEST_F(DoorWorld, OpensForItsTagAndClosesThreeSecondsAfterTheLastBodyLeaves) {
    nd::GameObject* o = engine.world().createObject("Door");
    auto* volume = o->addComponent<nd::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {2, 2, 2};
    Door* d = o->addComponent<Door>();
    d->_DoorActionType = Kind::LerpRotation;
    d->ToRotation = {0, 90, 0};
    d->LerpDuration = 0.5f;
    d->tagTarget = "Enemy";

    const auto body = [&](const char* name, const char* tag) {
        nd::GameObject* b = engine.world().createObject(name);
        b->setTag(tag);
        b->transform().setPosition({10, 0, 0});
        b->addComponent<nd::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        b->addComponent<nd::Rigidbody>()->isKinematic = true;
        return b;
    };
    nd::GameObject* a = body("A", "Enemy");
    nd::GameObject* b = body("B", "Enemy");
    nd::GameObject* p = body("P", "Player");
    const auto place = [&](nd::GameObject* x, bool in) {
        x->transform().setPosition(in ? nd::Vec3(0, 0, 0) : nd::Vec3(10, 0, 0));
        frames(2);
    };

    place(p, true);
    EXPECT_FALSE(d->isOpen);  // another tag
    place(a, true);
    EXPECT_TRUE(d->isOpen);
    place(b, true);
    seconds(1);
    place(a, false);
    seconds(4);
    EXPECT_TRUE(d->isOpen);  // B is still in the doorway
    place(b, false);
    seconds(2.9f);
    EXPECT_TRUE(d->isOpen);
    place(a, true);  // back within the delay: the close is called off
    place(a, false);
    seconds(2.9f);
    EXPECT_TRUE(d->isOpen);
    seconds(0.2f);
    EXPECT_FALSE(d->isOpen);

    d->tagTarget.clear();
    place(a, true);
    EXPECT_FALSE(d->isOpen);
}

}  // namespace
