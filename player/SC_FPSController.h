#pragma once
// The player's first-person controller: the stick walks and runs the body through its
// CharacterController, the look area turns the body and tilts the camera, Space jumps, and every
// frame the hand pose and the speed become the body-and-hands animator's parameters. While a
// panel waits for the player's answer (ModalPanel) the body neither moves, looks nor throws.
//
// The hand pose is a set of flags (NoItemPose ... OilSprayPose) that the interactions and the
// level scripts write. Several may be true at once; the first true one in the order
// NoItemPose, ApplePose, GunPose, FryPanPose, TorchPose, OilSprayPose is the pose shown.
#include <string_view>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace nd {

class Animator;
class Camera;
class CharacterController;

class SC_FPSController : public Component {
public:
    static inline Ref<SC_FPSController> instance =
        instanceRef<SC_FPSController>("SC_FPSController.instance");

    enum class HandPose { None, NoItem, Apple, Gun, FryPan, Torch, OilSpray };

    float walkingSpeed = 7.5f;  // metres per second
    float runningSpeed = 11.5f;
    float jumpSpeed = 8;        // upward speed given by a jump
    float gravity = 20;         // metres per second squared while airborne
    Ref<Camera> playerCamera;
    float lookSpeed = 2;        // degrees per look unit, per frame
    float lookXLimit = 45;      // largest pitch up or down
    bool canMove = true;
    Ref<Animator> anim;
    bool NoItemPose = true;
    bool ApplePose = false;
    bool FryPanPose = false;
    bool GunPose = false;
    bool TorchPose = false;
    bool OilSprayPose = false;
    bool HandObjectThrow = false;
    bool isFryPanInHand = false;

    void start() override;
    void update() override;
    void onDestroy() override;

    // Footsteps for a run that lasts: if the run key is held when it begins, plays the sound on
    // the player five seconds later. Nothing starts it on its own.
    Sequence StartFootSteps();

    // The pose the animator is told: the first true flag in the fixed order, None when no flag
    // is set.
    HandPose currentHandPose() const;
    // Makes `pose` the only true flag.
    void setHandPose(HandPose pose);

    // Turns the body to `yawDegrees` about +Y and tilts the camera to `pitchDegrees` (within the
    // pitch limit) at once: where the automation's aim looks.
    void face(float yawDegrees, float pitchDegrees);

    float rotationX() const { return rotationX_; }
    const Vec3& moveDirection() const { return moveDirection_; }
    bool isRunning() const { return isRunning_; }

private:
    void restBlock(Animator& a) const;
    void moveBlock(Animator& a) const;
    void applyPitch();

    Ref<CharacterController> characterController_;
    Vec3 moveDirection_{0, 0, 0};
    float rotationX_ = 0;
    bool isRunning_ = false;
};

std::string_view handPoseName(SC_FPSController::HandPose pose);

}  // namespace nd
