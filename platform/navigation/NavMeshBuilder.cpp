/*
 * Turns collected triangles, links and block boxes into a Detour navigation mesh by way of
 * Recast's voxel stages. The builder itself only stores input; build() works out the grid, decides
 * which triangles can be walked on, then runs rasterize, partition, polygonize and toDetour in
 * that order. The first three hand their results on through one Stages object, and each needs what
 * the one before left there. A stage that fails logs its name and ends the build with null.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <cmath>
#include <string>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"

namespace nd {

namespace {

// With the free function as a template argument the deleter holds no state, so these pointers stay
// as small as raw ones.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Gives back false so that a stage can log and leave in one statement.
bool failed(const char* step) {
    Log::get().error(std::string("navigation: building the mesh failed at ") + step);
    return false;
}

// The voxel grid's cell count is capped: a walkable box far larger than a house would otherwise
// take minutes and gigabytes to build. Past the cap the cells grow until the grid fits; the mesh
// is coarser but the world is still walkable.
constexpr double kMaxGridCells = 4.0e6;  // 200 m x 200 m at 0.1 m cells; the house is ~1 % of it

// Cells are counted over the ground plane only, so their number falls with the square of the cell
// size, hence the root. An area of 400 x 400 m at 0.1 m cells has 16 million cells, four times the
// cap: the size doubles to about 0.2002 m. The extra 0.1 % leaves room for rounding the grid up to
// whole cells.
float cappedCellSize(const NavMeshSettings& s, const float* bmin, const float* bmax) {
    const double cells =
        std::ceil((bmax[0] - bmin[0]) / s.cellSize) * std::ceil((bmax[2] - bmin[2]) / s.cellSize);
    if (!(cells > kMaxGridCells)) return s.cellSize;
    const float cs = float(s.cellSize * std::sqrt(cells / kMaxGridCells) * 1.001);
    Log::get().warning(
        "navigation: the walkable area is " + std::to_string(int(bmax[0] - bmin[0])) + " x " +
        std::to_string(int(bmax[2] - bmin[2])) + " m, more than the grid holds at " +
        std::to_string(s.cellSize) + " m cells; built with " + std::to_string(cs) + " m cells");
    return cs;
}

// Recast takes the agent in whole voxels. Height and radius round up and climb rounds down, so the
// voxel agent is never smaller or more able than the real one: with 0.3 m cell height, 2 m of
// height becomes 7 voxels and 0.4 m of climb becomes 1. Horizontal values use the capped cell
// size, not the one in the settings.
rcConfig makeConfig(const NavMeshSettings& s, const std::vector<float>& vertices) {
    rcConfig cfg{};
    rcCalcBounds(vertices.data(), int(vertices.size() / 3), cfg.bmin, cfg.bmax);
    const float cs = cappedCellSize(s, cfg.bmin, cfg.bmax);
    cfg.cs = cs;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = int(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cs));
    cfg.maxEdgeLen = int(s.maxEdgeLength / cs);
    cfg.maxSimplificationError = s.maxEdgeError / cs;
    // Region sizes are areas, so they are divided by the area of one cell: 2 square metres at 0.5
    // m cells is 8 cells.
    cfg.minRegionArea = int(s.minRegionArea / (cs * cs));
    cfg.mergeRegionArea = int(s.mergeRegionArea / (cs * cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Sampling heights more finely than the grid gains nothing, and 0 turns the sampling off. A
    // distance of 0.5 m is kept at 0.5 m cells (limit 0.45) but dropped at 0.6 m cells (limit
    // 0.54), so a capped grid can lose it.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f * cs ? 0 : s.detailSampleDistance;
    cfg.detailSampleMaxError = s.detailMaxError;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Winding is not trusted (colliders come from many sources): a surface is walkable when it is
// flat enough either way up.
std::vector<unsigned char> triangleAreas(const std::vector<float>& v, const std::vector<int>& idx,
                                         const std::vector<NavArea>& areas, float maxSlope) {
    // The upward share of a unit normal is the cosine of the slope, so cosines are compared
    // directly: a limit of 60 degrees needs at least 0.5, level floor has 1 and a wall 0.
    const float minUp = std::cos(glm::radians(maxSlope));
    // A triangle left at the null area is still rasterised as solid matter; it blocks the way and
    // takes headroom, but nobody walks on it.
    std::vector<unsigned char> out(areas.size(), RC_NULL_AREA);
    for (std::size_t t = 0; t < areas.size(); ++t) {
        if (areas[t] != NavArea::Walkable) continue;
        const auto at = [&](std::size_t k) {
            const std::size_t i = std::size_t(idx[t * 3 + k]) * 3;
            return Vec3(v[i], v[i + 1], v[i + 2]);
        };
        const Vec3 n = glm::cross(at(1) - at(0), at(2) - at(0));
        const float len = glm::length(n);
        // The length test comes first because a triangle without area has a zero normal, and
        // dividing by it would give NaN.
        if (len > 0 && std::abs(n.y) / len >= minUp) out[t] = RC_WALKABLE_AREA;
    }
    return out;
}

// The working data of one build, freed together when build() returns by whichever path. An
// allocation may give null, so each stage tests its pointer before use. The context is made with
// logging and timers off, which leaves failed() as the only report.
struct Stages {
    rcContext ctx{false};
    Heightfield solid{rcAllocHeightfield()};
    CompactHeightfield compact{rcAllocCompactHeightfield()};
    ContourSet contours{rcAllocContourSet()};
    PolyMesh poly{rcAllocPolyMesh()};
    PolyMeshDetail detail{rcAllocPolyMeshDetail()};
};

bool rasterize(Stages& st, const rcConfig& cfg, const std::vector<float>& v,
               const std::vector<int>& idx, const std::vector<unsigned char>& areas) {
    if (!st.solid || !rcCreateHeightfield(&st.ctx, *st.solid, cfg.width, cfg.height, cfg.bmin,
                                          cfg.bmax, cfg.cs, cfg.ch))
        return failed("the height field");
    if (!rcRasterizeTriangles(&st.ctx, v.data(), int(v.size() / 3), idx.data(), areas.data(),
                              int(areas.size()), *st.solid, cfg.walkableClimb))
        return failed("rasterising");
    // No low-obstacle filter: it would make the top of a low obstacle walkable.
    rcFilterLedgeSpans(&st.ctx, cfg.walkableHeight, cfg.walkableClimb, *st.solid);
    // Floor with too little free height above it for the agent stops being walkable.
    rcFilterWalkableLowHeightSpans(&st.ctx, cfg.walkableHeight, *st.solid);
    return true;
}

// The floor inside each block box becomes an area of its own, so the regions, and with them the
// polygons, end at the box's sides.
void markBlocks(Stages& st, const std::vector<NavBlockDesc>& blocks, const NavMeshSettings& s) {
    for (const NavBlockDesc& b : blocks) {
        const float yaw = glm::radians(b.yawDegrees);
        // At a yaw of 90 degrees the box's x axis points along -z and its z axis along +x.
        const Vec3 ax(std::cos(yaw), 0, -std::sin(yaw));  // the box's x axis
        const Vec3 az(std::sin(yaw), 0, std::cos(yaw));   // its z axis
        float verts[12];
        // The corners go round the outline. Taken row by row they would describe a crossed shape
        // instead of a convex one.
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            const Vec3 p = b.center + ax * (corners[i][0] * b.halfExtents.x) +
                           az * (corners[i][1] * b.halfExtents.z);
            verts[i * 3] = p.x, verts[i * 3 + 1] = p.y, verts[i * 3 + 2] = p.z;
        }
        // From a step below the box's bottom, so a floor level with it is inside.
        rcMarkConvexPolyArea(&st.ctx, verts, 4, b.center.y - b.halfExtents.y - s.agentClimb,
                             b.center.y + b.halfExtents.y, kNavBlockArea, *st.compact);
    }
}

// Order matters here: blocks must be marked before the distance field and the regions are built,
// because both treat a change of area as a border. Marked later, a doorway would already be part
// of a region reaching into the rooms beside it.
bool partition(Stages& st, const rcConfig& cfg, const std::vector<NavBlockDesc>& blocks,
               const NavMeshSettings& s) {
    if (!st.compact || !rcBuildCompactHeightfield(&st.ctx, cfg.walkableHeight, cfg.walkableClimb,
                                                  *st.solid, *st.compact))
        return failed("the compact height field");
    // The compact field replaces the solid one, which is the only stage result not needed later,
    // so its memory goes early.
    st.solid.reset();
    // Pulls the floor back from walls and edges by the agent's radius; from here on the agent can
    // be treated as a point.
    if (!rcErodeWalkableArea(&st.ctx, cfg.walkableRadius, *st.compact))
        return failed("the agent radius");
    markBlocks(st, blocks, s);
    if (!rcBuildDistanceField(&st.ctx, *st.compact)) return failed("the distance field");
    if (!rcBuildRegions(&st.ctx, *st.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return failed("the regions");
    return true;
}

// The detail mesh takes its heights from the compact field, so that field must live until this
// stage is done.
bool polygonize(Stages& st, const rcConfig& cfg) {
    if (!st.contours || !rcBuildContours(&st.ctx, *st.compact, cfg.maxSimplificationError,
                                         cfg.maxEdgeLen, *st.contours))
        return failed("the contours");
    if (!st.poly || !rcBuildPolyMesh(&st.ctx, *st.contours, cfg.maxVertsPerPoly, *st.poly))
        return failed("the polygons");
    if (!st.detail || !rcBuildPolyMeshDetail(&st.ctx, *st.poly, *st.compact, cfg.detailSampleDist,
                                             cfg.detailSampleMaxError, *st.detail))
        return failed("the detail mesh");
    // A polygon whose flags are 0 passes no Detour filter. Block floor gets the same flag as
    // ordinary floor; its area id is what still tells the two apart.
    for (int i = 0; i < st.poly->npolys; ++i)
        st.poly->flags[i] =
            st.poly->areas[i] == RC_WALKABLE_AREA || st.poly->areas[i] == kNavBlockArea
                ? kNavWalkFlag
                : 0;
    return true;
}

// Parallel arrays in the layout Detour reads: entry i of each belongs to link i, with six floats
// per link in verts.
struct LinkArrays {
    std::vector<float> verts;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> dirs;
    std::vector<unsigned int> ids;
};

LinkArrays linkArrays(const std::vector<NavLinkDesc>& links) {
    LinkArrays a;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const NavLinkDesc& l = links[i];
        a.verts.insert(a.verts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
        a.radii.push_back(l.radius);
        a.flags.push_back(kNavLinkFlag);
        a.areas.push_back(RC_WALKABLE_AREA);
        a.dirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // Detour leaves out a link that starts outside the mesh bounds, so a link's place in the
        // finished data may differ from its index here. The id keeps the two matched.
        a.ids.push_back(static_cast<unsigned int>(i));
    }
    return a;
}

// The parameters only borrow pointers into the stages and the link arrays, so both must outlive
// dtCreateNavMeshData, which copies them into one block of its own.
std::unique_ptr<NavMesh> toDetour(const Stages& st, const rcConfig& cfg, const NavMeshSettings& s,
                                  const std::vector<NavLinkDesc>& links,
                                  const std::vector<NavBlockDesc>& blocks) {
    const rcPolyMesh& pm = *st.poly;
    const rcPolyMeshDetail& dm = *st.detail;
    const LinkArrays la = linkArrays(links);
    dtNavMeshCreateParams p{};
    p.verts = pm.verts, p.vertCount = pm.nverts;
    p.polys = pm.polys, p.polyFlags = pm.flags, p.polyAreas = pm.areas;
    p.polyCount = pm.npolys, p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes, p.detailVerts = dm.verts, p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris, p.detailTriCount = dm.ntris;
    p.offMeshConVerts = la.verts.data(), p.offMeshConRad = la.radii.data();
    p.offMeshConFlags = la.flags.data(), p.offMeshConAreas = la.areas.data();
    p.offMeshConDir = la.dirs.data(), p.offMeshConUserID = la.ids.data();
    p.offMeshConCount = int(links.size());
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    // Unlike in the Recast config, the agent's sizes are given in world units here.
    p.walkableHeight = s.agentHeight, p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    // Mesh vertices are stored in whole cells, so this must be the cell size really used. The one
    // in the settings would shrink a mesh whose cells were grown by the cap.
    p.cs = cfg.cs, p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        failed("the Detour data");
        return nullptr;
    }
    return NavMesh::create(data, size, links.size(), s, blocks);
}

}  // namespace

void NavMeshBuilder::addTriangles(std::span<const Vec3> vertices, std::span<const int> indices,
                                  NavArea area) {
    // Callers number their vertices from 0; with 8 vertices already stored, their triangle 0, 1, 2
    // is kept as 8, 9, 10.
    const int base = int(vertices_.size() / 3);
    for (const Vec3& v : vertices) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    // One or two indices left over at the end make no triangle and are dropped: of 7 indices 6 are
    // used.
    const std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < whole; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const int n = int(vertices.size());
        // A triangle pointing outside its own vertices is skipped whole, along with its area, so
        // areas_ keeps one entry per stored triangle, as triangleAreas() relies on.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        indices_.insert(indices_.end(), {base + a, base + b, base + c});
        areas_.push_back(area);
    }
}

std::size_t NavMeshBuilder::addLink(const NavLinkDesc& link) {
    links_.push_back(link);
    return links_.size() - 1;
}

std::size_t NavMeshBuilder::addBlock(const NavBlockDesc& block) {
    blocks_.push_back(block);
    return blocks_.size() - 1;
}

// Triangles are renumbered past the vertices already here, which is why the base is read before
// inserting. Links and blocks shift as well: with 3 links held, the other builder's link 2 becomes
// link 5, so indices its addLink() and addBlock() gave out no longer fit. The other's settings are
// not taken over.
void NavMeshBuilder::append(const NavMeshBuilder& other) {
    const int base = int(vertices_.size() / 3);
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (int i : other.indices_) indices_.push_back(base + i);
    areas_.insert(areas_.end(), other.areas_.begin(), other.areas_.end());
    links_.insert(links_.end(), other.links_.begin(), other.links_.end());
    blocks_.insert(blocks_.end(), other.blocks_.begin(), other.blocks_.end());
}

// The settings stay; link and block indices start again from 0.
void NavMeshBuilder::clear() {
    vertices_.clear();
    indices_.clear();
    areas_.clear();
    links_.clear();
    blocks_.clear();
}

// Reads the stored input without using it up, so the same builder can build again.
std::unique_ptr<NavMesh> NavMeshBuilder::build() const {
    // Without triangles there are no bounds to lay a grid over.
    if (areas_.empty()) return nullptr;
    const rcConfig cfg = makeConfig(settings_, vertices_);
    const std::vector<unsigned char> areas =
        triangleAreas(vertices_, indices_, areas_, settings_.maxSlope);
    Stages st;
    if (!rasterize(st, cfg, vertices_, indices_, areas) ||
        !partition(st, cfg, blocks_, settings_) || !polygonize(st, cfg))
        return nullptr;
    // Input that leaves no floor, for instance only walls, also gives null, but without an error
    // in the log.
    if (st.poly->npolys == 0) return nullptr;
    return toDetour(st, cfg, settings_, links_, blocks_);
}

}  // namespace nd
