#pragma once
// An engine with a navigation system over the two-floor geometry, for agent tests.
#include "NavGeometry.h"
#include "platform/core/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/navigation/OffMeshLink.h"

namespace ndtest {

struct AgentWorld {
    nd::Engine engine;
    nd::NavigationSystem nav;
    nd::World& world = engine.world();

    AgentWorld() {
        engine.addSystem(&nav);
        rebuild();
    }
    bool rebuild() {
        nd::NavMeshBuilder builder;
        addTwoFloors(builder);
        return nav.rebuild(builder);
    }
    // A link from beside the block onto its edge, read at the next rebuild.
    nd::GameObject* linkOntoBlock(nd::GameObject* parent = nullptr) {
        nd::GameObject* o = world.createObject("Link", parent);
        auto* link = o->addComponent<nd::OffMeshLink>();
        link->startPoint = kBesideBlock;
        link->endPoint = kBlockEdge;
        return o;
    }
    nd::NavMeshAgent* agent(const nd::Vec3& at, float speed = 2.0f) {
        nd::GameObject* o = world.createObject("Agent");
        o->transform().setPosition(at);
        auto* a = o->addComponent<nd::NavMeshAgent>();
        a->speed = speed;
        return a;
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
};

inline float flatDistance(const nd::Vec3& a, const nd::Vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace ndtest
