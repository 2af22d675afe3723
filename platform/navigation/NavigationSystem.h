#pragma once
// The navigation mesh of the running scene and its agents. On every scene load it builds the
// mesh from the scene's static geometry (the colliders under NavMeshSurface markers) and its
// OffMeshLink components; each frame it switches the links with their objects, moves the agents
// and lets their objects follow.
//
// The app (or a test) creates one and adds it to the engine; agents find it through current()
// when they are enabled. One created after agents were enabled adopts those of the running
// engine's world.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/navigation/NavMeshSettings.h"

namespace nd {

class NavMesh;
class NavMeshAgent;
class NavMeshBuilder;
class NavMeshObstacle;
class OffMeshLink;
class World;
struct NavPath;

class NavigationSystem : public System {
  public:
    explicit NavigationSystem(const NavMeshSettings& settings = {});
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // The most recently created system still alive, or nullptr.
    static NavigationSystem* current();

    void sceneUnloading() override;
    void sceneLoaded() override;
    void lateUpdate(float dt) override;

    // Builds the mesh again from the running world (after geometry was made by hand). Returns
    // whether there is a mesh.
    bool rebuild();
    // The same, with prepared triangles and links added; those links have no object and stay
    // usable. They take the first link indices.
    bool rebuild(const NavMeshBuilder& extra);
    const NavMesh* mesh() const { return mesh_.get(); }
    const NavMeshSettings& settings() const { return settings_; }

    // The nearest mesh point no farther than maxDistance from point.
    bool samplePosition(const Vec3& point, float maxDistance, Vec3& result);
    // True when the path reaches `to`; see NavMesh::findPath.
    bool findPath(const Vec3& from, const Vec3& to, NavPath& path);

    // Brings the links' usable state and the obstacles' blocks up to date with their objects;
    // agents whose paths may have changed plan again.
    void syncLinks();
    // The mesh block of an obstacle component, or -1 when it has none (added after the build).
    int blockOf(const NavMeshObstacle& obstacle) const;

    void attach(NavMeshAgent& agent);
    void detach(NavMeshAgent& agent);
    std::size_t agentCount() const { return agents_.size(); }

  private:
    struct LinkHolder {
        Ref<OffMeshLink> link;
        bool held = false;  // built from a component; hand-made links have none
    };
    void gather(World& world, NavMeshBuilder& builder);
    void install(std::unique_ptr<NavMesh> mesh, std::vector<LinkHolder> holders,
                 std::vector<Ref<NavMeshObstacle>> obstacles);
    void separateAgents();

    NavMeshSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
    std::vector<LinkHolder> links_;
    std::vector<Ref<NavMeshObstacle>> obstacles_;  // block i of the mesh
    std::vector<NavMeshAgent*> agents_;
    NavigationSystem* previous_ = nullptr;
};

}  // namespace nd
