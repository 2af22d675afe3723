#pragma once
// A plain first-person walker for playing a scene on the desktop or a touch screen before the
// game's own player exists: "Horizontal" / "Vertical" move it along the ground, "Mouse X" turns
// it and "Mouse Y" tilts its camera (the first Camera among its children). LeftShift runs.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class Camera;
class GameObject;
class World;

class FirstPersonWalker : public Component {
public:
    float walkSpeed = 2.5f;    // metres per second
    float runSpeed = 5.0f;
    float lookDegrees = 1.5f;  // degrees per look unit
    float maxPitch = 80;

    void start() override;
    void update() override;

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

private:
    void look(float x, float y);
    void walk(float dt);

    Ref<Camera> camera_;
    float yaw_ = 0, pitch_ = 0;
};

// A "Player" (tagged so) with a walker and an eye camera 1.6 m up, at the object named
// "PlayerStart" when the scene has one. The eye camera outranks a scene's own overview camera.
GameObject* addWalker(World& world);

}  // namespace nd
