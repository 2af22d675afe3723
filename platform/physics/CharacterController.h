#pragma once
// The capsule mover of the player (and anything walking like it). move() sweeps the upright
// capsule through the static and kinematic solids: it lifts by stepOffset, slides sideways along
// walls (up to four times), then comes back down, snapping onto the ground below it by up to
// stepOffset while it was grounded, so stairs are climbed and descended with ground contact on
// every step. Dynamic bodies are not swept against: the mover's kinematic proxy pushes them.
//
// The proxy carries the mover in the physics world, so triggers see it and it gets contact
// events; the solids it runs into during a move report a collision enter at the next step.
// The capsule spans `height` around `center` (object space), radius `radius`.
#include "platform/physics/Collider.h"

namespace nd {

class CharacterController : public Collider {
public:
    enum CollisionFlags : int { kNone = 0, kSides = 1, kAbove = 2, kBelow = 4 };

    Vec3 center{0, 0, 0};
    float radius = 0.4f;
    float height = 1.8f;
    float stepOffset = 0.35f;
    float skinWidth = 0.02f;   // gap kept between the capsule and what it touches
    float slopeLimit = 50.0f;  // steepest walkable ground, in degrees

    // Moves by `displacement` (gravity is the caller's part) and returns CollisionFlags.
    int move(const Vec3& displacement);
    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }
    // What the last move did.
    Vec3 lastMotion() const { return lastMotion_; }

    void appendTriangles(const Transform&, std::vector<Vec3>&, std::vector<int>&) const override {}

protected:
    ShapeKey shapeKey() const override;
    std::unique_ptr<ColliderShape> buildShape(const Vec3& scale, bool forBody) const override;
    bool isCharacter() const override { return true; }

private:
    struct Step;
    bool sweep(Step& s, const Vec3& delta, Vec3* normal);
    void slideSideways(Step& s, Vec3 remaining);
    void comeDown(Step& s, float down, float snap);
    bool groundBelow(const Step& s) const;
    bool walkable(const Vec3& normal) const;

    bool grounded_ = false;
    int flags_ = kNone;
    Vec3 lastMotion_{0, 0, 0};
};

}  // namespace nd
