/*
 * Each step chooses a speed, spends speed times dt as a distance budget along the corridor's
 * corners, checks for arrival and derives the velocity from the movement that resulted. place()
 * has to succeed before a destination or a step has an effect. On the ground position_ mirrors the
 * corridor's position; during a link the corridor already waits at the far end while crossLink()
 * moves position_ towards it. following_ tells step() whether to walk, and status_ outlives
 * arrival so that replan() and remainingDistance() can still use it.
 */
#include "platform/navigation/AgentMotion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace nd {

namespace {

constexpr int kMaxCorners = 8;
constexpr float kUnbounded = FLT_MAX;
constexpr float kTiny = 1e-5f;

// Detour takes points as float arrays; this relies on x, y and z lying next to each other in Vec3.
const float* raw(const Vec3& v) {
    return &v.x;
}
float* raw(Vec3& v) {
    return &v.x;
}
Vec3 vec(const float* p) {
    return {p[0], p[1], p[2]};
}

float flatDistance(const Vec3& a, const Vec3& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Clamped at the target from either side: from 3.0 towards 3.5 with a maxDelta of 0.8 gives 3.5,
// not 3.8.
float approach(float value, float target, float maxDelta) {
    if (value < target) return std::min(value + maxDelta, target);
    return std::max(value - maxDelta, target);
}

}  // namespace

// The next corners of the corridor, and how far the stopping point is when the end is among
// them (kUnbounded when it is not, or when a link comes first).
struct AgentMotion::Sight {
    // The arrays start uninitialised; entries below count are the valid ones.
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int count = 0;
    float toStop = kUnbounded;

