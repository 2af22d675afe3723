/*
 * Drives the player from script lines: one command turns it and its camera onto an object, the
 * other walks it there through the input axes. Both first look up the target and the player and
 * refuse to run without them. The walk then repeats one cycle per frame: plan a fresh path from
 * where the player stands, test for arrival, steer, let the driver run a frame. The corners that
 * plan() stores are what remaining() and steer() read, so plan() has to come first. Both commands
 * share one set of hooks, through which a player with its own look state learns its new heading.
 */
#include "platform/automation/MovementCommands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/Collider.h"

namespace nd {

namespace {

// A corner nearer than this along the ground counts as passed.
constexpr float kCornerPassed = 0.15f;
// A walk may take 10 s plus a second per metre of its path.
constexpr float kWalkSlackSeconds = 10.0f;
constexpr float kSlowestPace = 1.0f;

constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";

// Height is ignored: from (0, 0, 0) to (3, 5, 4) is 5, and a point straight overhead is at
// distance 0.
float flatDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}

float flatLength(const std::vector<Vec3>& corners) {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += flatDistance(corners[i - 1], corners[i]);
    return total;
}

// Searches depth first without testing `o` itself: a match deep under the first child wins over a
// match that is the second child. Active flags are not looked at.
GameObject* taggedDescendant(const GameObject& o, const char* tag) {
    for (GameObject* child : o.children()) {
        if (child->compareTag(tag)) return child;
        if (GameObject* found = taggedDescendant(*child, tag)) return found;
    }
    return nullptr;
}

Vec3 aimPoint(const GameObject& o) {
    const std::optional<Bounds> b = colliderBounds(o);
    return b ? b->center() : o.transform().position();
}

// Where the object meets what it stands on: the bottom of its bounds below their centre.
Vec3 footPoint(const GameObject& o) {
    const std::optional<Bounds> b = colliderBounds(o);
    if (!b) return o.transform().position();
    const Vec3 c = b->center();
    return {c.x, b->min.y, c.z};
}

// Yaw (degrees about +Y) that faces from `from` toward `to`; `current` when straight above or
// below.
float yawToward(const Vec3& from, const Vec3& to, float current) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    if (dx * dx + dz * dz < 1e-10f) return current;
    // With x as the first argument, +Z gives 0 degrees and +X gives 90, the same sense as a
    // rotation about +Y.
    return glm::degrees(std::atan2(dx, dz));
}

float yawOf(const Transform& t) {
    const Vec3 f = t.forward();
    return f.x * f.x + f.z * f.z > 1e-10f ? glm::degrees(std::atan2(f.x, f.z)) : 0.0f;
}

Quat yawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

void turnTo(GameObject& player, float yawDegrees) {
    player.transform().setRotation(yawRotation(yawDegrees));
}

// The object a `COMMAND PATH` line names, and the player; or why the command cannot run.
struct Subject {
    GameObject* target = nullptr;
    GameObject* player = nullptr;
    // When set, either pointer may be null, so callers test this before they use them.
    std::optional<CommandResult> refused;
};

Subject subjectOf(const ScriptLine& l, Driver& d) {
    Subject s;
    if (l.words.size() != 2) {
        s.refused = CommandResult::malformed("usage: " + l.words[0] + " PATH");
        return s;
    }
    std::string error;
    s.target = d.resolve(l.words[1], error);
    s.player = findPlayer(d);
    if (!s.target)
        s.refused = CommandResult::failed(error);
    else if (!s.player)
        s.refused = CommandResult::failed("there is no player (no active object tagged Player)");
    return s;
}

CommandResult aim(const ScriptLine& l, Driver& d, const MovementHooks& hooks) {
    const Subject s = subjectOf(l, d);
    if (s.refused) return *s.refused;
    if (!aimAt(*s.player, *s.target, hooks))
        return CommandResult::failed(s.player->path() + " has no camera");
    return CommandResult::ok();
}

