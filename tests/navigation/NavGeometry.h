#pragma once
// Small hand-made geometry for navigation tests.
#include "TwoFloors.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace ndtest {

// The twelve triangles of an axis-aligned box.
void addBox(nd::NavMeshBuilder& builder, const nd::Vec3& min, const nd::Vec3& max,
            nd::NavArea area = nd::NavArea::Walkable);

// The boxes of TwoFloors.h, all walkable.
void addTwoFloors(nd::NavMeshBuilder& builder);

}  // namespace ndtest
