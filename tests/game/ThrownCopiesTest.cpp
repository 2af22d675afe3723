// Every hand item throws a copy of its own template (the Player prefab's Thrown group), and a
// thrown copy of each flies from the hand, meets the front door, lands on the path and goes on
// its timer; a thrown gun shoots no more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProvingGroundFixture.h"
#include "neighbour_world/DetectEnemy.h"
#include "neighbour_world/ProvingGround.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/Firing.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"
#include "player/ThrowEventCall.h"

namespace ndtest {

namespace {

// Every hand item (its hand model is Hand<item>, its template Thrown/<item>).
const std::vector<std::string> kHandItems = {
    "Apple",     "CocaCola", "Powder",   "Plates",        "Torch",       "FryPan",
    "Medicine",  "BubbleGun", "LaserGun", "OilPump",      "WaterGun",    "StoreKeyWhite",
    "StoreKeyRed", "StoreKeyGreen", "Napkin", "Map",      "WaterBottle"};

const std::string kGrip = "/Player/PlayerCamera/Hands/Reach/RightArm/Grip/";

template <typename C>
std::vector<C*> solidAndTrigger(nd::GameObject& o, bool trigger) {
    std::vector<C*> out;
    for (C* c : o.getComponents<C>())
        if (c->isTrigger == trigger) out.push_back(c);
    return out;
}

int partsIn(const nd::GameObject& o) {
    int n = int(o.getComponents<nd::MeshRenderer>().size());
    for (const nd::GameObject* c : o.children()) n += partsIn(*c);
    return n;
}

}  // namespace

struct ThrownCopiesTest : ProvingGroundFixture {
    std::vector<nd::GameObject*> copies(const std::string& item) {
        std::vector<nd::GameObject*> out;
        for (nd::GameObject* o : engine.world().resolvePath("/" + item))
            if (o->activeSelf()) out.push_back(o);
        return out;
    }
};

TEST_F(ThrownCopiesTest, EveryHandItemThrowsATemplateOfItsOwnWithABodyAndTheReaction) {
    load("ProvingGround");
    for (const std::string& item : kHandItems) {
        SCOPED_TRACE(item);
        nd::GameObject* hand = at(kGrip + "Hand" + item);
        ASSERT_TRUE(hand);
        auto* thrower = hand->getComponent<nd::ThrowEventCall>();
        ASSERT_TRUE(thrower);
        nd::GameObject* own = at("/Player/Thrown/" + item);
        ASSERT_TRUE(own);
        EXPECT_EQ(thrower->MainPrefabObject.tryGet(), own);
        EXPECT_FALSE(own->activeInHierarchy());  // a template, never in play itself
        auto* body = own->getComponent<nd::Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->continuousCollision);
        // One solid centred on the body (swept against walls), a volume for the reaction.
        const auto solidBoxes = solidAndTrigger<nd::BoxCollider>(*own, false);
        const auto solidBalls = solidAndTrigger<nd::SphereCollider>(*own, false);
        EXPECT_EQ(solidBoxes.size() + solidBalls.size(), 1u);
        for (auto* b : solidBoxes) EXPECT_EQ(b->center, nd::Vec3(0));
        for (auto* b : solidBalls) EXPECT_EQ(b->center, nd::Vec3(0));
        EXPECT_EQ(solidAndTrigger<nd::BoxCollider>(*own, true).size() +
                      solidAndTrigger<nd::SphereCollider>(*own, true).size(),
                  1u);
        EXPECT_TRUE(own->getComponent<nd::DetectEnemy>());
        EXPECT_GT(partsIn(*own), 0);  // the item's look
        EXPECT_EQ(own->tag(), "Untagged");  // a copy on the floor is no item to take again
    }
}

