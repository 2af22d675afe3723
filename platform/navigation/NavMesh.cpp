/*
 * Wraps one Detour tile and answers nearest-point and path queries through a shared query object
 * and filter. create() stores the settings, then init() builds mesh, query and link table, and
 * findBlocks() assigns polygons to the block boxes; later steps read what earlier ones set. Links
 * and blocks are switched by polygon flags alone: a polygon with flags 0 fails the filter, so
 * searches pass it by with no rebuild. findPath() chains nearestPoly(), findPolyPath() and
 * straightPath(), which path followers can also call one by one.
 */
#include "platform/navigation/NavMesh.h"

#include <cfloat>
#include <cmath>

#include <DetourCommon.h>

#include "platform/core/Log.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace nd {

namespace {

const float* raw(const Vec3& v) {
    return &v.x;
}
float* raw(Vec3& v) {
    return &v.x;
}

// The exact nearest point over every polygon in the box: Detour's own nearest search prefers a
// polygon under the point over a nearer one beside it.
class NearestInBox : public dtPolyQuery {
  public:
    NearestInBox(const dtNavMeshQuery& query, const Vec3& center)
        : query_(query), center_(center) {}
    // Detour may hand over the polygons in several batches, so the best result lives in members
    // and carries over between calls.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            Vec3 p;
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], raw(center_), raw(p), nullptr)))
                continue;
            const Vec3 d = p - center_;
            const float d2 = glm::dot(d, d);
            // Strictly less, so of two equally near polygons the first one seen wins.
            if (d2 < bestDistance2) {
                bestDistance2 = d2;
                best = p;
                bestRef = refs[i];
            }
        }
    }
    float bestDistance2 = FLT_MAX;
    Vec3 best{0, 0, 0};
    dtPolyRef bestRef = 0;

  private:
    const dtNavMeshQuery& query_;
    Vec3 center_;
};

}  // namespace

float NavPath::length() const {
    float total = 0;
    // Starting at 1 makes an empty or single-corner path 0 long without computing size() - 1.
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

std::unique_ptr<NavMesh> NavMesh::create(unsigned char* data, int size, std::size_t linkCount,
                                         const NavMeshSettings& settings,
                                         const std::vector<NavBlockDesc>& blocks) {
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->settings_ = settings;
    if (!mesh->init(data, size, linkCount)) return nullptr;
    mesh->findBlocks(blocks);
    return mesh;
}

NavMesh::~NavMesh() = default;

bool NavMesh::init(unsigned char* data, int size, std::size_t linkCount) {
    mesh_.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA makes the mesh free the data once it has accepted the tile. From then on
    // the failure path below must not free it, since mesh_ does so.
    if (!mesh_ || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        // A tile that was not added was not taken over.
        dtFree(data);
        Log::get().error("navigation: the navigation mesh could not be created");
        return false;
    }
    query_.reset(dtAllocNavMeshQuery());
    // The second argument limits how many search nodes a path query may use.
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), 4096))) {
        Log::get().error("navigation: the navigation mesh query could not be created");
        return false;
    }
    // The filter passes a polygon that has at least one of these flags, which is why clearing its
    // flags shuts it.
    filter_.setIncludeFlags(kNavWalkFlag | kNavLinkFlag);
    filter_.setExcludeFlags(0);
    findLinks(linkCount);
    return true;
}

// Each off-mesh connection carries its builder index as user id. Detour drops a link whose
// start is outside the mesh bounds and leaves an end that lands on no polygon unlinked.
void NavMesh::findLinks(std::size_t linkCount) {
    // Sized by the builder's count, so a link that Detour dropped keeps its index and stays
    // unconnected with ref 0.
    links_.assign(linkCount, Link{});
    const dtNavMesh& nav = *mesh_;
    const dtMeshTile* tile = nav.getTile(0);
    if (!tile || !tile->header) return;
    const dtPolyRef base = nav.getPolyRefBase(tile);
    for (int i = 0; i < tile->header->offMeshConCount; ++i) {
        const dtOffMeshConnection& con = tile->offMeshCons[i];
        if (con.userId >= linkCount) continue;
        Link& link = links_[con.userId];
        link.ref = base | dtPolyRef(con.poly);
        int ends = 0;
        // The connection's polygon has one link for each end that landed on the mesh, so two or
        // more mean it can be crossed.
        for (unsigned int l = tile->polys[con.poly].firstLink; l != DT_NULL_LINK;
             l = tile->links[l].next)
            ++ends;
        link.connected = ends >= 2;
        // Shuts a half-connected link, so a path cannot enter it and find no way off.
        if (!link.connected) mesh_->setPolyFlags(link.ref, 0);
    }
}

