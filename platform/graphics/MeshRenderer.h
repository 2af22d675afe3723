#pragma once
// A simple solid drawn at its object's transform: a box, cylinder, sphere, capsule or plane in
// one colour. Figures (characters, items) are children each carrying their own part. Static
// parts never move after they are shown: the renderer merges them into one buffer and rebuilds
// it only when the set of shown static parts changes.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace nd {

enum class MeshShape { Box, Cylinder, Sphere, Capsule, Plane };

class MeshRenderer : public Component {
public:
    MeshShape shape = MeshShape::Box;
    Vec3 size{1, 1, 1};   // Box: edge lengths; Plane: x and z extent
    float radius = 0.5f;  // Cylinder, Sphere, Capsule
    float height = 1;     // Cylinder, Capsule (end to end)
    Color colour;
    bool isStatic = false;
    // Lit by the scene's lights; off for parts that glow on their own (screens, markers).
    bool receivesLight = true;

    void onEnable() override;
    void onDisable() override;

    // Changes whenever a static part is shown or hidden anywhere in the process.
    static std::uint64_t staticSetVersion() { return staticVersion_; }
    static void markStaticSetChanged() { ++staticVersion_; }

private:
    static inline std::uint64_t staticVersion_ = 0;
};

}  // namespace nd

ND_ENUM(nd::MeshShape, {"Box", 0}, {"Cylinder", 1}, {"Sphere", 2}, {"Capsule", 3}, {"Plane", 4});
