/*
 * Turns axis-aligned boxes into triangles for a navigation mesh builder; the two-floor scene is
 * added by sending each of its boxes through addBox.
 */
#include "NavGeometry.h"

#include <array>

namespace ndtest {

using nd::Vec3;

void addBox(nd::NavMeshBuilder& builder, const Vec3& min, const Vec3& max, nd::NavArea area) {
    const std::array<Vec3, 8> v = {Vec3(min.x, min.y, min.z), Vec3(max.x, min.y, min.z),
                                   Vec3(max.x, min.y, max.z), Vec3(min.x, min.y, max.z),
                                   Vec3(min.x, max.y, min.z), Vec3(max.x, max.y, min.z),
                                   Vec3(max.x, max.y, max.z), Vec3(min.x, max.y, max.z)};
    // Vertices 4 to 7 lie above 0 to 3. Each triangle's right-hand normal points out of the box,
    // as (4, 6, 5) gives +y, so keep the index order.
    static constexpr std::array<int, 36> kFaces = {
        0, 1, 2, 0, 2, 3,  // bottom
        4, 6, 5, 4, 7, 6,  // top
        0, 4, 5, 0, 5, 1,  // -z
        3, 2, 6, 3, 6, 7,  // +z
        0, 3, 7, 0, 7, 4,  // -x
        1, 5, 6, 1, 6, 2,  // +x
    };
    builder.addTriangles(v, kFaces, area);
}

void addTwoFloors(nd::NavMeshBuilder& builder) {
    forEachTwoFloorsBox(
        [&](const char*, const Vec3& min, const Vec3& max) { addBox(builder, min, max); });
}

}  // namespace ndtest
