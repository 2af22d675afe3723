#pragma once
// Builds a navigation mesh from a triangle soup with Recast, then into a Detour mesh. Walkable
// triangles form the floor wherever they are flat enough; obstacle triangles only block (they
// take head room and cut the floor beneath them) and are never walked on.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshSettings.h"

namespace nd {

class NavMesh;

enum class NavArea { Walkable, Obstacle };

// A connection outside the mesh surface (a jump, a drop, a gap).
struct NavLinkDesc {
    Vec3 start{0, 0, 0};
    Vec3 end{0, 0, 0};
    // How far from each end the mesh may lie for the end to land on it.
    float radius = 0.5f;
    bool bidirectional = true;
};

// A box whose floor gets polygons of its own, to be shut and opened at run time (a doorway).
struct NavBlockDesc {
    Vec3 center{0, 0, 0};
    Vec3 halfExtents{0.5f, 1, 0.5f};
    float yawDegrees = 0;  // turn of the box about the vertical axis
};

class NavMeshBuilder {
  public:
    explicit NavMeshBuilder(const NavMeshSettings& settings = {}) : settings_(settings) {}

    // Indices are triples into `vertices` (world space).
    void addTriangles(std::span<const Vec3> vertices, std::span<const int> indices, NavArea area);
    // Returns the link's index, the one NavMesh::setLinkEnabled takes.
    std::size_t addLink(const NavLinkDesc& link);
    // Returns the block's index, the one NavMesh::setBlocked takes.
    std::size_t addBlock(const NavBlockDesc& block);
    // Adds another builder's triangles, links and blocks (its own after this one's).
    void append(const NavMeshBuilder& other);
    void clear();

    std::size_t triangleCount() const { return areas_.size(); }
    std::size_t linkCount() const { return links_.size(); }
    std::size_t blockCount() const { return blocks_.size(); }
    const NavMeshSettings& settings() const { return settings_; }

    // Null, with an error line, when Recast or Detour fail; null without one when there is
    // nothing walkable.
    std::unique_ptr<NavMesh> build() const;

  private:
    NavMeshSettings settings_;
    std::vector<float> vertices_;  // x, y, z
    std::vector<int> indices_;
    std::vector<NavArea> areas_;  // per triangle
    std::vector<NavLinkDesc> links_;
    std::vector<NavBlockDesc> blocks_;
};

}  // namespace nd
