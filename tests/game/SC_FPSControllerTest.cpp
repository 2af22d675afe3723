// The first-person controller: which animator parameters each pose and movement leaves, the
// gestures, the pitch limit, canMove, the pose order, and movement through the mover.
#include <map>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "game_flow/ModalPanel.h"

namespace ndtest {
namespace {

using Pose = nd::SC_FPSController::HandPose;

// One row describes one frame: the pose flags and input going in, the animator parameters seeded
// beforehand, and what they must read afterwards. A parameter missing from after is not checked,
// so a row that means "left alone" has to name it in both maps.
struct ParameterCase {
    const char* what;
    std::vector<Pose> flags;                 // pose flags set true (all others false)
    float horizontal, vertical;
    bool run;
    std::map<std::string, bool> before;      // parameters set before the frame
    std::map<std::string, bool> after;       // what they read after it
};

class ControllerParameters : public PlayerFixture,
                             public ::testing::WithParamInterface<ParameterCase> {};

// The flags are written one by one rather than through setHandPose, because some rows need two of
// them true at once to test which wins.
TEST_P(ControllerParameters, OneFrameLeavesTheseValues) {
    const ParameterCase& c = GetParam();
    settle();
    // settle() may leave a pose behind, so all flags go down first; the row with an empty flag
    // list relies on this.
    controller->setHandPose(Pose::None);
    for (Pose p : c.flags) {
        switch (p) {
            case Pose::NoItem: controller->NoItemPose = true; break;
            case Pose::Apple: controller->ApplePose = true; break;
            case Pose::Gun: controller->GunPose = true; break;
            case Pose::FryPan: controller->FryPanPose = true; break;
            case Pose::Torch: controller->TorchPose = true; break;
            case Pose::OilSpray: controller->OilSprayPose = true; break;
            case Pose::None: break;
        }
    }
    // Seeding comes after settle() and straight before the single frame, so no earlier frame can
    // overwrite a seed. A value that still equals its seed afterwards was left alone by the
    // controller or written with the same value.
    for (const auto& [name, value] : c.before) anim->setBool(name, value);
    axis("Horizontal", c.horizontal);
    axis("Vertical", c.vertical);
    key("LeftShift", c.run);
    frames(1);
    for (const auto& [name, value] : c.after) EXPECT_EQ(anim->getBool(name), value) << name;
}

// The rest block runs when an axis is zero and the move block when there is movement, in that
// order. Forward (0, 1) runs both: rest clears ThumbDown and sets Idle, then move sets Walk and
// takes Idle back. Diagonal (0.5, 0.5) skips rest, so a seeded ThumbDown survives. The last row
// seeds Idle false and Walk true, the reverse of what an empty-handed rest leaves, so any write by
// a default pose would show.
INSTANTIATE_TEST_SUITE_P(
    Blocks, ControllerParameters,
    ::testing::Values(
        ParameterCase{"standing empty-handed clears the gestures",
                      {Pose::NoItem}, 0, 0, false,
                      {{"Walk", true}, {"ThumbDown", true}, {"ThrowObjects", true},
                       {"ApplePoseWalk", true}, {"TorchIdle", true}, {"OilCanPosePour", true}},
                      {{"Idle", true}, {"Walk", false}, {"Run", false}, {"ThumbDown", false},
                       {"ThrowObjects", false}, {"ComeCallOneHand", false},
                       // the empty-handed rest leaves these as they were
                       {"ApplePoseWalk", true}, {"TorchIdle", true}, {"OilCanPosePour", false}}},
        ParameterCase{"walking straight runs both blocks; the move block's values stay",
                      {Pose::NoItem}, 0, 1, false, {{"ThumbDown", true}},
                      {{"Walk", true}, {"Idle", false}, {"Run", false}, {"ThumbDown", false}}},
        ParameterCase{"diagonal runs the move block only: a gesture stays",
                      {Pose::NoItem}, 0.5f, 0.5f, false, {{"ThumbDown", true}, {"Idle", true}},
                      {{"Walk", true}, {"Idle", false}, {"ThumbDown", true}}},
        ParameterCase{"running sideways", {Pose::NoItem}, 1, 0, true, {},
                      {{"Run", true}, {"Walk", false}, {"Idle", false}}},
        ParameterCase{"apple at rest clears the other items, never the base or the swing",
                      {Pose::Apple}, 0, 0, false,
                      {{"Idle", true}, {"TorchWalk", true}, {"FryPanPoseHitting", true},
                       {"BubbleGunPoseIdle", true}, {"ThumbDown", true}},
                      {{"ApplePoseIdle", true}, {"TorchWalk", false}, {"BubbleGunPoseIdle", false},
                       {"FryPanPoseHitting", true}, {"Idle", true}, {"ThumbDown", true}}},
        ParameterCase{"apple running forward", {Pose::Apple}, 0, 1, true, {{"Idle", true}},
                      {{"ApplePoseRunning", true}, {"ApplePoseWalk", false},
                       {"ApplePoseIdle", false}, {"Idle", true}}},
        ParameterCase{"gun walking", {Pose::Gun}, 0.3f, 0.7f, false, {},
                      {{"BubbleGunPoseWalk", true}, {"BubbleGunPoseRunning", false},
                       {"BubbleGunPoseIdle", false}}},
        ParameterCase{"frying pan at rest", {Pose::FryPan}, 0, 0, false, {{"ApplePoseIdle", true}},
                      {{"FryPanPoseIdle", true}, {"ApplePoseIdle", false}}},
        ParameterCase{"torch running", {Pose::Torch}, 0.6f, 0.6f, true, {},
                      {{"TorchRunning", true}, {"TorchWalk", false}, {"TorchIdle", false}}},
        ParameterCase{"oil can walking stops the pour", {Pose::OilSpray}, 0, -1, false,
                      {{"OilCanPosePour", true}, {"OilCanPoseIdle", true}},
                      {{"OilCanPoseWalking", true}, {"OilCanPosePour", false},
                       {"OilCanPoseIdle", false}, {"OilCanPoseRunning", false}}},
        ParameterCase{"empty hands come first when an item flag is still set",
                      {Pose::Apple, Pose::NoItem}, 0, 0, false, {{"ApplePoseIdle", true}},
                      {{"Idle", true}, {"ApplePoseIdle", false}}},
        ParameterCase{"gun before frying pan", {Pose::FryPan, Pose::Gun}, 0, 0, false, {},
                      {{"BubbleGunPoseIdle", true}, {"FryPanPoseIdle", false}}},
        ParameterCase{"no flag at all sets nothing", {}, 0, 0, false,
                      {{"Idle", false}, {"Walk", true}},
                      {{"Idle", false}, {"Walk", true}}}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

// The flags are independent booleans, so several can be true together and currentHandPose has to
// pick one. The order is empty hands, apple, gun, frying pan, torch, oil can; the rows drop flags
// from the front, so the next in line must win each time. No scene is needed, as the choice
// depends on the flags alone.
TEST(HandPoseOrder, TheFirstTrueFlagInTheControllerOrderWins) {
    nd::SC_FPSController c;
    const struct {
        bool noItem, apple, gun, fryPan, torch, oil;
        Pose shown;
    } cases[] = {
        {true, true, true, true, true, true, Pose::NoItem},
        {false, true, true, true, true, true, Pose::Apple},
        {false, false, true, true, false, false, Pose::Gun},  // gun before frying pan
        {false, false, false, true, true, true, Pose::FryPan},
        {false, false, false, false, true, true, Pose::Torch},
        {false, false, false, false, false, true, Pose::OilSpray},
        {false, false, false, false, false, false, Pose::None},
    };
    // Each row assigns all six flags, so one controller serves every row without carrying anything
    // over.
    for (const auto& k : cases) {
        c.NoItemPose = k.noItem, c.ApplePose = k.apple, c.GunPose = k.gun;
        c.FryPanPose = k.fryPan, c.TorchPose = k.torch, c.OilSprayPose = k.oil;
        EXPECT_EQ(c.currentHandPose(), k.shown) << nd::handPoseName(k.shown);
    }
    // Unlike the direct writes above, the setter must leave exactly one flag true.
    c.setHandPose(Pose::Torch);
    EXPECT_TRUE(c.TorchPose);
    EXPECT_FALSE(c.NoItemPose || c.ApplePose || c.GunPose || c.FryPanPose || c.OilSprayPose);
}

// One player goes through throw, swing and hand signs in turn, so each part starts from the flags
// and keys the part before it left.
TEST_F(PlayerFixture, GesturesFollowTheirKeys) {
    settle();
    controller->setHandPose(Pose::Apple);
    key("T", true);  // nothing in the hand to throw yet
    frames(1);
    EXPECT_FALSE(anim->getBool("ThrowObjects"));
    // T is still held from the frame before, so the throw begins as soon as this flag allows it,
    // without a new press.
    controller->HandObjectThrow = true;
    // Set under the apple pose only so that the throw can be seen to clear it.
    controller->isFryPanInHand = true;
    frames(1);
    EXPECT_TRUE(anim->getBool("ThrowObjects"));
    // The player stands still, where the rest block would set ApplePoseIdle; the throw overrides
    // it in the same frame.
    EXPECT_FALSE(anim->getBool("ApplePoseIdle"));
    EXPECT_FALSE(controller->isFryPanInHand) << "a throw ends the swing";
    key("T", false);

    controller->setHandPose(Pose::FryPan);
    // Needed again, because the throw above cleared it and a swing requires the pan in hand.
    controller->isFryPanInHand = true;
    nd::StandardInput::instance().pointerDown();
    frames(1);
    EXPECT_TRUE(anim->getBool("FryPanPoseHitting"));
    EXPECT_FALSE(anim->getBool("FryPanPoseIdle"));
    // The swing follows the press, not the hold: hitting lasts one frame and the idle returns
    // although the pointer is still down.
    frames(1);  // still held, no longer pressed this frame
    EXPECT_FALSE(anim->getBool("FryPanPoseHitting"));
    EXPECT_TRUE(anim->getBool("FryPanPoseIdle"));
    nd::StandardInput::instance().pointerUp();

    // Both keys go down together to show that neither gesture cancels the other.
    key("I", true);
    key("O", true);
    frames(1);
    EXPECT_TRUE(anim->getBool("ThumbDown"));
    EXPECT_TRUE(anim->getBool("ComeCallOneHand"));
}

// Pitch is held by the controller and applied to the eye, while yaw turns the whole body. Dragging
// down (negative Mouse Y) raises rotationX, up to 45; dragging up lowers it, down to -45.
TEST_F(PlayerFixture, PitchSaturatesAtTheLimitAndYawTurnsTheBody) {
    settle();
    const float yaw = player->transform().eulerAngles().y;
    axis("Mouse Y", -1000);  // a huge drag down
    axis("Mouse X", 10);
    frames(1);
    EXPECT_FLOAT_EQ(controller->rotationX(), 45);
    EXPECT_NEAR(eye->transform().localEulerAngles().x, 45, 1e-3f);
    EXPECT_NEAR(player->transform().eulerAngles().y, yaw + 20, 1e-3f) << "10 units x 2 degrees";
    axis("Mouse Y", 1000);
    frames(1);
    // Only rotationX is compared here: the eye's own angle would read back as 315, not -45.
    EXPECT_FLOAT_EQ(controller->rotationX(), -45);
    // Where the automation aims: read-back Euler angles come in [0, 360).
    controller->face(90, 350);
    // 350 is first brought to 350 - 360 = -10, which lies within the limit and is kept. Clamping
    // the raw 350 would give 45 and aim at the floor. The 80 below needs no wrapping and is cut to
    // 45.
    EXPECT_FLOAT_EQ(controller->rotationX(), -10);
    controller->face(90, 80);
    EXPECT_FLOAT_EQ(controller->rotationX(), 45);
}

TEST_F(PlayerFixture, WalksAtItsSpeedAndJumpsFromTheGround) {
    settle();
    ASSERT_TRUE(mover->isGrounded());
    controller->walkingSpeed = 3;
    const nd::Vec3 start = player->transform().position();
    axis("Vertical", 1);
    frames(60);
    // 60 frames make one second, so a speed of 3 covers about 3 units; the tolerance leaves room
    // for the mover's steps.
    EXPECT_NEAR(player->transform().position().z - start.z, 3, 0.1f);
    axis("Vertical", 0);
    key("Space", true);
    // Space is down for a single frame, so the player does not jump again on landing.
    frames(1);
    key("Space", false);
    // The jump frame keeps the full jumpSpeed; gravity starts to reduce it only in later frames.
    EXPECT_FLOAT_EQ(controller->moveDirection().y, controller->jumpSpeed - 0.0f);
    frames(10);
    EXPECT_GT(player->transform().position().y, 0.5f);
    frames(120);
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_LT(controller->moveDirection().y, 0) << "the landing speed is kept on the ground";
}

// Held (canMove off, or a panel open that waits for the player's answer): only gravity acts.
class PlayerHeld : public PlayerFixture, public ::testing::WithParamInterface<bool> {};

// The same expectations run for both ways of being held. The player starts 2 units up without
// settle(), so the fall itself shows that gravity still acts while walking, looking and jumping do
// not.
TEST_P(PlayerHeld, OnlyGravityActs) {
    const bool byPanel = GetParam();
    player->transform().setPosition({0, 2, 0});
    // Created in both runs, though shown in only one, so the hide() at the end has an object to
    // take either way.
    nd::GameObject* panel = engine.world().createObject("Panel");
    panel->setActive(false);
    if (byPanel)
        nd::ModalPanel::show(*panel);
    else
        controller->canMove = false;
    axis("Vertical", 1);
    axis("Horizontal", 1);
    axis("Mouse X", 30);
    axis("Mouse Y", 30);
    key("Space", true);
    // All the inputs stay set during these 90 frames, 1.5 seconds, which is time enough to reach
    // the floor.
    frames(90);
    const nd::Vec3 at = player->transform().position();
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-4f);
    EXPECT_NEAR(at.y, 0, 0.05f) << "fell to the floor";
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_FLOAT_EQ(controller->rotationX(), 0);
    EXPECT_NEAR(player->transform().eulerAngles().y, 0, 1e-4f);
    // Space is still down and the player now stands on the ground, so a jump that was merely
    // impossible in the air would happen in these frames.
    frames(5);
    EXPECT_NEAR(player->transform().position().y, 0, 0.05f) << "no jump";
    // Both axes are at 1, which would otherwise run the move block alone and clear Idle; a held
    // player's movement counts as zero.
    EXPECT_TRUE(anim->getBool("Idle")) << "the rest block runs";
    // The open panel is what holds the player, and ModalPanel is reached through static calls, so
    // it is closed here rather than left open for a later test.
    nd::ModalPanel::hide(*panel);
}

INSTANTIATE_TEST_SUITE_P(Controller, PlayerHeld, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "ByAnOpenPanel" : "WithoutCanMove"; });

// The reference is dropped without calling settle() first, so the 30 frames run without an
// animator. One error, not thirty, shows that the check is made once and not per frame. The
// controller must still register itself as the instance, since other code finds it there.
TEST_F(PlayerFixture, MissingContentIsSaidOnceAtStart) {
    controller->anim.reset();
    frames(30);
    ASSERT_EQ(nd::Log::get().errors().size(), 1u);
    EXPECT_NE(nd::Log::get().errors()[0].find("SC_FPSController.anim"), std::string::npos);
    EXPECT_EQ(nd::SC_FPSController::instance.tryGet(), controller);
}

}  // namespace
}  // namespace ndtest
