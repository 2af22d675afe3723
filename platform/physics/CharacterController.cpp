/*
 * Moves an upright capsule through the physics world in stages: lift, slide sideways, come down.
 * One Step carries the capsule's centre and the collision flags through the stages, and the
 * transform is written only once they are done. Whether the last move ended grounded decides if
 * this one may lift over steps and snap down, so each result depends on the move before it.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace nd {

ND_COMPONENT(CharacterController) {
    r.base<Collider>()
        .field("center", &CharacterController::center)
        .field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("stepOffset", &CharacterController::stepOffset)
        .field("skinWidth", &CharacterController::skinWidth)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .noticing(&Collider::fieldsEdited);
}

namespace {
// Shorter motions count as none, which also keeps sweep from dividing by a zero length.
constexpr float kTiny = 1e-5f;
constexpr int kSlides = 4;
}  // namespace

struct CharacterController::Step {
    PhysicsWorld& world;
    Vec3 pos;  // capsule centre
    int flags = kNone;
};

ShapeKey CharacterController::shapeKey() const {
    return {{center.x, center.y, center.z, radius, height}};
}

std::unique_ptr<ColliderShape> CharacterController::buildShape(const Vec3& scale, bool) const {
    return makeCapsuleShape(center, radius, height, scale);
}

// Compares the normal's upward part with the cosine of the limit: at 50 degrees that is about
// 0.643, so a unit normal with y = 0.7 passes and 0.6 fails. The clamp to 89 keeps the cosine
// above zero, so vertical walls and ceilings never pass.
bool CharacterController::walkable(const Vec3& normal) const {
    return normal.y >= std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 89.0f))) - kTiny;
}

// Moves the capsule along `delta` up to the first solid, keeping the skin gap. True on a hit.
bool CharacterController::sweep(Step& s, const Vec3& delta, Vec3* normal) {
    const float length = glm::length(delta);
    if (length < kTiny) return false;
    const Vec3 dir = delta / length;
    const float skin = std::max(skinWidth, 0.0f);
    // Casts farther than the motion by the skin, so a solid just past the end still keeps its gap.
    // With length 0.1, skin 0.02 and a hit at fraction 0.5, reach is 0.06 and the capsule moves
    // 0.04.
    const auto hit = s.world.sweepCharacter(*this, s.pos, s.pos + dir * (length + skin));
    if (!hit) {
        s.pos += delta;
        return false;
    }
    const float reach = hit->fraction * (length + skin);
    s.pos += dir * std::clamp(reach - skin, 0.0f, length);
    if (normal) *normal = hit->normal;
    if (hit->collider) s.world.noteCharacterTouch(*this, *hit->collider, hit->point, hit->normal);
    return true;
}

void CharacterController::slideSideways(Step& s, Vec3 remaining) {
    for (int i = 0; i < kSlides && glm::length(remaining) > kTiny; ++i) {
        const Vec3 before = s.pos;
        Vec3 n{0, 0, 0};
        if (!sweep(s, remaining, &n)) return;
        s.flags |= kSides;
        // Walls push straight back: a flattened normal never lifts or sinks the capsule.
        n.y = 0;
        if (glm::length(n) < kTiny) return;
        n = glm::normalize(n);
        // Takes off the distance covered, then the part that runs into the wall. With (0.3, 0,
        // 0.1) left and a normal of (-1, 0, 0), (0, 0, 0.1) goes into the next pass.
        remaining -= s.pos - before;
        remaining -= n * glm::dot(remaining, n);
        remaining.y = 0;
    }
}

// A short ray from the capsule's centre: standing over walkable ground within the step height,
// on the rim of a step, still counts as standing.
bool CharacterController::groundBelow(const Step& s) const {
    const Vec3 scale = glm::abs(transform().lossyScale());
    const float reach = std::fabs(height) * scale.y * 0.5f + std::max(stepOffset, 0.0f);
    const auto hit = s.world.raycastIgnoring(s.pos, -kUp, reach, s.world.proxyOf(*this), true);
    return hit && hit->collider != this && walkable(hit->normal);
}

// `down` is a real fall and happens even over empty space; `snap` only lengthens the search and is
// used up only when walkable ground is found, so stepping off a high ledge is not pulled down by
// it.
void CharacterController::comeDown(Step& s, float down, float snap) {
    const float total = down + snap;
    if (total < kTiny) return;
    const float skin = std::max(skinWidth, 0.0f);
    const auto hit = s.world.sweepCharacter(*this, s.pos, s.pos - kUp * (total + skin));
    if (!hit) {
        s.pos.y -= down;
        return;
    }
    const float travel = std::max(0.0f, hit->fraction * (total + skin) - skin);
    if (walkable(hit->normal)) {
        s.pos.y -= std::min(travel, total);
        s.flags |= kBelow;
        if (hit->collider) s.world.noteCharacterTouch(*this, *hit->collider, hit->point, hit->normal);
        return;
    }
    // A steep face or an edge: go no further than the real fall, then slide off it.
    const float fall = std::min(travel, down);
    s.pos.y -= fall;
    if (groundBelow(s)) {
        s.flags |= kBelow;
        return;
    }
    // With 0.1 of the fall left on a face of normal (0.8, 0.6, 0), the slide becomes (0.048,
    // -0.064, 0). The capsule stays ungrounded on this path.
    Vec3 rest{0, -(down - fall), 0};
    rest -= hit->normal * glm::dot(rest, hit->normal);
    sweep(s, rest, nullptr);
}

int CharacterController::move(const Vec3& displacement) {
    PhysicsWorld* world = physics();
    Transform& t = transform();
    if (!world) {
        t.translate(displacement);
        lastMotion_ = displacement;
        grounded_ = false;
        return flags_ = kNone;
    }
    world->prepare();
    world->clearCharacterTouches(*this);
    Step s{*world, t.transformPoint(center)};
    const Vec3 start = s.pos;
    const Vec3 sideways{displacement.x, 0, displacement.z};
    const float rise = std::max(displacement.y, 0.0f);
    const bool walking = grounded_ && glm::length(sideways) > kTiny;
    const float lift = walking ? std::max(stepOffset, 0.0f) : 0.0f;
    if (lift + rise > 0) {
        const float y = s.pos.y;
        const bool blocked = sweep(s, kUp * (lift + rise), nullptr);
        // A lift cut short by a low ceiling is no head bump unless the caller asked to rise.
        if (blocked && rise > 0 && s.pos.y - y < lift + rise) s.flags |= kAbove;
    }
    // Only the step lift is taken back afterwards, never the requested rise: with lift 0.35 and
    // rise 0.1 unblocked, the capsule comes down 0.35 and keeps 0.1.
    const float lifted = std::min(s.pos.y - start.y, lift);
    slideSideways(s, sideways);
    // No snap while rising, or a jump would be pulled straight back to the ground.
    const float snap = grounded_ && displacement.y <= 0 ? std::max(stepOffset, 0.0f) : 0.0f;
    comeDown(s, lifted + std::max(-displacement.y, 0.0f), snap);
    grounded_ = (s.flags & kBelow) != 0;
    flags_ = s.flags;
    lastMotion_ = s.pos - start;
    // Step tracks the capsule's centre, not the object's origin, so the difference is applied.
    t.setPosition(t.position() + lastMotion_);
    world->placeCharacter(*this);
    return flags_;
}

}  // namespace nd
