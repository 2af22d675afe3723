#pragma once
// A simple solid drawn at its object's transform: a box, cylinder, sphere, capsule or plane in
// one colour, optionally painted with a surface pattern (wood, wallpaper, tiles, grass, brick,
// carpet) that the renderer draws in world space from the colour and a second colour. Figures (characters, items) are children each carrying their own part. Static
// parts never move after they are shown: the renderer merges them into one buffer and rebuilds
// it only when the set of shown static parts changes.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace nd {

enum class MeshShape { Box, Cylinder, Sphere, Capsule, Plane };

// What the surface is made of. Patterns are laid out in world space on the face's plane, so
// neighbouring parts of one floor or wall line up.
enum class SurfacePattern { Plain, Wood, Wallpaper, Tiles, Grass, Brick, Carpet };

class MeshRenderer : public Component {
public:
    MeshShape shape = MeshShape::Box;
    Vec3 size{1, 1, 1};   // Box: edge lengths; Plane: x and z extent
    float radius = 0.5f;  // Cylinder, Sphere, Capsule
    float height = 1;     // Cylinder, Capsule (end to end)
    Color colour;
    SurfacePattern surface = SurfacePattern::Plain;
    // The pattern's second colour (seams, grout, mortar, stripes); fully transparent means a
    // darker shade of `colour`.
    Color patternColour{0, 0, 0, 0};
    // Size of the pattern: 1 is the natural size (planks 0.2 m wide, tiles 0.3 m, bricks 0.25 m).
    float patternScale = 1;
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
ND_ENUM(nd::SurfacePattern, {"Plain", 0}, {"Wood", 1}, {"Wallpaper", 2}, {"Tiles", 3},
        {"Grass", 4}, {"Brick", 5}, {"Carpet", 6});
