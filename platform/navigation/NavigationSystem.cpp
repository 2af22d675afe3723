/*
 * Owns the navigation mesh and drives the agents on it. A rebuild gathers static triangles, links
 * and obstacle boxes into a builder, then install swaps in the mesh, applies link and obstacle
 * states and places the agents. links_ and obstacles_ run parallel to the builder's link and block
 * indices, which lets syncLinks pass component states to the mesh by index. Each late update
 * syncs, steps the agents, separates them and only then writes their poses.
 */
#include "platform/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/navigation/AgentMotion.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/OffMeshLink.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/Rigidbody.h"

namespace nd {

namespace {

// The constructor saves the former value in previous_ and the destructor puts it back, so a system
// created later stands in for the earlier one while it lives.
NavigationSystem* gCurrent = nullptr;

NavArea areaOf(NavSurfaceKind kind) {
    return kind == NavSurfaceKind::Obstacle ? NavArea::Obstacle : NavArea::Walkable;
}

// Colliders carried by a rigid body (on the object or a parent) move; only static ones belong
// in the mesh. Asked of the hierarchy, not of the physics world, which may not have registered
// the colliders yet when the mesh is built.
bool carriedByBody(const GameObject& o) {
    return o.getComponentInParent<Rigidbody>() != nullptr;
}

// Walks the hierarchy depth first and feeds the builder. The two vectors are members so that their
// memory is reused from object to object.
struct SurfaceGatherer {
    NavMeshBuilder& builder;
    std::vector<Vec3> vertices;
    std::vector<int> indices;

