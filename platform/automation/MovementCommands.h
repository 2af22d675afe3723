#pragma once
// Commands that move the player as a person at the controls would.
//
// aim PATH   turns the player (yaw) and its camera (pitch) to look at the centre of the object:
//            the centre of its colliders' bounds, or its position when it has none.
// walk PATH  steers the player to the object through the "Horizontal" and "Vertical" axes
//            only, along a navigation path to the mesh point nearest the object, re-aiming the
//            player's yaw every frame. Done within kArrivalDistance of that point along the
//            ground; fails when there is no path or the walk takes longer than its budget.
//
// The player is the active object tagged "Player"; its camera is the descendant tagged
// "MainCamera", else the first Camera among its children.
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace nd {

class Driver;
class GameObject;
class NavigationSystem;

// How close along the ground counts as arrived (metres).
inline constexpr float kArrivalDistance = 0.6f;
// How far from the object the navigation mesh may lie for the object to be reachable.
inline constexpr float kWalkTargetReach = 3.0f;

// A player that keeps its own look state (a pitch it writes to its camera every frame, say)
// takes the direction `aim` set from `look`; without it only the transforms are turned, and
// such a player would turn back at its next frame. Yaw is about +Y, pitch about the camera's x
// axis (positive looks down), in degrees.
struct MovementHooks {
    std::function<void(GameObject& player, float yawDegrees, float pitchDegrees)> look;
    // Whether the game holds the player now (a panel waits for an answer). A walk the game
    // stops that way ends there, as a player stops to read; one begun while held fails.
    std::function<bool()> held;
};

void addMovementCommands(Driver& driver, MovementHooks hooks = {});

// The world-space bounds of the object's own colliders, if it has any.
struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    Vec3 center() const { return (min + max) * 0.5f; }
};
std::optional<Bounds> colliderBounds(const GameObject& object);

GameObject* findPlayer(const Driver& driver);
GameObject* findPlayerCamera(const GameObject& player);

// The seconds a walk along a path of this length may take.
float walkBudgetSeconds(float pathLength);

// Turns the player and its camera to look at the centre of `target` (as `aim` does); false
// when the player has no camera.
bool aimAt(GameObject& player, const GameObject& target, const MovementHooks& hooks);

// A walk toward an object, one frame at a time, as `walk` makes it: plan() from where the player
// stands now, steer() writes the stick and the heading for the next frame, stop() lets the
// stick go. The soak's random player walks to things with it too.
class WalkToward {
public:
    WalkToward(Driver& d, GameObject& player, GameObject& target, NavigationSystem& nav,
               const MovementHooks& hooks);
    ~WalkToward();
    WalkToward(const WalkToward&) = delete;
    WalkToward& operator=(const WalkToward&) = delete;

    // A complete path to the mesh point nearest the bottom of the object; false when there is
    // none, or the player or the object went away.
    bool plan();
    // The last plan's length along the ground, and as the navigation mesh measures it.
    float remaining() const;
    float pathLength() const { return pathLength_; }
    // From the player's feet to the bottom of the object, along the ground.
    float distance() const;
    bool lost() const;
    bool playerAlive() const;
    void steer();
    void stop();

private:
    void face(float yaw);
    void hold(float horizontal, float vertical);

    Driver& d_;
    Ref<GameObject> player_;
    Ref<GameObject> target_;
    NavigationSystem& nav_;
    const MovementHooks& hooks_;
    std::vector<Vec3> corners_;
    float pathLength_ = 0;
};

}  // namespace nd
