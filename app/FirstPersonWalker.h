#pragma once
// A plain first-person walker for playing a scene on the desktop or a touch screen before the
// game's own player exists: "Horizontal" / "Vertical" move it along the ground, "Mouse X" turns
// it and "Mouse Y" tilts its camera (the first Camera among its children). LeftShift runs,
// Space jumps. With a CharacterController in a physics world it walks through that (walls
// stop it, gravity holds it to the floor, stairs carry it); without one it glides.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class Camera;
class CharacterController;
class GameObject;
class World;

class FirstPersonWalker : public Component {
public:
    float walkSpeed = 2.5f;    // metres per second
    float runSpeed = 5.0f;
    float lookDegrees = 1.5f;  // degrees per look unit
    float maxPitch = 80;
    float jumpSpeed = 4.5f;

    void start() override;
    void update() override;

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    // Turns the body to `yaw` and tilts the camera to `pitch` (degrees) at once.
    void face(float yaw, float pitch);

private:
    void look(float x, float y);
    void walk(float dt);

    Ref<Camera> camera_;
    Ref<CharacterController> mover_;
    float yaw_ = 0, pitch_ = 0;
    float riseSpeed_ = 0;  // upwards, metres per second
};

// A "Player" (tagged so) standing at the object named "PlayerStart" when the scene has one, else
// below the eye of the scene's camera:
// a walker, a person-sized CharacterController and an eye camera 1.6 m up that outranks a
// scene's own overview camera.
GameObject* addWalker(World& world);

}  // namespace nd
