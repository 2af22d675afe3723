#pragma once
// The two-floor test geometry as boxes: the ground 12 x 12 m (x and z in [-6, 6]) at height 0;
// the upper floor at 3 m over z in [2, 6]; a walled 15-step stair between them at x in [-1, 1],
// z in [-2, 2]; and a block 1.5 m high at x in [3, 6], z in [-6, -3] whose top cannot be
// reached on foot.
#include "platform/core/Math.h"

namespace ndtest {

inline const nd::Vec3 kGround{-4, 0, -4};
inline const nd::Vec3 kUpper{4, 3, 4};
inline const nd::Vec3 kBlockTop{4.5f, 1.5f, -4.5f};
// Beside the block on the ground, and on the block's edge facing it.
inline const nd::Vec3 kBesideBlock{1.8f, 0, -4.5f};
inline const nd::Vec3 kBlockEdge{3.6f, 1.5f, -4.5f};

// Calls fn(name, min, max) for every box.
template <class Fn>
void forEachTwoFloorsBox(Fn&& fn) {
    using nd::Vec3;
    fn("Ground", Vec3(-6, -0.2f, -6), Vec3(6, 0, 6));
    fn("Upper", Vec3(-6, 2.8f, 2), Vec3(6, 3, 6));
    constexpr int kSteps = 15;
    constexpr float kRun = 4.0f / kSteps;
    for (int i = 0; i < kSteps; ++i)
        fn("Step", Vec3(-1, 0, -2 + kRun * float(i)),
           Vec3(1, 0.2f * float(i + 1), -2 + kRun * float(i + 1)));
    fn("StairWallLeft", Vec3(-1.2f, 0, -2), Vec3(-1, 4, 2));
    fn("StairWallRight", Vec3(1, 0, -2), Vec3(1.2f, 4, 2));
    fn("Block", Vec3(3, 0, -6), Vec3(6, 1.5f, -3));
}

}  // namespace ndtest
