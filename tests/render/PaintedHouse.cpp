/*
 * Builds a furnished house from simple shapes with fixed sizes, places and colours, so that each
 * build gives the same scene. buildPaintedHouse() sets up the shell, furniture, figure and lights
 * and returns pointers to the parts a test may want to change. Nearly all geometry goes through
 * addPart(), which places a part relative to its parent. addProps() can add more objects
 * afterwards, and lightsOff() darkens a finished house. The ambient colour is not held in the
 * house but in the static RenderSettings, so it outlasts a world.
 */
#include "PaintedHouse.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/effects/Light.h"
#include "platform/effects/RenderSettings.h"

using nd::Color;
using nd::MeshShape;
using nd::Vec3;

namespace ndtest {
namespace {

constexpr Color kWall{0.86f, 0.82f, 0.72f, 1};
constexpr Color kWood{0.55f, 0.37f, 0.22f, 1};
constexpr Color kFloor{0.62f, 0.47f, 0.33f, 1};

// Radius and height of round shapes come from size: x is the diameter, y the height.
void shapeSize(nd::MeshRenderer& r, const Vec3& size) {
    // All three fields are written whatever the shape, so callers needn't tell them apart. A
    // capsule of {0.6, 1.5, 0} gets radius 0.3 and height 1.5; its z plays no part in either.
    r.size = size;
    r.radius = size.x * 0.5f;
    r.height = size.y;
}

void walls(nd::World& world, nd::GameObject* root) {
    // Wall height and thickness. Walls are centred at h / 2 so that they stand on y 0.
    const float h = 2.8f, t = 0.2f;
    addPart(world, root, "BackWall", MeshShape::Box, {0, h / 2, 5}, {12, h, t}, kWall);
    addPart(world, root, "LeftWall", MeshShape::Box, {-6, h / 2, 0}, {t, h, 10}, kWall);
    addPart(world, root, "RightWall", MeshShape::Box, {6, h / 2, 0}, {t, h, 10}, kWall);
    // Spans x -6 to -0.6, and its twin 0.6 to 6, which leaves a doorway 1.2 m wide.
    addPart(world, root, "FrontWallLeft", MeshShape::Box, {-3.3f, h / 2, -5}, {5.4f, h, t}, kWall);
    addPart(world, root, "FrontWallRight", MeshShape::Box, {3.3f, h / 2, -5}, {5.4f, h, t}, kWall);
    // Fills the doorway from y 2.2 up to the ceiling at 2.8.
    addPart(world, root, "OverDoor", MeshShape::Box, {0, 2.5f, -5}, {1.2f, 0.6f, t}, kWall);
    // Ends at z 0, and the back piece starts at 1.2: the gap between them is the passage between
    // the two rooms.
    addPart(world, root, "InnerWallFront", MeshShape::Box, {1, h / 2, -2.5f}, {t, h, 5}, kWall);
    addPart(world, root, "InnerWallBack", MeshShape::Box, {1, h / 2, 3.1f}, {t, h, 3.8f}, kWall);
    // Its underside meets the wall tops at 2.8, and the extra 0.2 m reaches the outer faces of the
    // walls, which are centred on the edge of the floor.
    addPart(world, root, "Ceiling", MeshShape::Box, {0, h + 0.1f, 0}, {12.2f, 0.2f, 10.2f},
            {0.93f, 0.93f, 0.9f, 1});
}

void furniture(nd::World& world, nd::GameObject* root, PaintedHouse& house) {
    // The floor's top is at 0.1, so the rug lies 1 cm above it; at equal height the two surfaces
    // would flicker through each other.
    addPart(world, root, "Rug", MeshShape::Plane, {-2.5f, 0.11f, 1.5f}, {3, 0, 2},
            {0.55f, 0.12f, 0.14f, 1});
    addPart(world, root, "TableTop", MeshShape::Box, {-2.5f, 0.75f, 1.5f}, {1.6f, 0.08f, 0.9f},
            kWood);
    // Four legs, set in from the edges of the top. They reach up to 0.72 and the top begins at
    // 0.71, so no gap shows.
    for (float x : {-3.2f, -1.8f})
        for (float z : {1.1f, 1.9f})
            addPart(world, root, "TableLeg", MeshShape::Cylinder, {x, 0.37f, z}, {0.08f, 0.7f, 0},
                    kWood);
    addPart(world, root, "Sofa", MeshShape::Box, {-5.3f, 0.45f, 1.5f}, {0.9f, 0.7f, 2.4f},
            {0.2f, 0.35f, 0.6f, 1});
    addPart(world, root, "SofaBack", MeshShape::Box, {-5.7f, 0.9f, 1.5f}, {0.25f, 0.8f, 2.4f},
            {0.2f, 0.35f, 0.6f, 1});
    addPart(world, root, "TvStand", MeshShape::Box, {-2.5f, 0.3f, 4.6f}, {1.8f, 0.6f, 0.5f},
            kWood);
    house.tv = addPart(world, root, "Tv", MeshShape::Box, {-2.5f, 1.05f, 4.75f},
                       {1.3f, 0.75f, 0.08f}, {0.45f, 0.75f, 0.95f, 1});
    // The screen opts out of lighting, unlike the other parts here, which keep the default.
    house.tv->getComponent<nd::MeshRenderer>()->receivesLight = false;
    addPart(world, root, "Vase", MeshShape::Sphere, {-1.9f, 0.97f, 1.4f}, {0.3f, 0.3f, 0.3f},
            {0.85f, 0.75f, 0.2f, 1});
    addPart(world, root, "Bin", MeshShape::Cylinder, {0.4f, 0.25f, 4.4f}, {0.4f, 0.5f, 0},
            {0.35f, 0.4f, 0.35f, 1});
    addPart(world, root, "Fridge", MeshShape::Box, {5.4f, 0.9f, 4.4f}, {0.8f, 1.8f, 0.7f},
            {0.92f, 0.94f, 0.95f, 1});
    addPart(world, root, "Counter", MeshShape::Box, {3.5f, 0.45f, 4.6f}, {3, 0.9f, 0.6f},
            {0.7f, 0.7f, 0.72f, 1});
}

// Takes the fields of both kinds of light: the sun is given a direction through `euler` and a
// range of 0, the lamp a place and a range but no angles.
nd::Light* addLight(nd::World& world, nd::GameObject* parent, const char* name,
                    nd::LightType type, const Vec3& position, const Vec3& euler, Color colour,
                    float intensity, float range) {
    nd::GameObject* o = world.createObject(name, parent);
    o->transform().setLocalPosition(position);
    o->transform().setLocalEulerAngles(euler);
    auto* l = o->addComponent<nd::Light>();
    l->type = type;
    l->color = colour;
    l->intensity = intensity;
    l->range = range;
    return l;
}

}  // namespace

nd::GameObject* addPart(nd::World& world, nd::GameObject* parent, const char* name,
                        MeshShape shape, const Vec3& position, const Vec3& size,
                        const Color& colour, bool isStatic) {
    nd::GameObject* o = world.createObject(name, parent);
    o->transform().setLocalPosition(position);
    auto* r = o->addComponent<nd::MeshRenderer>();
    r->shape = shape;
    // Needs only the size, so shape and size can be set in either order.
    shapeSize(*r, size);
    r->colour = colour;
    r->isStatic = isStatic;
    return o;
}

PaintedHouse buildPaintedHouse(nd::World& world) {
    PaintedHouse house;
    house.root = world.createObject("House");
    nd::GameObject* root = house.root;
    // Just below y 0, inside the thickness of the floor slab, which hides it indoors.
    addPart(world, root, "Garden", MeshShape::Plane, {0, -0.01f, 0}, {40, 0, 40},
            {0.3f, 0.55f, 0.25f, 1});
    addPart(world, root, "Floor", MeshShape::Box, {0, 0, 0}, {12, 0.2f, 10}, kFloor);
    walls(world, root);
    furniture(world, root, house);

    // An empty parent for body and head, so moving it moves both. Its parts are the only ones here
    // passed as not static.
    house.figure = world.createObject("Neighbour", root);
    house.figure->transform().setLocalPosition({-0.8f, 0, 3.2f});
    addPart(world, house.figure, "Body", MeshShape::Capsule, {0, 0.9f, 0}, {0.6f, 1.5f, 0},
            {0.35f, 0.25f, 0.6f, 1}, false);
    addPart(world, house.figure, "Head", MeshShape::Sphere, {0, 1.8f, 0}, {0.36f, 0.36f, 0.36f},
            {0.95f, 0.8f, 0.65f, 1}, false);

    house.sun = addLight(world, root, "Sun", nd::LightType::Directional, {0, 10, 0},
                         {50, 30, 0}, {1, 0.96f, 0.88f, 1}, 0.8f, 0);
    // Hangs above the middle of the table, 0.2 m below the ceiling.
    house.lamp = addLight(world, root, "CeilingLamp", nd::LightType::Point, {-2.5f, 2.6f, 1.5f},
                          {0, 0, 0}, {1, 0.85f, 0.6f, 1}, 1.2f, 7);
    nd::RenderSettings::setAmbientSkyColor({0.35f, 0.36f, 0.4f, 1});
    return house;
}

// Place, turn, colour and kind depend on the index alone, so a larger count keeps the props of a
// smaller one and adds to them. A count of 0 adds nothing.
void addProps(nd::World& world, nd::GameObject* parent, int count) {
    static const Color kColours[] = {{0.8f, 0.3f, 0.25f, 1}, {0.25f, 0.55f, 0.8f, 1},
                                     {0.9f, 0.8f, 0.3f, 1},  {0.4f, 0.7f, 0.35f, 1},
                                     {0.6f, 0.45f, 0.3f, 1}, {0.7f, 0.7f, 0.75f, 1}};
    for (int i = 0; i < count; ++i) {
        // A deterministic spiral of places, inside and around the house.
        const float a = float(i) * 2.399963f;
        // The square root keeps the spacing roughly even as the spiral grows. The first prop is
        // 0.6 m from the centre and number 100 is 6.1 m away.
        const float r = 0.6f + 0.55f * std::sqrt(float(i));
        const Vec3 at{std::cos(a) * r, 0, std::sin(a) * r};
        nd::GameObject* prop = world.createObject("Prop", parent);
        prop->transform().setLocalPosition(at);
        // 37 and 360 share no factor, so no angle repeats within 360 props; number 10 is turned by
        // 370 - 360 = 10 degrees.
        prop->transform().setLocalEulerAngles({0, float(i * 37 % 360), 0});
        const Color& c = kColours[i % 6];
        // A chair has six parts and the other kinds two, so every four props add twelve. With six
        // colours and four kinds the pairing repeats after twelve props.
        switch (i % 4) {
        case 0:  // a chair
            addPart(world, prop, "Seat", MeshShape::Box, {0, 0.45f, 0}, {0.45f, 0.06f, 0.45f}, c);
            addPart(world, prop, "Back", MeshShape::Box, {0, 0.75f, 0.2f}, {0.45f, 0.55f, 0.05f},
                    c);
            for (float x : {-0.19f, 0.19f})
                for (float z : {-0.19f, 0.19f})
                    addPart(world, prop, "Leg", MeshShape::Cylinder, {x, 0.22f, z},
                            {0.05f, 0.44f, 0}, c);
            break;
        case 1:  // a lamp
            addPart(world, prop, "Pole", MeshShape::Cylinder, {0, 0.6f, 0}, {0.06f, 1.2f, 0}, c);
            // The shade has a fixed pale colour; only the pole takes the prop's.
            addPart(world, prop, "Shade", MeshShape::Sphere, {0, 1.3f, 0}, {0.35f, 0.35f, 0.35f},
                    {0.95f, 0.9f, 0.75f, 1});
            break;
        case 2:  // a crate with a ball on it
            addPart(world, prop, "Crate", MeshShape::Box, {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, c);
            // The crate's top is at 0.5 and the ball's radius 0.15, so it rests on it. Three
            // places on in the table is always a different entry from the crate's.
            addPart(world, prop, "Ball", MeshShape::Sphere, {0, 0.65f, 0}, {0.3f, 0.3f, 0.3f},
                    kColours[(i + 3) % 6]);
            break;
        default:  // a bottle and a can
            addPart(world, prop, "Bottle", MeshShape::Capsule, {0, 0.2f, 0}, {0.12f, 0.4f, 0}, c);
            addPart(world, prop, "Can", MeshShape::Cylinder, {0.2f, 0.07f, 0}, {0.08f, 0.14f, 0},
                    kColours[(i + 1) % 6]);
            break;
        }
    }
}

// The lights are disabled, not removed, so the pointers in `house` stay usable and a test can
// switch them on again.
void lightsOff(PaintedHouse& house) {
    house.sun->setEnabled(false);
    house.lamp->setEnabled(false);
    // Sun and lamp don't account for the ambient light, so it has to be lowered separately. A
    // trace is left, so the picture isn't fully black.
    nd::RenderSettings::setAmbientSkyColor({0.03f, 0.03f, 0.05f, 1});
}

}  // namespace ndtest