TEST_F(ThrownCopiesTest, ACopyOfEachFliesFromTheHandLandsAndGoesOnItsTimerAThrownGunShootsNoMore) {
    load("ProvingGround");
    at("/ProvingGround")->getComponent<nd::ProvingGround>()->SetLevel(2);  // a miss costs nothing
    frames(1);
    auto* interactions = at("/Player")->getComponent<nd::PlayerInteractions>();
    auto* fps = at("/Player")->getComponent<nd::SC_FPSController>();
    const float lifetime = 2.5f;
    at("/Player")->transform().setPosition({12, 0, -6});  // on the front path, 6 m from the door
    frames(1);
    for (const std::string& item : kHandItems) {
        SCOPED_TRACE(item);
        nd::GameObject* hand = at(kGrip + "Hand" + item);
        auto* thrower = hand->getComponent<nd::ThrowEventCall>();
        thrower->CopyLifetime = lifetime;
        auto* gun = hand->getComponent<nd::Firing>();
        if (gun) gun->isGunInHand = true;
        hand->setActive(true);
        interactions->HandObject = hand;
        interactions->HasObjectInHand = true;
        fps->face(0, 5);  // at the house's front door: it bounces back onto the path
        thrower->isSimpleThrow = true;
        frames(1);

        const auto made = copies(item);
        ASSERT_EQ(made.size(), 1u);
        nd::GameObject* copy = made[0];
        const auto life = copy->liveness();
        const nd::Vec3 from = copy->transform().position();
        EXPECT_FALSE(hand->activeSelf());
        EXPECT_FALSE(interactions->HasObjectInHand);
        seconds(0.2f);
        EXPECT_GT(glm::length(copy->transform().position() - from), 1.5f) << "flies";

        if (gun) {
            // Disarmed, or (the water gun) armed but resting with its hidden model.
            if (item != "WaterGun") {
                EXPECT_FALSE(gun->isGunInHand);
            }
            const std::size_t objects = engine.world().objectCount();
            nd::TouchControls::instance().pressButton("Fire1");
            seconds(0.3f);
            nd::TouchControls::instance().releaseButton("Fire1");
            EXPECT_EQ(engine.world().objectCount(), objects);
            EXPECT_FALSE(gun->MuzzleFllash1->activeSelf());
        }

        seconds(2.0f - 0.2f - (gun ? 0.3f : 0.0f));
        ASSERT_TRUE(life->alive);
        const nd::Vec3 rest = copy->transform().position();
        EXPECT_LT(rest.y, 0.3f) << "lands on the path";
        EXPECT_LT(rest.z, 0.0f) << "before the door";
        EXPECT_LT(glm::length(copy->getComponent<nd::Rigidbody>()->velocity()), 0.2f);
        seconds(lifetime - 2.0f + 0.1f);
        EXPECT_FALSE(life->alive) << "removed on its timer";
    }
    EXPECT_FALSE(shown("/Canvas/pnGameOver"));
}

}  // namespace ndtest

namespace ndtest {

// The throw control holds T: the controller starts the hands' throwing animation, and the
// animation lets the item go at its release frame, once per swing.
TEST_F(ThrownCopiesTest, TheThrowingAnimationLetsGoAtItsReleaseFrameOncePerSwing) {
    load("ProvingGround");
    at("/ProvingGround")->getComponent<nd::ProvingGround>()->SetLevel(2);
    at("/Player")->transform().setPosition({12, 0, -6});
    frames(1);
    answerPanels();
    auto* interactions = at("/Player")->getComponent<nd::PlayerInteractions>();
    auto* fps = at("/Player")->getComponent<nd::SC_FPSController>();
    auto& touch = nd::TouchControls::instance();
    struct Case {
        const char* item;
        bool throwable;  // the hand item's sequence let it be thrown (HandObjectThrow)
    };
    for (const Case& c : {Case{"Apple", true}, Case{"FryPan", true}, Case{"Napkin", false}}) {
        SCOPED_TRACE(c.item);
        nd::GameObject* hand = at(kGrip + "Hand" + std::string(c.item));
        hand->setActive(true);
        interactions->HandObject = hand;
        interactions->HasObjectInHand = true;
        if (std::string_view(c.item) == "FryPan") {
            interactions->FryPanTrue();
        } else {
            interactions->ObjectsPoseTrue();
        }
        fps->HandObjectThrow = c.throwable;
        fps->face(0, 5);
        touch.pressKey("T");
        frames(1);
        touch.releaseKey("T");
        seconds(0.2f);
        EXPECT_TRUE(hand->activeSelf()) << "still swinging";
        EXPECT_TRUE(copies(c.item).empty());
        seconds(0.1f);
        EXPECT_EQ(copies(c.item).size(), c.throwable ? 1u : 0u);
        EXPECT_EQ(hand->activeSelf(), !c.throwable);
        seconds(1);
        EXPECT_LE(copies(c.item).size(), 1u) << "one copy a swing";
        hand->setActive(false);
        seconds(3);
    }
}

}  // namespace ndtest
