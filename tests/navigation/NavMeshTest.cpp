/*
 * Builds small navigation meshes from boxes and checks what path searches and point lookups answer
 * on them. The two-floor geometry supplies a stair that can be walked and a block top that only a
 * link reaches, so one layout yields complete, partial and invalid paths. Geometry and links go
 * into a NavMeshBuilder first; build() then gives a mesh, or null when no walkable surface
 * results. Links are addressed afterwards by the index addLink returned, and can be switched on
 * the built mesh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NavGeometry.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace {

using nd::NavArea;
using nd::NavMesh;
using nd::NavMeshBuilder;
using nd::NavPath;
using nd::NavPathStatus;
using nd::Vec3;

// Adds the link from the ground to the block's edge before building, since the mesh takes its
// links from the builder. The index is handed out only when asked for.
std::unique_ptr<NavMesh> twoFloors(std::size_t* link = nullptr) {
    NavMeshBuilder builder;
    ndtest::addTwoFloors(builder);
    const std::size_t index = builder.addLink({ndtest::kBesideBlock, ndtest::kBlockEdge});
    if (link) *link = index;
    return builder.build();
}

TEST(NavMesh, PathFromGroundToUpperFloorClimbsTheStair) {
    auto mesh = twoFloors();
    ASSERT_TRUE(mesh);
    NavPath path;
    ASSERT_TRUE(mesh->findPath(ndtest::kGround, ndtest::kUpper, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.back().y, 3.0f, 0.1f);
    EXPECT_NEAR(path.corners.back().x, ndtest::kUpper.x, 0.01f);
    // The way up is one straight run between the stair walls, from its foot to its head.
    bool climbsStair = false;
    // Looks at each pair of neighbouring corners. The stair runs from z -2 to 2, so a single
    // segment must start below y 0.5 at one end and finish above 2.5 at the other; a bend on the
    // steps would split it and fail.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3& foot = path.corners[i - 1];
        const Vec3& head = path.corners[i];
        climbsStair |= foot.y < 0.5f && head.y > 2.5f && std::abs(foot.x) < 1 &&
                       std::abs(head.x) < 1 && foot.z < -1.9f && head.z > 1.9f;
    }
    EXPECT_TRUE(climbsStair);
    // The straight line is about 11.7 m (8, 3 and 8 m along the axes); the detour by the stair
    // foot has to be longer.
    EXPECT_GT(path.length(), glm::distance(ndtest::kGround, ndtest::kUpper));
}

TEST(NavMesh, UnreachableTargetGivesPartialPathAndFalse) {
    NavMeshBuilder builder;
    ndtest::addTwoFloors(builder);
    auto mesh = builder.build();
    ASSERT_TRUE(mesh);
    NavPath path;
    // False does not mean an empty result: the path is still filled with the part that can be
    // walked, and the status tells it from an invalid one.
    EXPECT_FALSE(mesh->findPath(ndtest::kGround, ndtest::kBlockTop, path));
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    // It ends on the ground beside the block, the nearest reachable point.
    EXPECT_LT(path.corners.back().y, 0.2f);
}

TEST(NavMesh, EndFarFromTheMeshOrNotFiniteIsInvalid) {
    auto mesh = twoFloors();
    const float inf = std::numeric_limits<float>::infinity();
    // One end is finite but far outside the ground, the others hold an infinity or a NaN. Each is
    // tried as start and as target.
    const Vec3 ends[] = {{30, 0, 30}, {inf, inf, inf}, {0, std::nanf(""), 0}, {-inf, 0, 0}};
    for (const Vec3& end : ends)
        for (bool reversed : {false, true}) {
            NavPath path;
            EXPECT_FALSE(reversed ? mesh->findPath(end, ndtest::kGround, path)
                                  : mesh->findPath(ndtest::kGround, end, path));
            EXPECT_EQ(path.status, NavPathStatus::Invalid) << end.x << " " << reversed;
            EXPECT_TRUE(path.corners.empty());
        }
}

TEST(NavMesh, LinkIsUsedOnlyWhileEnabled) {
    std::size_t link = 0;
    auto mesh = twoFloors(&link);
    ASSERT_TRUE(mesh->linkConnected(link));
    NavPath path;
    EXPECT_TRUE(mesh->findPath(ndtest::kGround, ndtest::kBlockTop, path));
    // The return value says whether the state changed, so switching off a second time gives false.
    EXPECT_TRUE(mesh->setLinkEnabled(link, false));
    EXPECT_FALSE(mesh->setLinkEnabled(link, false));
    EXPECT_FALSE(mesh->findPath(ndtest::kGround, ndtest::kBlockTop, path));
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    mesh->setLinkEnabled(link, true);
    EXPECT_TRUE(mesh->findPath(ndtest::kGround, ndtest::kBlockTop, path));
}

TEST(NavMesh, LinkWhoseEndMissesTheMeshIsNotConnected) {
    NavMeshBuilder builder;
    ndtest::addTwoFloors(builder);
    // The second end lies at x 20 and z 20, while the ground stops at 6. Building still succeeds;
    // only the link stays unconnected, and it reports itself disabled too.
    const std::size_t link = builder.addLink({ndtest::kBesideBlock, {20, 0, 20}});
    auto mesh = builder.build();
    EXPECT_FALSE(mesh->linkConnected(link));
    EXPECT_FALSE(mesh->linkEnabled(link));
}

TEST(NavMesh, SamplePositionHonoursTheStraightLineDistance) {
    auto mesh = twoFloors();
    struct Case {
        Vec3 point;
        float maxDistance;
        bool found;
    };
    // The ground's edge at x = 6 is eroded to about 5.6 by the agent radius.
    const Case cases[] = {
        {{-4, 1.0f, -4}, 1.2f, true},  // straight above the floor
        {{-4, 1.0f, -4}, 0.9f, false},
        {{8, 0, 0}, 3.0f, true},  // beside the mesh
        {{8, 0, 0}, 2.0f, false},
        {{8, 1.9f, 0}, 2.5f, false},  // inside the search box, but farther than 2.5
        {{8, 1.9f, 0}, 3.5f, true},
        {{-4, 0, -4}, 0.1f, true},  // on the floor
    };
    for (const Case& c : cases) {
        // Filled with 99 so that a failed lookup can be seen to leave the caller's value alone.
        Vec3 result(99);
        const bool found = mesh->samplePosition(c.point, c.maxDistance, result);
        EXPECT_EQ(found, c.found) << c.point.x << "," << c.point.y << " within " << c.maxDistance;
        if (found)
            EXPECT_LE(glm::distance(result, c.point), c.maxDistance + 1e-4f);
        else
            EXPECT_EQ(result, Vec3(99));
    }
}

TEST(NavMesh, ObstacleTopsAreNeverWalkable) {
    for (NavArea area : {NavArea::Walkable, NavArea::Obstacle}) {
        NavMeshBuilder builder;
        ndtest::addBox(builder, {-6, -0.2f, -6}, {6, 0, 6});
        ndtest::addBox(builder, {-1, 0, -1}, {1, 0.8f, 1}, area);  // a table
        auto mesh = builder.build();
        ASSERT_TRUE(mesh);
        Vec3 result;
        // The walkable table top is 2 m wide, so its middle survives the erosion at the edges;
        // marked as an obstacle, the same top gives nothing.
        EXPECT_EQ(mesh->samplePosition({0, 0.8f, 0}, 0.3f, result), area == NavArea::Walkable);
        // Either way the floor under it is cut away.
        EXPECT_FALSE(mesh->samplePosition({0, 0, 0}, 0.3f, result));
    }
}

TEST(NavMesh, NothingWalkableBuildsNoMesh) {
    NavMeshBuilder builder;
    EXPECT_FALSE(builder.build());
    ndtest::addBox(builder, {-2, 0, -2}, {2, 1, 2}, NavArea::Obstacle);
    EXPECT_FALSE(builder.build());
}

}  // namespace

namespace {

// A walkable box far larger than any house: built on a coarser grid, not in minutes and
// gigabytes; the mesh still spans it and a path still crosses it.
TEST(NavMesh, AHugeWalkableAreaIsBuiltOnACappedGrid) {
    // The box is 1200 m on a side, and the path crosses it diagonally from 50 m inside one corner
    // to 50 m inside the opposite one.
    NavMeshBuilder builder;
    ndtest::addBox(builder, {-600, -1, -600}, {600, 0, 600});
    auto mesh = builder.build();
    ASSERT_TRUE(mesh);
    NavPath path;
    ASSERT_TRUE(mesh->findPath({-550, 0, -550}, {550, 0, 550}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
}

}  // namespace