// A polygon of the block area belongs to every box its centre lies in (two door objects may
// stand in one doorway); it is shut while any of them blocks.
void NavMesh::findBlocks(const std::vector<NavBlockDesc>& blocks) {
    blocks_.assign(blocks.size(), Block{});
    if (blocks.empty()) return;
    const dtNavMesh& nav = *mesh_;
    const dtMeshTile* tile = nav.getTile(0);
    if (!tile || !tile->header) return;
    shutBy_.assign(std::size_t(tile->header->polyCount), 0);
    const dtPolyRef base = nav.getPolyRefBase(tile);
    // Lets in centres slightly outside the box: a cell size of 0.25 widens each side by 0.5.
    const float margin = settings_.cellSize * 2;
    for (int p = 0; p < tile->header->polyCount; ++p) {
        const dtPoly& poly = tile->polys[p];
        if (poly.getType() != DT_POLYTYPE_GROUND || poly.getArea() != kNavBlockArea) continue;
        Vec3 centre(0, 0, 0);
        for (int v = 0; v < poly.vertCount; ++v) {
            const float* q = &tile->verts[poly.verts[v] * 3];
            centre += Vec3(q[0], q[1], q[2]);
        }
        // The mean of a convex polygon's corners lies inside it, so the test uses a point that is
        // really on the polygon.
        centre /= float(poly.vertCount);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const NavBlockDesc& box = blocks[b];
            const float yaw = glm::radians(box.yawDegrees);
            const Vec3 d = centre - box.center;
            // Turns the offset into the box's own axes. At a yaw of 90 degrees an offset of (0, 0,
            // 1) gives lx = -1 and lz = 0, so it is compared with the x half extent.
            const float lx = d.x * std::cos(yaw) - d.z * std::sin(yaw);
            const float lz = d.x * std::sin(yaw) + d.z * std::cos(yaw);
            if (std::abs(lx) <= box.halfExtents.x + margin &&
                std::abs(lz) <= box.halfExtents.z + margin &&
                d.y >= -box.halfExtents.y - settings_.agentClimb - margin &&
                d.y <= box.halfExtents.y + margin)
                blocks_[b].polys.push_back(base | dtPolyRef(p));
        }
    }
}

bool NavMesh::blocked(std::size_t block) const {
    return block < blocks_.size() && blocks_[block].blocked;
}

std::size_t NavMesh::blockPolyCount(std::size_t block) const {
    return block < blocks_.size() ? blocks_[block].polys.size() : 0;
}

bool NavMesh::setBlocked(std::size_t block, bool on) {
    // Ignoring a repeated state keeps the counts below balanced; closing twice and opening once
    // would otherwise leave the polygon shut.
    if (block >= blocks_.size() || blocks_[block].blocked == on) return false;
    blocks_[block].blocked = on;
    const dtNavMesh& nav = *mesh_;
    for (dtPolyRef ref : blocks_[block].polys) {
        // With two boxes over one polygon, closing both counts to 2, opening one leaves 1 and the
        // flags stay 0, and opening the other reaches 0 and restores walking.
        unsigned short& count = shutBy_[nav.decodePolyIdPoly(ref)];
        count = on ? count + 1 : count - 1;
        mesh_->setPolyFlags(ref, count > 0 ? 0 : kNavWalkFlag);
    }
    return true;
}

