#pragma once
// The level screen of the game-flow tests with two rooms around it: a floor 12 x 6 m (x -6..6,
// z -3..3) split at x 0 by a wall with a doorway at z -0.6..0.6, whose door leaf blocks the
// navigation mesh while it is active. The player is tagged and carries a capsule mover; the
// neighbour stands on an agent with an animator, a kinematic body and a trigger volume for the
// catch, with an attack view and a caught view.
#include "neighbour_world/NeighbourAi.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include "../game_flow/FlowFixture.h"

namespace ndtest {

struct NeighbourWorld : FlowFixture {
    nd::PhysicsWorld physics;
    nd::NavigationSystem nav;
    nd::GameObject* player = nullptr;
    nd::GameObject* enemy = nullptr;
    nd::GameObject* doorLeaf = nullptr;
    nd::GameObject* attackCamera = nullptr;
    nd::GameObject* caughtAnim = nullptr;
    nd::GameObject* body = nullptr;
    nd::NeighbourAi* ai = nullptr;
    nd::Vec3 enemyStart{-3, 0, 0};
    nd::Vec3 playerStart{4, 0, 2};

    NeighbourWorld() {
        engine.addSystem(&physics);
        engine.addSystem(&nav);
        scenes.extra = [this](std::string_view scene, nd::World& w) {
            if (scene == "GamePlay") build(w);
        };
    }

    static nd::GameObject* box(nd::World& w, nd::GameObject* parent, const char* name,
                               const nd::Vec3& min, const nd::Vec3& max) {
        nd::GameObject* o = w.createObject(name, parent, false);
        o->transform().setLocalPosition((min + max) * 0.5f);
        o->addComponent<nd::BoxCollider>()->size = max - min;
        return o;
    }

    void build(nd::World& w) {
        nd::GameObject* house = w.createObject("House", nullptr, false);
        house->addComponent<nd::NavMeshSurface>();
        box(w, house, "Floor", {-6, -0.2f, -3}, {6, 0, 3});
        box(w, house, "WallA", {-0.1f, 0, -3}, {0.1f, 2.5f, -0.6f});
        box(w, house, "WallB", {-0.1f, 0, 0.6f}, {0.1f, 2.5f, 3});
        box(w, house, "Lintel", {-0.1f, 2.1f, -0.6f}, {0.1f, 2.5f, 0.6f});
        doorLeaf = box(w, house, "ClosedDoor", {-0.05f, 0, -0.6f}, {0.05f, 2.1f, 0.6f});
        doorLeaf->addComponent<nd::NavMeshObstacle>()->size = {0.8f, 2.1f, 1.2f};

        for (nd::GameObject* root : w.roots()) {
            if (root->name() == "Player") player = root;
            if (root->name() == "Spawns")
                for (nd::GameObject* spawn : root->children())
                    spawn->transform().setLocalPosition(playerStart);
        }
        player->setTag("Player");
        auto* mover = player->addComponent<nd::CharacterController>();
        mover->radius = 0.3f;
        mover->center = {0, 0.9f, 0};

        enemy = w.createObject("Enemy", nullptr, false);
        enemy->setTag("Enemy");
        enemy->transform().setPosition(enemyStart);
        enemy->addComponent<nd::Animator>();
        enemy->addComponent<nd::NavMeshAgent>();
        auto* rb = enemy->addComponent<nd::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        auto* reach = enemy->addComponent<nd::SphereCollider>();
        reach->isTrigger = true;
        reach->radius = 0.8f;
        reach->center = {0, 0.9f, 0};
        ai = enemy->addComponent<nd::NeighbourAi>();
        body = FlowScenes::child(w, enemy, "Body");
        attackCamera = FlowScenes::child(w, enemy, "AttackCamera", false);
        caughtAnim = FlowScenes::child(w, enemy, "CaughtAnim", false);
        ai->AttackCamera = attackCamera;
        ai->CaughtAnim = caughtAnim;
        ai->MainMesh.emplace_back(body);
    }

    // The level screen at `level` with the player at `at` (feet).
    void start(int level, const nd::Vec3& at) {
        playerStart = at;
        play(level);
    }
    void put(const nd::Vec3& at) {
        player->transform().setPosition(at);
        player->transform().setRotation(nd::Quat(1, 0, 0, 0));
    }
    nd::Vec3 enemyAt() const { return enemy->transform().position(); }
    nd::Animator& anim() const { return *enemy->getComponent<nd::Animator>(); }
    nd::NavMeshAgent& agent() const { return *enemy->getComponent<nd::NavMeshAgent>(); }
};

}  // namespace ndtest
