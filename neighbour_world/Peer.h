#pragma once
// A component of another part of the game found by its class name: the player's interactions
// and controller, the neighbour's brain, the dialogs and hints. The verbs (throws, shots,
// reactions, world triggers) only ever switch a flag, set a speed or call an operation on these
// (game_flow/ComponentByName), so they need no more than the names, and they keep working
// whichever of those classes a scene carries.
#include <string_view>

#include "game_flow/ComponentByName.h"

namespace nd {

class GameObject;
class World;

class Peer : public ComponentByName {
public:
    Peer() = default;
    explicit Peer(Component* component) : ComponentByName(component, "peer call") {}

    // The component of that class on `object` itself.
    static Peer on(const GameObject* object, std::string_view className);
    // The component of that class on `object` or the nearest of its parents.
    static Peer above(const GameObject* object, std::string_view className);
    // The first created component of that class on an active object of the running world
    // (each of these classes has one live component in a level: its class-wide instance).
    static Peer find(const World& world, std::string_view className);
};

}  // namespace nd