int NavMesh::polyCount() const {
    // The cast selects Detour's public const getTile; the non-const overload is private.
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

bool NavMesh::linkConnected(std::size_t link) const {
    return link < links_.size() && links_[link].connected;
}

bool NavMesh::linkEnabled(std::size_t link) const {
    return linkConnected(link) && links_[link].enabled;
}

bool NavMesh::setLinkEnabled(std::size_t link, bool on) {
    if (link >= links_.size() || links_[link].enabled == on) return false;
    links_[link].enabled = on;
    // The wish is stored, but an unconnected link stays shut and reports no change.
    if (!links_[link].connected) return false;
    mesh_->setPolyFlags(links_[link].ref, on ? kNavLinkFlag : 0);
    return true;
}

dtPolyRef NavMesh::nearestPoly(const Vec3& point, Vec3& nearest) const {
    return nearestPoly(point, settings_.pointSearchExtents, nearest);
}

dtPolyRef NavMesh::nearestPoly(const Vec3& point, const Vec3& halfExtents, Vec3& nearest) const {
    // Detour turns the search box into integer cells, which an infinite or NaN point would
    // overflow.
    if (!std::isfinite(point.x + point.y + point.z)) return 0;
    dtPolyRef ref = 0;
    // Success with a zero reference means nothing was in the box.
    if (dtStatusFailed(
            query_->findNearestPoly(raw(point), raw(halfExtents), &filter_, &ref, raw(nearest))))
        return 0;
    return ref;
}

bool NavMesh::samplePosition(const Vec3& point, float maxDistance, Vec3& result) const {
    // The negated comparison rejects a NaN distance as well as a negative one.
    if (!(maxDistance >= 0) || !std::isfinite(point.x + point.y + point.z)) return false;
    const Vec3 extents(maxDistance, maxDistance, maxDistance);
    NearestInBox nearest(*query_, point);
    if (dtStatusFailed(query_->queryPolygons(raw(point), raw(extents), &filter_, &nearest)))
        return false;
    // The search box reaches beyond the sphere: with maxDistance 2 its corners are about 3.46
    // away, so the distance is checked again. result is left untouched on failure.
    if (!nearest.bestRef || nearest.bestDistance2 > maxDistance * maxDistance) return false;
    result = nearest.best;
    return true;
}

NavPathStatus NavMesh::findPolyPath(dtPolyRef startRef, const Vec3& start, const Vec3& target,
                                    std::vector<dtPolyRef>& polys, Vec3& end) const {
    polys.clear();
    Vec3 targetOnMesh;
    const dtPolyRef endRef = nearestPoly(target, targetOnMesh);
    // A zero startRef comes from a start off the mesh; end is not written in this case.
    if (!startRef || !endRef) return NavPathStatus::Invalid;
    polys.resize(kMaxPathPolys);
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, raw(start), raw(targetOnMesh),
                                             &filter_, polys.data(), &count, kMaxPathPolys);
    // Cuts the buffer from its full capacity to the polygons found, so back() below is the last
    // one of the path.
    polys.resize(dtStatusFailed(status) ? 0 : std::size_t(count));
    if (polys.empty()) return NavPathStatus::Invalid;
    // Detour reports an unreachable end as success with the partial flag.
    if (polys.back() == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT)) {
        end = targetOnMesh;
        return NavPathStatus::Complete;
    }
    // Takes the point of the last reached polygon closest to the wanted target, or the start if
    // that fails.
    if (dtStatusFailed(query_->closestPointOnPoly(polys.back(), raw(target), raw(end), nullptr)))
        end = start;
    return NavPathStatus::Partial;
}

void NavMesh::straightPath(const Vec3& start, const Vec3& end, const dtPolyRef* polys, int count,
                           std::vector<Vec3>& corners) const {
    corners.clear();
    // Also ensures that corners[0] exists below.
    if (count <= 0) return;
    // A straight path has at most one corner per portal, plus its two ends.
    const int maxCorners = count + 2;
    corners.resize(std::size_t(maxCorners));
    int found = 0;
    const dtStatus status = query_->findStraightPath(
        raw(start), raw(end), polys, count, raw(corners[0]), nullptr, nullptr, &found, maxCorners);
    corners.resize(dtStatusFailed(status) ? 0 : std::size_t(found));
}

bool NavMesh::findPath(const Vec3& from, const Vec3& to, NavPath& path) const {
    path.corners.clear();
    path.status = NavPathStatus::Invalid;
    Vec3 start;
    const dtPolyRef startRef = nearestPoly(from, start);
    Vec3 end;
    // An unplaced start needs no check here, because findPolyPath() turns a zero startRef into
    // Invalid.
    path.status = findPolyPath(startRef, start, to, scratch_, end);
    if (path.status == NavPathStatus::Invalid) return false;
    // Partial paths get their corners too, so a false return can still come with a usable path.
    straightPath(start, end, scratch_.data(), int(scratch_.size()), path.corners);
    return path.status == NavPathStatus::Complete;
}

}  // namespace nd
