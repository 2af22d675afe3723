#pragma once
// A built navigation mesh and the queries on it: nearest point, paths, and the off-mesh links
// switched on and off through their polygon flags.
#include <cstddef>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshBuilder.h"  // NavBlockDesc, complete for the default argument
#include "platform/navigation/NavMeshSettings.h"

namespace nd {

// Polygon flags: ground polygons walk, link polygons carry the link flag while enabled.
inline constexpr unsigned short kNavWalkFlag = 1;
inline constexpr unsigned short kNavLinkFlag = 2;
// Recast area of the floor inside block boxes (doorways), walked while the block is open.
inline constexpr unsigned char kNavBlockArea = 1;

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    // The start point on the mesh, every turn, and the end point (the destination, or the
    // nearest reachable point of a partial path).
    std::vector<Vec3> corners;
    float length() const;
};

class NavMesh {
  public:
    // Takes ownership of Detour tile data; link i of the builder carries user id i.
    static std::unique_ptr<NavMesh> create(unsigned char* data, int size, std::size_t linkCount,
                                           const NavMeshSettings& settings,
                                           const std::vector<NavBlockDesc>& blocks = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest point of the mesh no farther than maxDistance (straight-line) from point.
    bool samplePosition(const Vec3& point, float maxDistance, Vec3& result) const;
    // True only when the path reaches `to`; an unreachable target leaves a partial path to the
    // nearest reachable point and returns false, as does an end off the mesh (Invalid).
    bool findPath(const Vec3& from, const Vec3& to, NavPath& path) const;

    std::size_t linkCount() const { return links_.size(); }
    // Both ends of the link landed on the mesh; a link that did not is never usable.
    bool linkConnected(std::size_t link) const;
    bool linkEnabled(std::size_t link) const;
    // Returns whether the state changed.
    bool setLinkEnabled(std::size_t link, bool on);

    // Blocks: boxes of floor shut to every path while blocked (a closed door). Switching one
    // only changes polygon flags. Returns whether the state changed.
    std::size_t blockCount() const { return blocks_.size(); }
    bool blocked(std::size_t block) const;
    bool setBlocked(std::size_t block, bool on);
    // The polygons the block's box took; none when it stood on no floor.
    std::size_t blockPolyCount(std::size_t block) const;

    // For path followers: the polygon nearest to point in the search box, 0 if none.
    dtPolyRef nearestPoly(const Vec3& point, Vec3& nearest) const;
    dtPolyRef nearestPoly(const Vec3& point, const Vec3& halfExtents, Vec3& nearest) const;
    // Polygons from startRef to the polygon nearest to target; `end` is where the path ends.
    NavPathStatus findPolyPath(dtPolyRef startRef, const Vec3& start, const Vec3& target,
                               std::vector<dtPolyRef>& polys, Vec3& end) const;
    // Every corner along a polygon path, start and end included.
    void straightPath(const Vec3& start, const Vec3& end, const dtPolyRef* polys, int count,
                      std::vector<Vec3>& corners) const;

    dtNavMesh& detour() const { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }
    const NavMeshSettings& settings() const { return settings_; }
    int polyCount() const;

    // Longest path in polygons.
    static constexpr int kMaxPathPolys = 512;

  private:
    struct Link {
        dtPolyRef ref = 0;
        bool connected = false;
        bool enabled = true;
    };
    struct Block {
        std::vector<dtPolyRef> polys;
        bool blocked = false;
    };
    NavMesh() = default;
    bool init(unsigned char* data, int size, std::size_t linkCount);
    void findLinks(std::size_t linkCount);
    void findBlocks(const std::vector<NavBlockDesc>& blocks);

    struct MeshFree {
        void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    };
    struct QueryFree {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };
    std::unique_ptr<dtNavMesh, MeshFree> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
    dtQueryFilter filter_;
    NavMeshSettings settings_;
    std::vector<Link> links_;
    std::vector<Block> blocks_;
    std::vector<unsigned short> shutBy_;  // per polygon of the tile: blocks shutting it now
    // The polygons of the path being found; queries on one mesh never run at the same time
    // (the Detour query they share is not thread-safe either).
    mutable std::vector<dtPolyRef> scratch_;
};

}  // namespace nd
