/*
 * Ties a game object to an AgentMotion that does the walking: the component supplies limits and
 * mesh, forwards queries, and copies the resulting position back to the transform. Its
 * NavigationSystem calls step, pushes overlapping agents apart, then calls followPose, so the
 * transform is written after both kinds of movement. written_ keeps the position as last written,
 * and the next step compares the transform with it to notice moves made by other code.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/navigation/AgentMotion.h"
#include "platform/navigation/NavigationSystem.h"

namespace nd {

ND_COMPONENT(NavMeshAgent) {
    r.field("speed", &NavMeshAgent::speed)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .op("ResetPath", &NavMeshAgent::resetPath);
}

namespace {
// An outside move this short slides the agent over the surface; a longer one is a teleport.
constexpr float kSlideLimit = 1.0f;
}  // namespace

NavMeshAgent::NavMeshAgent() : motion_(std::make_unique<AgentMotion>()) {}

NavMeshAgent::~NavMeshAgent() {
    // The system lists its agents by pointer, so the agent must leave that list before it dies.
    if (system_) system_->detach(*this);
}

void NavMeshAgent::onEnable() {
    if (NavigationSystem* nav = NavigationSystem::current()) nav->attach(*this);
}

void NavMeshAgent::onDisable() {
    if (system_) system_->detach(*this);
}

void NavMeshAgent::attachTo(NavigationSystem* system) {
    system_ = system;
    if (!system) motion_->takeOff();
}

const NavMesh* NavMeshAgent::mesh() const {
    return system_ ? system_->mesh() : nullptr;
}

void NavMeshAgent::placeOnMesh() {
    const NavMesh* m = mesh();
    if (!m) {
        motion_->takeOff();
        return;
    }
    if (!warp(transform().position())) {
        motion_->takeOff();
        Log::get().error("navigation: " + gameObject().path() + " is not near the navigation mesh");
    }
}

void NavMeshAgent::takeOffMesh() {
    motion_->takeOff();
}

bool NavMeshAgent::warp(const Vec3& position) {
    const NavMesh* m = mesh();
    Vec3 onMesh;
    if (!m || !m->nearestPoly(position, onMesh)) return false;
    // Path state is read before place so that the replan below does not depend on what placing
    // does to it.
    const bool hadPath = motion_->hasPath();
    const Vec3 dest = motion_->destination();
    motion_->place(*m, position);
    writePosition();
    if (hadPath) motion_->setDestination(*m, dest);
    return true;
}

bool NavMeshAgent::setDestination(const Vec3& target) {
    const NavMesh* m = mesh();
    if (!m || !motion_->placed()) return false;
    // Link and door states are refreshed first, so the plan does not run through a door shut since
    // the last update.
    system_->syncLinks();
    return motion_->setDestination(*m, target) == NavPathStatus::Complete;
}

Vec3 NavMeshAgent::destination() const {
    return motion_->destination();
}
void NavMeshAgent::resetPath() {
    motion_->resetPath();
}
Vec3 NavMeshAgent::velocity() const {
    return motion_->velocity();
}
void NavMeshAgent::setVelocity(const Vec3& v) {
    motion_->setVelocity(v);
}
bool NavMeshAgent::hasPath() const {
    return motion_->hasPath();
}
NavPathStatus NavMeshAgent::pathStatus() const {
    return motion_->pathStatus();
}
bool NavMeshAgent::isOnNavMesh() const {
    return motion_->placed();
}
bool NavMeshAgent::isOnOffMeshLink() const {
    return motion_->onLink();
}

float NavMeshAgent::remainingDistance() const {
    const NavMesh* m = mesh();
    return m ? motion_->remainingDistance(*m) : 0.0f;
}

void NavMeshAgent::replan() {
    if (const NavMesh* m = mesh()) motion_->replan(*m);
}

void NavMeshAgent::step(float dt) {
    const NavMesh* m = mesh();
    if (!m || !motion_->placed()) return;
    // Must come before the motion steps, or followPose would overwrite the outside move.
    adoptOutsideMove();
    motion_->step(*m, dt, AgentLimits{speed, acceleration, stoppingDistance}, stopped_);
}

void NavMeshAgent::adoptOutsideMove() {
    const Vec3 now = transform().position();
    const Vec3 moved = now - written_;
    // The length is squared, so differences up to one millimetre are ignored.
    if (glm::dot(moved, moved) <= 1e-6f) return;
    const float flat = std::sqrt(moved.x * moved.x + moved.z * moved.z);
    // A move of (0.6, 0.1, 0.6) is about 0.85 m flat and slides; (0.8, 0, 0.8) is about 1.13 m and
    // warps. If the warp finds no mesh, the motion stays put and followPose puts the object back.
    if (flat <= kSlideLimit && std::abs(moved.y) <= height)
        motion_->nudge(*mesh(), moved);
    else
        warp(now);
}

void NavMeshAgent::followPose(float dt) {
    if (!motion_->placed()) return;
    writePosition();
    turnToward(motion_->velocity(), dt);
}

void NavMeshAgent::writePosition() {
    transform().setPosition(motion_->position());
    // Read back instead of copied from the motion, so the later comparison uses what the transform
    // itself reports.
    written_ = transform().position();
}

void NavMeshAgent::turnToward(const Vec3& v, float dt) {
    // Below one millimetre per second the direction means little, so the heading is kept.
    if (v.x * v.x + v.z * v.z < 1e-6f) return;
    const float target = std::atan2(v.x, v.z);
    const Vec3 f = transform().forward();
    const float yaw = f.x * f.x + f.z * f.z > 1e-8f ? std::atan2(f.x, f.z) : target;
    // Wraps the turn to the shorter way round: from 170 to -170 degrees the raw -340 becomes 20.
    // At 120 degrees per second and a dt of 0.1 s, 12 of those are turned now.
    float delta = std::remainder(target - yaw, 2.0f * glm::pi<float>());
    const float maxTurn = glm::radians(std::max(0.0f, angularSpeed)) * dt;
    delta = std::clamp(delta, -maxTurn, maxTurn);
    transform().setRotation(glm::angleAxis(yaw + delta, kUp));
}

}  // namespace nd