CommandResult walk(const ScriptLine& l, Driver& d, const MovementHooks& hooks) {
    const Subject s = subjectOf(l, d);
    if (s.refused) return *s.refused;
    if (!d.hooks().axis) return CommandResult::failed("there is no movement input");
    NavigationSystem* nav = NavigationSystem::current();
    if (!nav || !nav->mesh())
        return CommandResult::failed("cannot reach " + l.words[1] +
                                     ": there is no navigation mesh");
    const std::string& path = l.words[1];
    const CommandResult noPath = CommandResult::failed("cannot reach " + path + ": no path");
    const auto held = [&] { return hooks.held && hooks.held(); };
    if (held()) return CommandResult::failed("cannot walk to " + path + ": a panel holds the player");
    WalkToward walk(d, *s.player, *s.target, *nav, hooks);
    if (!walk.plan()) return noPath;
    // The budget comes from the first plan, and later plans do not extend it. A 7.3 m path gives
    // 17.3 s, rounded up to 18, so the message and the frame count use the same whole seconds.
    const float seconds = std::ceil(walkBudgetSeconds(walk.pathLength()));
    const int frames = Driver::secondsToFrames(seconds);
    CommandResult result = CommandResult::failed("did not reach " + path + " within " +
                                                 std::to_string(int(seconds)) + " s");
    for (int i = 0;; ++i) {
        // Has to come before plan(), which also returns false for a lost object and would turn
        // this into a "no path" message.
        if (walk.lost()) {
            result = CommandResult::failed((walk.playerAlive() ? path : std::string("the player")) +
                                           " went away during the walk");
            break;
        }
        if (!walk.plan()) {
            result = noPath;
            break;
        }
        if (walk.remaining() <= kArrivalDistance || held()) {
            result = CommandResult::ok();
            break;
        }
        if (i >= frames) break;
        walk.steer();
        d.frames(1);
    }
    // Each break out of the loop leads here, so the stick is centred whatever the result.
    walk.stop();
    return result;
}

}  // namespace

bool aimAt(GameObject& player, const GameObject& target, const MovementHooks& hooks) {
    GameObject* camera = findPlayerCamera(player);
    if (!camera) return false;
    const Vec3 centre = aimPoint(target);
    const float yaw = yawToward(camera->transform().position(), centre, yawOf(player.transform()));
    turnTo(player, yaw);
    // The eye may have swung with the turn; pitch from where it is now.
    const Vec3 eye = camera->transform().position();
    const Vec3 to = centre - eye;
    // Negating y makes looking down positive: a centre 1 m ahead of the eye and 1 m below it gives
    // 45.
    const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
    camera->transform().setRotation(yawRotation(yaw) * glm::angleAxis(glm::radians(pitch), kRight));
    if (hooks.look) hooks.look(player, yaw, pitch);
    return true;
}

WalkToward::WalkToward(Driver& d, GameObject& player, GameObject& target, NavigationSystem& nav,
                       const MovementHooks& hooks)
    : d_(d), player_(&player), target_(&target), nav_(nav), hooks_(hooks) {}

WalkToward::~WalkToward() = default;

bool WalkToward::playerAlive() const { return player_.alive(); }

bool WalkToward::lost() const { return !player_.alive() || !target_.alive(); }

bool WalkToward::plan() {
    Vec3 goal;
    NavPath route;
    // lost() is tested first because the calls after it use both handles, and findPath() needs the
    // goal that samplePosition() fills in. On failure the previous corners and length stay as they
    // were.
    if (lost() || !nav_.samplePosition(footPoint(*target_), kWalkTargetReach, goal) ||
        !nav_.findPath(player_->transform().position(), goal, route))
        return false;
    pathLength_ = route.length();
    corners_ = std::move(route.corners);
    return true;
}

float WalkToward::remaining() const { return flatLength(corners_); }

float WalkToward::distance() const {
    // 0 also stands for a lost object, so a caller that takes a small distance as arrival has to
    // test lost() too.
    if (lost()) return 0;
    return flatDistance(player_->transform().position(), footPoint(*target_));
}

