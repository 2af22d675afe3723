#pragma once
// Follows a path over a navigation mesh: a Detour path corridor walked corner to corner at the
// agent's speed, with acceleration, braking to the stopping point, and straight moves over
// off-mesh links. Speeds and distances are measured along the ground plane; a link is crossed
// in a straight line at the same speed.
#include <DetourPathCorridor.h>

#include "platform/core/Math.h"
#include "platform/navigation/NavMesh.h"

namespace nd {

struct AgentLimits {
    float speed = 3.5f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
};

class AgentMotion {
  public:
    AgentMotion();
    AgentMotion(const AgentMotion&) = delete;
    AgentMotion& operator=(const AgentMotion&) = delete;

    // Puts the agent on the mesh polygon nearest to `near`; false (and off the mesh) if none.
    bool place(const NavMesh& mesh, const Vec3& near);
    void takeOff();
    bool placed() const { return placed_; }

    // A new path from where the agent is; a partial path is followed to its end.
    NavPathStatus setDestination(const NavMesh& mesh, const Vec3& target);
    // The same destination again (the mesh or its links changed), for an agent on its way or
    // standing at the end of a partial path.
    void replan(const NavMesh& mesh);
    void resetPath();

    // One step of dt seconds. A stopped agent halts at once and keeps its path.
    void step(const NavMesh& mesh, float dt, const AgentLimits& limits, bool stopped);
    // Moves the agent over the surface by `delta` (pushed apart from another agent).
    void nudge(const NavMesh& mesh, const Vec3& delta);

    const Vec3& position() const { return position_; }
    const Vec3& velocity() const { return velocity_; }
    // The speed along the path takes the new velocity's length.
    void setVelocity(const Vec3& v);
    bool hasPath() const { return following_; }
    bool onLink() const { return onLink_; }
    NavPathStatus pathStatus() const { return status_; }
    const Vec3& destination() const { return destination_; }
    float remainingDistance(const NavMesh& mesh) const;

  private:
    struct Sight;
    Sight look(const NavMesh& mesh, float stoppingDistance);
    float advance(const NavMesh& mesh, float budget, float stoppingDistance);
    float walkToCorner(const NavMesh& mesh, const Sight& sight, float budget);
    float crossLink(float budget);
    void arriveIfDone(const NavMesh& mesh, float stoppingDistance);

    dtPathCorridor corridor_;
    Vec3 position_{0, 0, 0};
    Vec3 velocity_{0, 0, 0};
    Vec3 destination_{0, 0, 0};
    float speed_ = 0;
    bool placed_ = false;
    bool following_ = false;
    NavPathStatus status_ = NavPathStatus::Invalid;
    bool onLink_ = false;
    Vec3 linkEnd_{0, 0, 0};
};

}  // namespace nd
