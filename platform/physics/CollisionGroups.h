#pragma once
// Every Bullet object is added with one of these groups and the matching mask. Bullet's default
// groups never pair static with kinematic objects, so a static trigger would not see a kinematic
// mover; these masks list every pairing the game needs and nothing else:
//   solid static    - dynamic, body triggers
//   solid kinematic - dynamic, all triggers
//   solid dynamic   - everything
//   static trigger  - kinematic, dynamic, body triggers, the mover
//   body trigger    - everything
//   mover proxy     - dynamic, all triggers
namespace nd::collision {

enum Group : int {
    kStaticSolid = 1 << 0,
    kKinematicSolid = 1 << 1,
    kDynamicSolid = 1 << 2,
    kStaticTrigger = 1 << 3,
    kBodyTrigger = 1 << 4,
    kMover = 1 << 5,
};

constexpr int kAll = kStaticSolid | kKinematicSolid | kDynamicSolid | kStaticTrigger |
                     kBodyTrigger | kMover;

constexpr int maskFor(int group) {
    switch (group) {
        case kStaticSolid: return kDynamicSolid | kBodyTrigger;
        case kKinematicSolid: return kDynamicSolid | kStaticTrigger | kBodyTrigger;
        case kDynamicSolid: return kAll;
        case kStaticTrigger: return kKinematicSolid | kDynamicSolid | kBodyTrigger | kMover;
        case kBodyTrigger: return kAll;
        case kMover: return kDynamicSolid | kStaticTrigger | kBodyTrigger;
        default: return 0;
    }
}

}  // namespace nd::collision
