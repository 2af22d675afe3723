/*
 * Builds a walking player and drives it from the touch controls. Once start() has picked up the
 * heading, camera and mover, update() turns first and walks second, so a step follows the same
 * frame's heading. The yaw and pitch kept here overrule the transforms: look() writes them out
 * every update, so a turn made directly on the transform is lost and has to go through face().
 */
#include "app/FirstPersonWalker.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"

namespace nd {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFastestFall = 50;
constexpr float kEyeHeight = 1.6f;

}  // namespace

ND_COMPONENT(FirstPersonWalker) {
    r.field("walkSpeed", &FirstPersonWalker::walkSpeed)
        .field("runSpeed", &FirstPersonWalker::runSpeed)
        .field("lookDegrees", &FirstPersonWalker::lookDegrees)
        .field("maxPitch", &FirstPersonWalker::maxPitch)
        .field("jumpSpeed", &FirstPersonWalker::jumpSpeed);
}

GameObject* addWalker(World& world) {
    GameObject* player = world.createObject("Player");
    player->setTag("Player");
    // Where the scene says, or below the eye of the camera it shows.
    const Camera* view = Camera::active(world);
    if (const GameObject* spawn = world.find("PlayerStart")) {
        player->transform().setPosition(spawn->transform().position());
        // Only the heading is taken over; a tilted start object would otherwise tip the body.
        player->transform().setEulerAngles({0, spawn->transform().eulerAngles().y, 0});
    } else if (view) {
        player->transform().setPosition(view->transform().position() - Vec3(0, kEyeHeight, 0));
        player->transform().setEulerAngles({0, view->transform().eulerAngles().y, 0});
    }
    auto* body = player->addComponent<CharacterController>();
    // Half of the 1.8 height, which puts the bottom of the body at the object's own position, its
    // feet.
    body->center = {0, 0.9f, 0};
    body->radius = 0.3f;
    body->height = 1.8f;
    player->addComponent<FirstPersonWalker>();
    GameObject* eye = world.createObject("Eye", player);
    eye->transform().setLocalPosition({0, kEyeHeight, 0});
    eye->addComponent<Camera>()->priority = 1;
    return player;
}

void FirstPersonWalker::start() {
    yaw_ = transform().eulerAngles().y;
    mover_ = gameObject().getComponent<CharacterController>();
    for (GameObject* child : gameObject().children()) {
        if (Camera* c = child->getComponentInChildren<Camera>()) {
            camera_ = c;
            pitch_ = c->transform().localEulerAngles().x;
            break;
        }
    }
}

void FirstPersonWalker::update() {
    const TouchControls& input = TouchControls::instance();
    look(input.getAxis("Mouse X"), input.getAxis("Mouse Y"));
    walk(gameObject().world().time().deltaTime);
}

void FirstPersonWalker::face(float yaw, float pitch) {
    yaw_ = yaw;
    pitch_ = pitch;
    // No input, so this only clamps and applies: a pitch of 95 becomes 80 with the default
    // maxPitch.
    look(0, 0);
}

void FirstPersonWalker::look(float x, float y) {
    yaw_ += x * lookDegrees;
    // Positive y lowers the pitch: 2 units take off 3 degrees at the default lookDegrees.
    pitch_ = std::clamp(pitch_ - y * lookDegrees, -maxPitch, maxPitch);
    transform().setEulerAngles({0, yaw_, 0});
    if (Camera* c = camera_.tryGet()) c->transform().setLocalEulerAngles({pitch_, 0, 0});
}

void FirstPersonWalker::walk(float dt) {
    const TouchControls& input = TouchControls::instance();
    Vec3 move = transform().right() * input.getAxis("Horizontal") +
                transform().forward() * input.getAxis("Vertical");
    move.y = 0;
    const float length = glm::length(move);
    // Shorter input keeps its length, so a stick pushed halfway (0.5) walks at half speed.
    if (length > 1) move /= length;  // diagonals are no faster
    move *= (input.getKey("LeftShift") ? runSpeed : walkSpeed) * dt;

    CharacterController* mover = mover_.tryGet();
    // Without a mover or a physics world the object is shifted directly, with no gravity or jump.
    if (!mover || !PhysicsWorld::currentOrNull()) {
        if (length > 1e-4f) transform().translate(move);
        return;
    }
    // Touching ground restarts the speed at 0 or jumpSpeed, so falls don't add up. In the air
    // gravity wears it down: 4.5 becomes 3.519 after 0.1 s, and it stops at -50.
    if (mover->isGrounded())
        riseSpeed_ = input.getKeyDown("Space") ? jumpSpeed : 0;
    else
        riseSpeed_ = std::max(riseSpeed_ - kGravity * dt, -kFastestFall);
    // A little extra push down keeps the mover on the ground it walks on.
    mover->move(move + Vec3(0, (riseSpeed_ - (riseSpeed_ <= 0 ? 1.0f : 0.0f)) * dt, 0));
}

}  // namespace nd
