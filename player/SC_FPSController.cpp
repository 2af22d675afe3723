/*
 * Drives the first-person player each frame: stick and keys become a horizontal velocity, the held
 * pose and that velocity pick the animator parameters, then jump and gravity are added, the body
 * is moved and the view is turned. The vertical speed lives on in moveDirection_ between frames,
 * and the pitch in rotationX_, which start() seeds from the camera and face() may overwrite. Six
 * pose flags say what the hands hold; the rest and move blocks turn them into parameters through
 * one table. The order inside update() matters, as later animator writes override earlier ones.
 */
#include "player/SC_FPSController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include <glm/gtc/quaternion.hpp>

#include "game_flow/ModalPanel.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/input/StandardInput.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/CharacterController.h"

namespace nd {

ND_COMPONENT(SC_FPSController) {
    r.field("walkingSpeed", &SC_FPSController::walkingSpeed)
        .field("runningSpeed", &SC_FPSController::runningSpeed)
        .field("jumpSpeed", &SC_FPSController::jumpSpeed)
        .field("gravity", &SC_FPSController::gravity)
        .field("playerCamera", &SC_FPSController::playerCamera)
        .field("lookSpeed", &SC_FPSController::lookSpeed)
        .field("lookXLimit", &SC_FPSController::lookXLimit)
        .field("canMove", &SC_FPSController::canMove)
        .field("anim", &SC_FPSController::anim)
        .field("NoItemPose", &SC_FPSController::NoItemPose)
        .field("ApplePose", &SC_FPSController::ApplePose)
        .field("FryPanPose", &SC_FPSController::FryPanPose)
        .field("GunPose", &SC_FPSController::GunPose)
        .field("TorchPose", &SC_FPSController::TorchPose)
        .field("OilSprayPose", &SC_FPSController::OilSprayPose)
        .field("HandObjectThrow", &SC_FPSController::HandObjectThrow)
        .field("isFryPanInHand", &SC_FPSController::isFryPanInHand)
        .op("StartFootSteps", &SC_FPSController::StartFootSteps);
}

namespace {

// Degrees brought into (-180, 180]: Euler angles read back from a rotation come in [0, 360).
float signedDegrees(float degrees) {
    // fmod keeps the sign and leaves a value within (-360, 360), so one correction is enough: 350
    // becomes -10, -190 becomes 170, and -180 becomes 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

using HandPose = SC_FPSController::HandPose;

// The parameters of one held pose: idle, walking, running, and the oil can's pour.
struct PoseParameters {
    HandPose pose;
    const char* idle;
    const char* walk;
    const char* run;
    const char* extra;  // cleared with the other two when moving; may be null
};

// HandPose::None has no row, so a lookup for it gives null. The NoItem row serves only the move
// block, since the rest block handles empty hands by itself.
constexpr std::array<PoseParameters, 6> kPoses{{
    {HandPose::NoItem, "Idle", "Walk", "Run", nullptr},
    {HandPose::Apple, "ApplePoseIdle", "ApplePoseWalk", "ApplePoseRunning", nullptr},
    {HandPose::Gun, "BubbleGunPoseIdle", "BubbleGunPoseWalk", "BubbleGunPoseRunning", nullptr},
    {HandPose::FryPan, "FryPanPoseIdle", "FryPanPoseWalk", "FryPanPoseRunning", nullptr},
    {HandPose::Torch, "TorchIdle", "TorchWalk", "TorchRunning", nullptr},
    {HandPose::OilSpray, "OilCanPoseIdle", "OilCanPoseWalking", "OilCanPoseRunning",
     "OilCanPosePour"},
}};

// Every parameter of the item groups (the swing's "FryPanPoseHitting" is not one of them).
constexpr std::array<const char*, 16> kItemParameters{
    "ApplePoseIdle",     "ApplePoseWalk",     "ApplePoseRunning",     "BubbleGunPoseIdle",
    "BubbleGunPoseWalk", "BubbleGunPoseRunning", "FryPanPoseIdle",    "FryPanPoseWalk",
    "FryPanPoseRunning", "TorchIdle",         "TorchWalk",            "TorchRunning",
    "OilCanPoseIdle",    "OilCanPoseWalking", "OilCanPoseRunning",    "OilCanPosePour"};

// What standing still with empty hands clears; the walking and running item parameters and
// "TorchIdle" are left as they were.
constexpr std::array<const char*, 14> kEmptyHandsRestCleared{
    "Run",            "Walk",           "ThrowObjects",      "ThumbDown",
    "ComeCallOneHand", "ApplePoseIdle", "BubbleGunPoseIdle", "FryPanPoseIdle",
    "OilCanPoseWalking", "OilCanPoseIdle", "OilCanPoseRunning", "OilCanPosePour",
    "TorchRunning",   "TorchWalk"};

const PoseParameters* parametersOf(HandPose pose) {
    for (const PoseParameters& p : kPoses)
        if (p.pose == pose) return &p;
    return nullptr;
}

// Null names are skipped, which lets callers pass a row's extra parameter without checking it.
void set(Animator& a, std::initializer_list<const char*> names, bool value) {
    for (const char* n : names)
        if (n) a.setBool(n, value);
}

}  // namespace

std::string_view handPoseName(HandPose pose) {
    switch (pose) {
        case HandPose::NoItem: return "NoItemPose";
        case HandPose::Apple: return "ApplePose";
        case HandPose::Gun: return "GunPose";
        case HandPose::FryPan: return "FryPanPose";
        case HandPose::Torch: return "TorchPose";
        case HandPose::OilSpray: return "OilSprayPose";
        case HandPose::None: break;
    }
    return "none";
}

// Reads the starting pitch from the camera so that the first look input carries on from its
// present tilt. The angle must be made signed before the clamp: a camera at 350 degrees is tilted
// by -10, but clamped as 350 it would jump to +lookXLimit. lookXLimit must not be negative, or the
// clamp's bounds cross.
void SC_FPSController::start() {
    instance = this;
    characterController_ = gameObject().getComponent<CharacterController>();
    // Missing content is said once, here; the frames then do what they can without it.
    if (!characterController_)
        World::reportError(&gameObject(), this, "start", "no CharacterController on the player");
    if (!playerCamera)
        World::reportError(&gameObject(), this, "start",
                           "missing reference SC_FPSController.playerCamera: not set");
    if (!anim)
        World::reportError(&gameObject(), this, "start",
                           "missing reference SC_FPSController.anim: not set");
    if (Camera* c = playerCamera.tryGet()) {
        rotationX_ =
            std::clamp(signedDegrees(c->transform().localEulerAngles().x), -lookXLimit, lookXLimit);
    }
}

// Clears the shared reference only while it still points here, so a controller that has since
// taken over stays registered.
void SC_FPSController::onDestroy() {
    if (instance.tryGet() == this) instance.reset();
}

// The first flag set wins, in this order, so with both ApplePose and GunPose set the answer is
// Apple. With no flag set it is None, and both animator blocks then do nothing.
SC_FPSController::HandPose SC_FPSController::currentHandPose() const {
    if (NoItemPose) return HandPose::NoItem;
    if (ApplePose) return HandPose::Apple;
    if (GunPose) return HandPose::Gun;
    if (FryPanPose) return HandPose::FryPan;
    if (TorchPose) return HandPose::Torch;
    if (OilSprayPose) return HandPose::OilSpray;
    return HandPose::None;
}

// Writes all six flags, so at most one is left set; None clears them all. isFryPanInHand is
// separate and keeps its value.
void SC_FPSController::setHandPose(HandPose pose) {
    NoItemPose = pose == HandPose::NoItem;
    ApplePose = pose == HandPose::Apple;
    GunPose = pose == HandPose::Gun;
    FryPanPose = pose == HandPose::FryPan;
    TorchPose = pose == HandPose::Torch;
    OilSprayPose = pose == HandPose::OilSpray;
}

void SC_FPSController::restBlock(Animator& a) const {
    const HandPose pose = currentHandPose();
    if (pose == HandPose::None) return;
    if (pose == HandPose::NoItem) {
        a.setBool("Idle", true);
        for (const char* n : kEmptyHandsRestCleared) a.setBool(n, false);
        return;
    }
    // The lookup can't be null here: None and NoItem have returned already, and the other poses
    // each have a row.
    const char* idle = parametersOf(pose)->idle;
    // Clear first, then set: the pose's own idle parameter is in this list too and would be wiped
    // in the other order.
    for (const char* n : kItemParameters) a.setBool(n, false);
    a.setBool(idle, true);
}

// Sets one of walk and run and clears the rest of the same row. Running with an apple gives
// ApplePoseRunning true, ApplePoseWalk and ApplePoseIdle false; other poses' parameters are not
// touched.
void SC_FPSController::moveBlock(Animator& a) const {
    const PoseParameters* p = parametersOf(currentHandPose());
    if (!p) return;
    if (isRunning_) {
        a.setBool(p->run, true);
        set(a, {p->walk, p->idle, p->extra}, false);
    } else {
        a.setBool(p->walk, true);
        set(a, {p->run, p->idle, p->extra}, false);
    }
}

void SC_FPSController::update() {
    const TouchControls& input = TouchControls::instance();
    const float dt = gameObject().world().time().deltaTime;

    // 1-4: speeds straight from the stick, the vertical speed kept.
    const Vec3 forward = transform().forward();
    const Vec3 right = transform().right();
    isRunning_ = input.getKey("LeftShift");
    const float speed = isRunning_ ? runningSpeed : walkingSpeed;
    // While a panel waits for the player's answer the player is held with the neighbour: no
    // walk, look, jump, throw or swing until it closes.
    const bool free = canMove && !ModalPanel::anyOpen();
    const float forwardSpeed = free ? speed * input.getAxis("Vertical") : 0.0f;
    const float sideSpeed = free ? speed * input.getAxis("Horizontal") : 0.0f;
    // Saved before the next line rebuilds the whole vector; otherwise the fall or jump speed built
    // up so far would be lost each frame.
    float vertical = moveDirection_.y;
    moveDirection_ = forward * forwardSpeed + right * sideSpeed;

    // 5-8: the animator. Moving along one axis runs both blocks; the move block's values stay.
    if (Animator* a = anim.tryGet()) {
        // Walking straight ahead with an apple, the rest block clears the item parameters and sets
        // ApplePoseIdle, then the move block sets ApplePoseWalk and clears ApplePoseIdle. On a
        // diagonal only the move block runs. A held player has both speeds at zero and so takes
        // the rest pose.
        if (forwardSpeed == 0 || sideSpeed == 0) restBlock(*a);
        if (forwardSpeed != 0 || sideSpeed != 0) moveBlock(*a);
        // Comes after the two blocks so that its values override the idle they may have just set.
        // Dropping isFryPanInHand also skips the swing step below in this same frame.
        if (free && input.getKey("T") && HandObjectThrow) {
            isFryPanInHand = false;
            a->setBool("ThrowObjects", true);
            a->setBool("ApplePoseIdle", false);
            a->setBool("BubbleGunPoseIdle", false);
        }
        // The two parameters are written as opposites every frame the pan is in hand, after the
        // blocks, so this choice overrides the FryPanPoseIdle they set. With the player held,
        // swing is false and the pan goes back to idle.
        if (isFryPanInHand) {
            const bool swing =
                free && StandardInput::instance().getButtonDown(StandardInput::kFire1);
            a->setBool("FryPanPoseIdle", !swing);
            a->setBool("FryPanPoseHitting", swing);
        }
        // These gestures do not depend on free. They are only switched on here; the rest block
        // with empty hands clears them, and as it runs earlier in the frame, a key still held sets
        // them again.
        if (input.getKey("O")) a->setBool("ComeCallOneHand", true);
        if (input.getKey("I")) a->setBool("ThumbDown", true);
    } else if (free && input.getKey("T") && HandObjectThrow) {
        // Without an animator the throw must still let go of the pan, so the flag does not depend
        // on the animator being there.
        isFryPanInHand = false;
    }

    // 9-11: jump, gravity, the move.
    CharacterController* mover = characterController_.tryGet();
    // A missing controller counts as not grounded, so no jump can start.
    const bool grounded = mover && mover->isGrounded();
    // The ground test is from before this frame's move, so a jump's first frame gets no gravity.
    // With jumpSpeed 8, gravity 20 and dt 0.02, vertical is 8, then 7.6 on the next frame if
    // airborne.
    if (input.getKey("Space") && free && grounded) vertical = jumpSpeed;
    if (!grounded) vertical -= gravity * dt;
    moveDirection_.y = vertical;
    if (mover) mover->move(moveDirection_ * dt);

    // 12: look, per frame and not scaled by the frame time.
    if (free) {
        // The stored angle itself is clamped, so pushing past the limit builds up nothing to undo.
        // With limit 45, lookSpeed 2, pitch 44 and Mouse Y at -1, 46 is cut to 45, and the
        // opposite input takes effect at once.
        rotationX_ = std::clamp(rotationX_ - input.getAxis("Mouse Y") * lookSpeed, -lookXLimit,
                                lookXLimit);
        applyPitch();
        // Yaw turns the body rather than the camera, so the next frame's forward and right follow
        // the view.
        const float turn = input.getAxis("Mouse X") * lookSpeed;
        if (turn != 0)
            transform().setLocalRotation(transform().localRotation() *
                                         glm::angleAxis(glm::radians(turn), Vec3(0, 1, 0)));
    }
}

// Yaw and roll are written as zero, so any other local rotation given to the camera is replaced
// here; its heading comes from the body.
void SC_FPSController::applyPitch() {
    if (Camera* c = playerCamera.tryGet()) c->transform().setLocalEulerAngles({rotationX_, 0, 0});
}

// Turns the body to a world heading, dropping its pitch and roll. The pitch goes through
// rotationX_, so the next look input continues from it instead of snapping back; 350 is stored as
// -10, within the limit.
void SC_FPSController::face(float yawDegrees, float pitchDegrees) {
    transform().setEulerAngles({0, yawDegrees, 0});
    rotationX_ = std::clamp(signedDegrees(pitchDegrees), -lookXLimit, lookXLimit);
    applyPitch();
}

// The run key is tested once, before the wait, so letting go of it during the wait does not stop
// the sound. The audio source is looked up afterwards, and without one nothing plays.
Sequence SC_FPSController::StartFootSteps() {
    if (!TouchControls::instance().getKey("LeftShift")) co_return;
    co_await wait(5);
    if (auto* steps = gameObject().getComponent<AudioSource>()) steps->play();
}

}  // namespace nd
