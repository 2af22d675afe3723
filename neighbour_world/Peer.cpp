/*
 * Looks components up by comparing class names and returns an empty Peer, which tests false, when
 * nothing matches or the object is null.
 */
#include "neighbour_world/Peer.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace nd {

Peer Peer::on(const GameObject* object, std::string_view className) {
    if (!object) return Peer();
    for (const auto& c : object->components())
        if (c->created() && c->className() == className) return Peer(c.get());
    return Peer();
}

Peer Peer::above(const GameObject* object, std::string_view className) {
    for (const GameObject* o = object; o; o = o->parent())
        if (Peer p = on(o, className)) return p;
    return Peer();
}

Peer Peer::find(const World& world, std::string_view className) {
    Component* found = nullptr;
    world.visit([&](GameObject& o) {
        // The visit goes on after a match, so this test keeps the first one.
        if (found || !o.activeInHierarchy()) return;
        if (Peer p = on(&o, className)) found = p.component();
    });
    return Peer(found);
}

}  // namespace nd