// Faces the next corner and pushes the stick toward it, in the player's own frame, so a player
// that keeps its own heading still goes the right way.
void WalkToward::steer() {
    if (!player_.alive()) return;
    const Vec3 at = player_->transform().position();
    if (corners_.empty()) return stop();
    // Takes the first corner not yet passed, or the last one when all are. Corner 0 is skipped,
    // since the path starts where the player stood when it was planned.
    Vec3 next = corners_.back();
    for (std::size_t c = 1; c < corners_.size(); ++c)
        if (flatDistance(at, corners_[c]) > kCornerPassed) {
            next = corners_[c];
            break;
        }
    // The turn comes before the axes are read below, so a player that took the new heading gets
    // about h = 0, v = 1.
    face(yawToward(at, next, yawOf(player_->transform())));
    Vec3 way(next.x - at.x, 0, next.z - at.z);
    const float length = glm::length(way);
    if (length < 1e-6f) return hold(0, 0);
    way /= length;
    const Transform& t = player_->transform();
    Vec3 right = t.right(), forward = t.forward();
    right.y = forward.y = 0;
    float h = glm::dot(way, right), v = glm::dot(way, forward);
    // Scales the larger part to full deflection and keeps the direction: a way 30 degrees to the
    // right gives 0.5 and 0.87, which become 0.58 and 1.
    const float biggest = std::max(std::abs(h), std::abs(v));
    if (biggest > 1e-6f) h /= biggest, v /= biggest;
    hold(h, v);
}

void WalkToward::stop() { hold(0, 0); }

// Turns the player; one that keeps its own heading is told too, or it would walk this frame in
// the direction it faced before (the camera's pitch stays as it is).
void WalkToward::face(float yaw) {
    turnTo(*player_, yaw);
    if (!hooks_.look) return;
    const GameObject* camera = findPlayerCamera(*player_);
    hooks_.look(*player_, yaw, camera ? camera->transform().localEulerAngles().x : 0.0f);
}

void WalkToward::hold(float horizontal, float vertical) {
    d_.holdAxis(kHorizontal, horizontal, std::nullopt);
    d_.holdAxis(kVertical, vertical, std::nullopt);
}

std::optional<Bounds> colliderBounds(const GameObject& object) {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    for (const Collider* c : object.getComponents<Collider>())
        c->appendTriangles(object.transform(), vertices, indices);
    if (vertices.empty()) return std::nullopt;
    // Starts from a real vertex; starting from zero would stretch the box to the world origin, so
    // a wall from x = 5 to 6 would begin at 0.
    Bounds b{vertices.front(), vertices.front()};
    for (const Vec3& v : vertices) {
        b.min = glm::min(b.min, v);
        b.max = glm::max(b.max, v);
    }
    return b;
}

GameObject* findPlayer(const Driver& driver) {
    return driver.engine().world().findWithTag("Player");
}

GameObject* findPlayerCamera(const GameObject& player) {
    // A tagged object wins at any depth, even an inactive one. The fallback skips inactive objects
    // and does not consider a Camera on the player itself.
    if (GameObject* tagged = taggedDescendant(player, "MainCamera")) return tagged;
    for (GameObject* child : player.children())
        if (Camera* c = child->getComponentInChildren<Camera>()) return &c->gameObject();
    return nullptr;
}

float walkBudgetSeconds(float pathLength) {
    return kWalkSlackSeconds + std::max(0.0f, pathLength) / kSlowestPace;
}

void addMovementCommands(Driver& driver, MovementHooks hooks) {
    // The commands outlive this call and WalkToward keeps only a reference to the hooks, so both
    // lambdas share ownership of one copy.
    auto shared = std::make_shared<const MovementHooks>(std::move(hooks));
    driver.addCommand("aim", [shared](const ScriptLine& l, Driver& d) { return aim(l, d, *shared); });
    driver.addCommand("walk",
                      [shared](const ScriptLine& l, Driver& d) { return walk(l, d, *shared); });
}

}  // namespace nd
