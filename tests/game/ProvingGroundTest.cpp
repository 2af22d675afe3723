// The proving ground as its scene file lays it out: it plays as its chosen level whatever level
// is stored, its level buttons take only levels that exist, and its rack puts one hand model at
// a time in the hand, a gun armed.
#include <gtest/gtest.h>

#include "ProvingGroundFixture.h"
#include "game_flow/LevelScript.h"
#include "neighbour_world/ProvingGround.h"
#include "platform/effects/Light.h"
#include "platform/effects/RenderSettings.h"
#include "player/Firing.h"

namespace ndtest {

using ProvingGroundTest = ProvingGroundFixture;

TEST_F(ProvingGroundTest, PlaysAsItsLevelAndItsRackHoldsOneHandModelAtATime) {
    nd::StoredSettings::instance().setInt("level", 4);
    load("ProvingGround");
    frames(2);
    EXPECT_EQ(nd::currentLevel(), 13);
    EXPECT_TRUE(shown("/ProvingGround"));
    auto* ground = at("/ProvingGround")->getComponent<nd::ProvingGround>();
    ground->SetLevel(0);
    ground->SetLevel(26);
    frames(1);
    EXPECT_EQ(nd::currentLevel(), 13);
    ground->SetLevel(2);
    frames(1);
    EXPECT_EQ(nd::currentLevel(), 2);

    const std::string grip = "/Player/PlayerCamera/Hands/Reach/RightArm/Grip/";
    ground->Equip(2);  // the laser gun
    EXPECT_TRUE(at(grip + "HandLaserGun")->activeSelf());
    EXPECT_TRUE(at(grip + "HandLaserGun")->getComponent<nd::Firing>()->isGunInHand);
    ground->Equip(0);  // the apple
    EXPECT_TRUE(at(grip + "HandApple")->activeSelf());
    EXPECT_FALSE(at(grip + "HandLaserGun")->activeSelf());
    ground->Equip(99);
    EXPECT_TRUE(at(grip + "HandApple")->activeSelf());
    EXPECT_TRUE(nd::Log::get().errors().empty()) << nd::Log::get().errors().front();
}

TEST_F(ProvingGroundTest, LightsOutDarkensTheHouseButNotTheTorch) {
    load("ProvingGround");
    frames(2);
    const auto litCount = [&] {
        int lit = 0;
        for (nd::Light* l : engine.world().findObjectsOfType<nd::Light>()) lit += l->isLit();
        return lit;
    };
    EXPECT_GT(litCount(), 2) << "the sun and the house's lamps";
    at("/ProvingGround")->getComponent<nd::ProvingGround>()->LightsOut();
    EXPECT_FALSE(at("/Sun")->getComponent<nd::Light>()->isLit());
    nd::GameObject* lamp = at("/House/Lights/KitchenLamp");
    ASSERT_TRUE(lamp);
    nd::Light* lampLight = lamp->getComponentInChildren<nd::Light>(true);
    ASSERT_TRUE(lampLight);
    EXPECT_FALSE(lampLight->isLit());
    EXPECT_LT(nd::RenderSettings::ambientSkyColor().r, 0.05f);
    nd::GameObject* torch = at("/Player/PlayerCamera/Hands/Reach/RightArm/Grip/HandTorch/TorchLight");
    ASSERT_TRUE(torch);
    at("/Player/PlayerCamera/Hands/Reach/RightArm/Grip/HandTorch")->setActive(true);
    torch->setActive(true);
    EXPECT_TRUE(torch->getComponent<nd::Light>()->isLit());
}

}  // namespace ndtest
