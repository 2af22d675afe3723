#pragma once
// A character that walks the navigation mesh. While enabled it stands on the mesh (placed at the
// nearest point to its object when it is enabled or the mesh is built) and its object follows
// it: position written in the engine's late update, rotation turned toward the direction of
// movement at angularSpeed. Moving the object from outside moves the agent with it.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavMesh.h"

namespace nd {

class AgentMotion;
class NavigationSystem;

class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;           // metres per second along the ground
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // metres per second squared, speeding up and braking
    float stoppingDistance = 0.0f;
    float radius = 0.4f;  // keeps agents apart
    float height = 1.8f;

    NavMeshAgent();
    ~NavMeshAgent() override;

    void onEnable() override;
    void onDisable() override;

    // Plans a path from where the agent is. False when the destination is unreachable (the
    // agent still walks to the nearest reachable point) or not near the mesh (the old path
    // stays), and when the agent is not on a mesh.
    bool setDestination(const Vec3& target);
    Vec3 destination() const;
    void resetPath();

    // A stopped agent halts at once and keeps its path; clearing the flag resumes it.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped) { stopped_ = stopped; }

    Vec3 velocity() const;
    // The agent goes on along its path at the new velocity's speed.
    void setVelocity(const Vec3& v);
    // Along the ground, from the agent to the end of its path; 0 without a path.
    float remainingDistance() const;
    bool hasPath() const;
    // Paths are planned at once.
    bool pathPending() const { return false; }
    NavPathStatus pathStatus() const;
    bool isOnNavMesh() const;
    bool isOnOffMeshLink() const;
    // Moves the agent (and its object) to the mesh point nearest to `position`, keeping its
    // destination. False, and the agent left where it was, when no mesh is near.
    bool warp(const Vec3& position);

    // The navigation system's side of the agent.
    void attachTo(NavigationSystem* system);
    NavigationSystem* system() const { return system_; }
    void placeOnMesh();
    void takeOffMesh();
    void replan();
    void step(float dt);
    void followPose(float dt);
    AgentMotion& motion() const { return *motion_; }

  private:
    const NavMesh* mesh() const;
    void writePosition();
    void turnToward(const Vec3& velocity, float dt);
    void adoptOutsideMove();

    std::unique_ptr<AgentMotion> motion_;
    NavigationSystem* system_ = nullptr;
    bool stopped_ = false;
    Vec3 written_{0, 0, 0};  // the object's position as last written, to notice outside moves
};

}  // namespace nd
