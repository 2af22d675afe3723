#pragma once
// How the navigation mesh is built and searched. Distances in metres, angles in degrees.
#include "platform/core/Math.h"

namespace nd {

struct NavMeshSettings {
    // The agent the mesh is built for.
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.35f;
    float maxSlope = 45.0f;

    // Voxel grid. Near a quarter of the radius keeps the steps of a walled stair.
    float cellSize = 0.1f;
    float cellHeight = 0.05f;

    // Islands smaller than minRegionArea are dropped; regions below mergeRegionArea merge
    // into a neighbour (square metres).
    float minRegionArea = 0.64f;
    float mergeRegionArea = 4.0f;
    float maxEdgeLength = 12.0f;
    float maxEdgeError = 0.13f;
    float detailSampleDistance = 0.6f;
    float detailMaxError = 0.05f;

    // Half size of the box searched for the mesh around a path's ends and an agent's
    // destination. Tall enough for a point held at eye height, low enough not to reach the
    // other floor.
    Vec3 pointSearchExtents{2.0f, 1.8f, 2.0f};
};

}  // namespace nd
