// The proving ground as its scene file lays it out: it plays as its chosen level whatever level
// is stored, its level buttons take only levels that exist, and its rack puts one hand model at
// a time in the hand, a gun armed.
#include <gtest/gtest.h>

#include "ProvingGroundFixture.h"
#include "game_flow/LevelScript.h"
#include "neighbour_world/ProvingGround.h"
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

}  // namespace ndtest
