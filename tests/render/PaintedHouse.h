#pragma once
// A small furnished house drawn with simple solids, for the renderer's screenshots, the touch
// tests and the render benchmark. Living room x -6..1, kitchen x 1..6, z -5..5, floor at y 0,
// front door gap at z -5 around x 0.
#include "platform/core/Math.h"
#include "platform/graphics/MeshRenderer.h"

namespace nd {
class GameObject;
class Light;
class World;
}  // namespace nd

namespace ndtest {

struct PaintedHouse {
    nd::GameObject* root = nullptr;
    nd::Light* sun = nullptr;
    nd::Light* lamp = nullptr;      // the living-room ceiling lamp
    nd::GameObject* tv = nullptr;   // a glowing screen
    nd::GameObject* figure = nullptr;  // a standing neighbour figure (moving parts)
};

nd::GameObject* addPart(nd::World& world, nd::GameObject* parent, const char* name,
                        nd::MeshShape shape, const nd::Vec3& position, const nd::Vec3& size,
                        const nd::Color& colour, bool isStatic = true);

PaintedHouse buildPaintedHouse(nd::World& world);

// `count` furniture-like props of a few parts each, static, spread over both rooms and the
// garden, always in the same places.
void addProps(nd::World& world, nd::GameObject* parent, int count);

// Every light out and a dark ambient: the house at night.
void lightsOff(PaintedHouse& house);

}  // namespace ndtest