    void walk(const GameObject& o, const NavMeshSurface* inherited) {
        // An obstacle's box stands for its object and everything below it.
        if (!o.activeInHierarchy() || o.getComponent<NavMeshObstacle>()) return;
        const NavMeshSurface* own = o.getComponent<NavMeshSurface>();
        // A disabled surface counts as absent, so the one inherited from above stays in force. An
        // enabled one takes over for its object and everything below.
        const NavMeshSurface* surface = own && own->enabled() ? own : inherited;
        if (surface && !carriedByBody(o)) {
            vertices.clear();
            indices.clear();
            collectStaticTriangles(o, vertices, indices);
            builder.addTriangles(vertices, indices, areaOf(surface->kind));
        }
        for (const GameObject* child : o.children()) walk(*child, surface);
    }
};

}  // namespace

NavigationSystem::NavigationSystem(const NavMeshSettings& settings)
    : settings_(settings), previous_(gCurrent) {
    gCurrent = this;
    // Agents enabled before this system existed may have found none to join in onEnable, so they
    // are picked up here.
    if (Engine* engine = Engine::currentOrNull())
        for (NavMeshAgent* a : engine->world().findObjectsOfType<NavMeshAgent>())
            if (a->isActiveAndEnabled()) attach(*a);
}

NavigationSystem::~NavigationSystem() {
    // Calls attachTo directly because detach would erase from the list this loop is walking.
    for (NavMeshAgent* a : agents_) a->attachTo(nullptr);
    if (gCurrent == this) gCurrent = previous_;
}

NavigationSystem* NavigationSystem::current() {
    return gCurrent;
}

void NavigationSystem::attach(NavMeshAgent& agent) {
    if (agent.system() == this) return;
    // Leaving the old system must come first: its detach clears the agent's pointer, which
    // attachTo sets afterwards.
    if (agent.system()) agent.system()->detach(agent);
    agents_.push_back(&agent);
    agent.attachTo(this);
    // Without a mesh, placing waits for install.
    if (mesh_) agent.placeOnMesh();
}

void NavigationSystem::detach(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
    // The pointer is cleared only if it still names this system, so an agent that belongs to
    // another one keeps it.
    if (agent.system() == this) agent.attachTo(nullptr);
}

void NavigationSystem::sceneUnloading() {
    // Agents come off before the mesh is freed. They stay attached, and the next install places
    // them again.
    for (NavMeshAgent* a : agents_) a->takeOffMesh();
    mesh_.reset();
    links_.clear();
    obstacles_.clear();
}

void NavigationSystem::sceneLoaded() {
    rebuild();
}

bool NavigationSystem::rebuild() {
    return rebuild(NavMeshBuilder(settings_));
}

bool NavigationSystem::rebuild(const NavMeshBuilder& extra) {
    NavMeshBuilder builder(settings_);
    builder.append(extra);
    // Slots for the extra links come first because append has put those links first. With 2 of
    // them, the first scene link gets index 2 in both the builder and this list.
    std::vector<LinkHolder> holders(extra.linkCount());
    // Blocks of the prepared triangles have no component; they stay open.
    std::vector<Ref<NavMeshObstacle>> obstacles(extra.blockCount());
    if (Engine* engine = Engine::currentOrNull()) {
        gather(engine->world(), builder);
        for (OffMeshLink* link : engine->world().findObjectsOfType<OffMeshLink>(true)) {
            builder.addLink(
                {link->worldStart(), link->worldEnd(), link->radius, link->bidirectional});
            holders.push_back({Ref<OffMeshLink>(link), true});
        }
        for (NavMeshObstacle* o : engine->world().findObjectsOfType<NavMeshObstacle>(true)) {
            // Skips before either list grows, so that block indices and obstacles_ stay in step.
            if (!o->gameObject().inScene()) continue;
            builder.addBlock({o->worldCenter(), o->worldHalfExtents(), o->worldYawDegrees()});
            obstacles.emplace_back(o);
        }
    }
    // Runs even when the build gives null: the old mesh is then dropped and placeOnMesh takes the
    // agents off.
    install(builder.build(), std::move(holders), std::move(obstacles));
    return mesh_ != nullptr;
}

void NavigationSystem::gather(World& world, NavMeshBuilder& builder) {
    SurfaceGatherer gatherer{builder, {}, {}};
    for (const GameObject* root : world.roots())
        if (root->inScene()) gatherer.walk(*root, nullptr);
}

void NavigationSystem::install(std::unique_ptr<NavMesh> mesh, std::vector<LinkHolder> holders,
                               std::vector<Ref<NavMeshObstacle>> obstacles) {
    mesh_ = std::move(mesh);
    links_ = std::move(holders);
    obstacles_ = std::move(obstacles);
    if (mesh_) {
        for (std::size_t i = 0; i < links_.size(); ++i)
            if (links_[i].held) {
                const OffMeshLink* l = links_[i].link.tryGet();
                // A link whose component is gone is closed, whereas a block whose obstacle is gone
                // is opened below. Links without a holder are left as built.
                mesh_->setLinkEnabled(i, l && l->isActiveAndEnabled());
            }
        for (std::size_t i = 0; i < obstacles_.size(); ++i) {
            const NavMeshObstacle* o = obstacles_[i].tryGet();
            mesh_->setBlocked(i, o && o->blocking());
        }
    }
    // Placing replans each agent that had a destination on the new mesh.
    for (NavMeshAgent* a : agents_) a->placeOnMesh();
}

void NavigationSystem::syncLinks() {
    if (!mesh_) return;
    bool changed = false;
    for (std::size_t i = 0; i < links_.size(); ++i) {
        if (!links_[i].held) continue;
        const OffMeshLink* l = links_[i].link.tryGet();
        // `|=` calls the setter for each link; `||` would skip the rest after the first change.
        changed |= mesh_->setLinkEnabled(i, l && l->isActiveAndEnabled());
    }
    for (std::size_t i = 0; i < obstacles_.size(); ++i) {
        const NavMeshObstacle* o = obstacles_[i].tryGet();
        changed |= mesh_->setBlocked(i, o && o->blocking());
    }
    // Replanning every agent is done only when some state really changed, as this runs on each
    // update and path query.
    if (changed)
        for (NavMeshAgent* a : agents_) a->replan();
}

int NavigationSystem::blockOf(const NavMeshObstacle& obstacle) const {
    for (std::size_t i = 0; i < obstacles_.size(); ++i)
        if (obstacles_[i].tryGet() == &obstacle) return int(i);
    return -1;
}

bool NavigationSystem::samplePosition(const Vec3& point, float maxDistance, Vec3& result) {
    return mesh_ && mesh_->samplePosition(point, maxDistance, result);
}

bool NavigationSystem::findPath(const Vec3& from, const Vec3& to, NavPath& path) {
    if (!mesh_) {
        // Clears the result so the caller does not go on with an earlier path.
        path = NavPath{};
        return false;
    }
    syncLinks();
    return mesh_->findPath(from, to, path);
}

void NavigationSystem::lateUpdate(float dt) {
    if (!mesh_) return;
    syncLinks();
    for (NavMeshAgent* a : agents_) a->step(dt);
    separateAgents();
    for (NavMeshAgent* a : agents_) a->followPose(dt);
}

// Overlapping agents are pushed apart over the surface; a stopped agent holds its ground.
void NavigationSystem::separateAgents() {
    // Visits each pair once. Pushes take effect at once, so later pairs see the new positions.
    for (std::size_t i = 0; i < agents_.size(); ++i)
        for (std::size_t j = i + 1; j < agents_.size(); ++j) {
            NavMeshAgent& a = *agents_[i];
            NavMeshAgent& b = *agents_[j];
            if (!a.isOnNavMesh() || !b.isOnNavMesh() || a.isOnOffMeshLink() || b.isOnOffMeshLink())
                continue;
            const Vec3 pa = a.motion().position(), pb = b.motion().position();
            // Agents on different floors do not push: two of height 1.8 are ignored from 1.8 m of
            // vertical distance.
            if (std::abs(pa.y - pb.y) >= (a.height + b.height) / 2) continue;
            Vec3 apart(pa.x - pb.x, 0, pa.z - pb.z);
            const float dist = glm::length(apart);
            const float overlap = a.radius + b.radius - dist;
            const float wa = a.isStopped() ? 0.0f : 1.0f, wb = b.isStopped() ? 0.0f : 1.0f;
            // Two stopped agents are skipped, which also keeps the division by wa + wb below from
            // being by zero.
            if (overlap <= 0 || wa + wb == 0) continue;
            // Agents on the same spot have no direction between them, so the x axis is used.
            apart = dist > 1e-4f ? apart / dist : Vec3(1, 0, 0);
            // With radii of 0.4 and a distance of 0.6 the overlap is 0.2: two moving agents are
            // each pushed 0.1, while next to a stopped one the moving agent takes the full 0.2.
            a.motion().nudge(*mesh_, apart * (overlap * wa / (wa + wb)));
            b.motion().nudge(*mesh_, -apart * (overlap * wb / (wa + wb)));
        }
}

}  // namespace nd
