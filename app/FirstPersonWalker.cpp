#include "app/FirstPersonWalker.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/input/TouchControls.h"

namespace nd {

ND_COMPONENT(FirstPersonWalker) {
    r.field("walkSpeed", &FirstPersonWalker::walkSpeed)
        .field("runSpeed", &FirstPersonWalker::runSpeed)
        .field("lookDegrees", &FirstPersonWalker::lookDegrees)
        .field("maxPitch", &FirstPersonWalker::maxPitch);
}

GameObject* addWalker(World& world) {
    GameObject* player = world.createObject("Player");
    player->setTag("Player");
    if (const GameObject* spawn = world.find("PlayerStart")) {
        player->transform().setPosition(spawn->transform().position());
        player->transform().setEulerAngles({0, spawn->transform().eulerAngles().y, 0});
    }
    player->addComponent<FirstPersonWalker>();
    GameObject* eye = world.createObject("Eye", player);
    eye->transform().setLocalPosition({0, 1.6f, 0});
    eye->addComponent<Camera>()->priority = 1;
    return player;
}

void FirstPersonWalker::start() {
    yaw_ = transform().eulerAngles().y;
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

void FirstPersonWalker::look(float x, float y) {
    yaw_ += x * lookDegrees;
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
    if (length < 1e-4f) return;
    if (length > 1) move /= length;  // diagonals are no faster
    const float speed = input.getKey("LeftShift") ? runSpeed : walkSpeed;
    transform().translate(move * (speed * dt));
}

}  // namespace nd