    Vec3 corner(int i) const { return vec(&verts[i * 3]); }
    bool link(int i) const { return (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0; }
    bool end(int i) const { return (flags[i] & DT_STRAIGHTPATH_END) != 0; }
};

AgentMotion::AgentMotion() {
    corridor_.init(NavMesh::kMaxPathPolys + 1);
}

bool AgentMotion::place(const NavMesh& mesh, const Vec3& near) {
    // Clearing first means a failed placement leaves the agent off the mesh, not at its old place.
    takeOff();
    Vec3 onMesh;
    const dtPolyRef ref = mesh.nearestPoly(near, onMesh);
    if (!ref) return false;
    corridor_.reset(ref, raw(onMesh));
    position_ = onMesh;
    placed_ = true;
    return true;
}

void AgentMotion::takeOff() {
    placed_ = false;
    following_ = false;
    onLink_ = false;
    speed_ = 0;
    velocity_ = Vec3(0);
    status_ = NavPathStatus::Invalid;
}

NavPathStatus AgentMotion::setDestination(const NavMesh& mesh, const Vec3& target) {
    if (!placed_) return NavPathStatus::Invalid;
    std::vector<dtPolyRef> polys;
    Vec3 end;
    // During a link the corridor already starts on the far side.
    const NavPathStatus s =
        mesh.findPolyPath(corridor_.getFirstPoly(), vec(corridor_.getPos()), target, polys, end);
    if (s == NavPathStatus::Invalid) return s;  // the old path stays
    // Keeps the requested point, while the corridor's target is where the path really ends. After
    // a partial path the two differ, and replan() needs the request.
    destination_ = target;
    corridor_.setCorridor(raw(end), polys.data(), int(polys.size()));
    following_ = true;
    status_ = s;
    return s;
}

// An agent at the end of a partial path has not arrived: a change may open the way.
void AgentMotion::replan(const NavMesh& mesh) {
    if (!placed_ || !(following_ || status_ == NavPathStatus::Partial)) return;
    if (setDestination(mesh, destination_) == NavPathStatus::Invalid) resetPath();
}

void AgentMotion::resetPath() {
    following_ = false;
    status_ = NavPathStatus::Invalid;
    speed_ = 0;
    velocity_ = Vec3(0);
    // On a link the corridor's first polygon is on the far side and does not contain position_, so
    // the corridor is left alone.
    if (placed_ && !onLink_) corridor_.reset(corridor_.getFirstPoly(), raw(position_));
}

void AgentMotion::setVelocity(const Vec3& v) {
    velocity_ = v;
    speed_ = std::sqrt(v.x * v.x + v.z * v.z);
}

void AgentMotion::step(const NavMesh& mesh, float dt, const AgentLimits& limits, bool stopped) {
    // Written as a negation so that NaN is rejected too; a zero dt would also divide by zero
    // below.
    if (!placed_ || !(dt > 0)) return;
    if (stopped || !following_) {
        speed_ = 0;
        velocity_ = Vec3(0);
        return;
    }
    const Vec3 before = position_;
    const float maxSpeed = std::max(0.0f, limits.speed);
    const float accel = std::max(0.0f, limits.acceleration);
    const float stop = std::max(0.0f, limits.stoppingDistance);
    float target = maxSpeed;
    // No braking on a link: the corners are measured from the far side, not from the agent.
    if (!onLink_) {
        const float ahead = look(mesh, stop).toStop;
        // Braking at a constant rate from speed v takes v * v / (2 * accel). With accel 8 and 0.25
        // ahead, the highest speed that can still stop is sqrt(4) = 2.
        if (ahead < kUnbounded) target = std::min(target, std::sqrt(2 * accel * ahead));
    }
    // The outer min applies a lowered speed limit at once: at speed 5 with a limit of 3.5 and a
    // change of 0.8, approach gives 4.2 and the result is 3.5.
    speed_ = std::min(approach(speed_, target, accel * dt), maxSpeed);
    advance(mesh, speed_ * dt, stop);
    arriveIfDone(mesh, stop);
    // Uses the movement made, so it includes height changes and is shorter when the mesh edge held
    // the agent back.
    velocity_ = (position_ - before) / dt;
}

AgentMotion::Sight AgentMotion::look(const NavMesh& mesh, float stoppingDistance) {
    Sight s;
    s.count = corridor_.findCorners(s.verts, s.flags, s.polys, kMaxCorners, &mesh.query(),
                                    &mesh.filter());
    float along = 0;
    Vec3 from = position_;
    for (int i = 0; i < s.count; ++i) {
        along += flatDistance(from, s.corner(i));
        from = s.corner(i);
        if (s.link(i)) break;
        if (s.end(i)) {
            // With corners 3 and then 2 apart and a stopping distance of 1, toStop is 4. Already
            // inside the stopping distance it is 0, not negative.
            s.toStop = std::max(0.0f, along - stoppingDistance);
            break;
        }
    }
    return s;
}

float AgentMotion::advance(const NavMesh& mesh, float budget, float stoppingDistance) {
    // A few corners (or a link) per step at most; the bound only guards against a stuck corner.
    for (int i = 0; i < 16 && budget > kTiny; ++i) {
        if (onLink_) {
            budget = crossLink(budget);
            continue;
        }
        const Sight sight = look(mesh, stoppingDistance);
        if (sight.count == 0) break;
        // Stops the walk at the stopping point even when speed * dt would carry past it. An
        // unbounded toStop leaves the budget unchanged.
        budget = std::min(budget, sight.toStop);
        if (budget <= kTiny) break;
        budget = walkToCorner(mesh, sight, budget);
    }
    return budget;
}

float AgentMotion::walkToCorner(const NavMesh& mesh, const Sight& sight, float budget) {
    const Vec3 corner = sight.corner(0);
    const float d = flatDistance(position_, corner);
    if (budget < d) {
        // budget is positive and less than d here, so d is not zero and the fraction stays below
        // 1.
        const Vec3 target = position_ + (corner - position_) * (budget / d);
        corridor_.movePosition(raw(target), &mesh.query(), &mesh.filter());
        // Read back because the corridor keeps the move on the mesh surface and may end somewhere
        // other than the target.
        position_ = vec(corridor_.getPos());
        return 0;
    }
    corridor_.movePosition(raw(corner), &mesh.query(), &mesh.filter());
    position_ = vec(corridor_.getPos());
    budget -= d;
    if (sight.link(0)) {
        dtPolyRef refs[2];
        Vec3 start, end;
        // Success moves the corridor past the link, so from here until crossLink() finishes its
        // position is ahead of position_.
        if (corridor_.moveOverOffmeshConnection(sight.polys[0], refs, raw(start), raw(end),
                                                &mesh.query())) {
            onLink_ = true;
            linkEnd_ = end;
        } else {
            replan(mesh);
            return 0;
        }
    }
    return budget;
}

float AgentMotion::crossLink(float budget) {
    // Measured with height, unlike walking, so a steep link takes time for its full length.
    const float d = glm::distance(position_, linkEnd_);
    if (budget < d) {
        position_ += (linkEnd_ - position_) * (budget / d);
        return 0;
    }
    position_ = linkEnd_;
    onLink_ = false;
    // The rest is spent on the far side in the same step: a budget of 0.5 with 0.2 of link left
    // returns 0.3.
    return budget - d;
}

void AgentMotion::arriveIfDone(const NavMesh& mesh, float stoppingDistance) {
    if (onLink_ || !following_) return;
    const Sight sight = look(mesh, stoppingDistance);
    // A link or an end beyond the corners found leaves toStop unbounded, so the agent keeps
    // following.
    if (sight.count > 0 && sight.toStop > kTiny) return;
    // The corners leave out an end closer than a centimetre: step onto it.
    if (sight.count == 0) {
        corridor_.movePosition(corridor_.getTarget(), &mesh.query(), &mesh.filter());
        position_ = vec(corridor_.getPos());
    }
    following_ = false;
    speed_ = 0;
}

void AgentMotion::nudge(const NavMesh& mesh, const Vec3& delta) {
    // On a link the push would move the corridor at the far end and pull position_ there with it.
    if (!placed_ || onLink_) return;
    const Vec3 target = position_ + delta;
    corridor_.movePosition(raw(target), &mesh.query(), &mesh.filter());
    position_ = vec(corridor_.getPos());
}

float AgentMotion::remainingDistance(const NavMesh& mesh) const {
    if (!placed_ || status_ == NavPathStatus::Invalid) return 0;
    // The corridor part starts at the link's far end, so the rest of the link is added separately.
    float total = onLink_ ? glm::distance(position_, linkEnd_) : 0;
    std::vector<Vec3> corners;
    mesh.straightPath(vec(corridor_.getPos()), vec(corridor_.getTarget()), corridor_.getPath(),
                      corridor_.getPathCount(), corners);
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += flatDistance(corners[i - 1], corners[i]);
    return total;
}

}  // namespace nd
