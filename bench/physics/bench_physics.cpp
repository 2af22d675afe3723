// A physics step of the test house filled up to about 100 static boxes, with 30 dynamic bodies,
// the character mover walking the corridor and 20 trigger volumes; and ray casts in it.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scenefile/SceneLibrary.h"

namespace {

constexpr float kDt = 1.0f / 50.0f;

struct HouseWorld {
    nd::Engine engine;
    nd::PhysicsWorld physics;
    nd::SceneLibrary library{ND_SCENES_DIR};
    nd::CharacterController* walker = nullptr;
    std::vector<nd::Rigidbody*> bodies;
    int staticBoxes = 0;
    float direction = 1;

    HouseWorld() {
        engine.addSystem(&physics);
        engine.scenes().setSource(&library);
        engine.scenes().loadNow("TestHouse");
        nd::World& w = engine.world();
        w.visit([&](nd::GameObject& o) { staticBoxes += o.getComponent<nd::BoxCollider>() ? 1 : 0; });
        // Shelves along the south room's walls bring the static boxes to about 100.
        for (int i = 0; staticBoxes < 100; ++i, ++staticBoxes)
            box("Shelf", {0.5f + float(i % 19), 0.3f + float(i / 19) * 0.7f, 0.4f},
                {0.8f, 0.1f, 0.4f});
        for (int i = 0; i < 30; ++i) {
            nd::GameObject* o = box("Crate", {12 + float(i % 6) * 0.8f, 0.2f, 9 + float(i / 6) * 0.8f},
                                    {0.4f, 0.4f, 0.4f});
            bodies.push_back(o->addComponent<nd::Rigidbody>());
        }
        for (int i = 0; i < 20; ++i)
            box("Zone", {1 + float(i), 1, 5}, {0.5f, 2, 1.6f})->getComponent<nd::BoxCollider>()->isTrigger =
                true;
        nd::GameObject* player = w.createObject("Player");
        player->transform().setPosition({2, 0.05f, 5});
        walker = player->addComponent<nd::CharacterController>();
        walker->center = {0, 0.9f, 0};
        walker->radius = 0.3f;
        for (int i = 0; i < 200; ++i) frame();  // the crates settle
    }
    nd::GameObject* box(const char* name, const nd::Vec3& at, const nd::Vec3& size) {
        nd::GameObject* o = engine.world().createObject(name);
        o->transform().setPosition(at);
        o->addComponent<nd::BoxCollider>()->size = size;
        return o;
    }
    void frame() {
        const float x = walker->transform().position().x;
        if (x > 18) direction = -1;
        if (x < 2) direction = 1;
        walker->move({direction * 3 * kDt, -0.02f, 0});
        physics.fixedStep(kDt);
    }
};

// One fixed step with the mover's move; the crates at rest (as most of a house's bodies are).
void BM_HouseStep(benchmark::State& state) {
    HouseWorld house;
    for (auto _ : state) house.frame();
    state.counters["static_boxes"] = house.staticBoxes;
}
BENCHMARK(BM_HouseStep)->Unit(benchmark::kMicrosecond);

// The same with every crate kept awake: the worst case.
void BM_HouseStepAllAwake(benchmark::State& state) {
    HouseWorld house;
    for (auto _ : state) {
        for (nd::Rigidbody* b : house.bodies) b->wakeUp();
        house.frame();
    }
}
BENCHMARK(BM_HouseStepAllAwake)->Unit(benchmark::kMicrosecond);

// The same world in Bullet alone, for the table's ratio: the house's boxes as they stand after
// the crates settled (static boxes, the crates as dynamic bodies of mass 1, the zones as objects
// without contact response), and the mover as a capsule swept once per step along the same back
// and forth (the engine's mover sweeps more: up, across, down).
struct BareHouse {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    btCapsuleShape capsule{0.3f, 1.2f};
    btTransform mover;
    float direction = 1;

    explicit BareHouse(HouseWorld& house) {
        world.setGravity({0, -9.81f, 0});
        house.engine.world().visit([&](nd::GameObject& o) {
            for (nd::BoxCollider* c : o.getComponents<nd::BoxCollider>()) add(o, *c);
        });
        const nd::Vec3 p = house.walker->transform().position();
        mover.setIdentity();
        mover.setOrigin({p.x, p.y + 0.9f, p.z});
        for (int i = 0; i < 200; ++i) frame();
    }
    void add(nd::GameObject& o, const nd::BoxCollider& c) {
        const nd::Transform& t = o.transform();
        const nd::Vec3 scale = glm::abs(t.lossyScale());
        const nd::Vec3 half = c.size * scale * 0.5f;
        const nd::Quat q = t.rotation();
        const nd::Vec3 at = t.transformPoint(c.center);
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)));
        btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), btVector3(at.x, at.y, at.z));
        if (o.getComponent<nd::Rigidbody>()) {
            btVector3 inertia;
            shapes.back()->calculateLocalInertia(1, inertia);
            motions.push_back(std::make_unique<btDefaultMotionState>(pose));
            auto body = std::make_unique<btRigidBody>(1, motions.back().get(), shapes.back().get(), inertia);
            world.addRigidBody(body.get());
            objects.push_back(std::move(body));
            return;
        }
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes.back().get());
        object->setWorldTransform(pose);
        if (c.isTrigger) {
            object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world.addCollisionObject(object.get());
        } else {
            // Static solids never pair with one another, as Bullet's own static filter has it.
            world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        }
        objects.push_back(std::move(object));
    }
    void frame() {
        const float x = mover.getOrigin().x();
        if (x > 18) direction = -1;
        if (x < 2) direction = 1;
        btTransform to = mover;
        to.setOrigin(mover.getOrigin() + btVector3(direction * 3 * kDt, -0.02f, 0));
        btCollisionWorld::ClosestConvexResultCallback hit(mover.getOrigin(), to.getOrigin());
        world.convexSweepTest(&capsule, mover, to, hit);
        mover.getOrigin().setInterpolate3(mover.getOrigin(), to.getOrigin(),
                                          hit.hasHit() ? hit.m_closestHitFraction : 1);
        world.stepSimulation(kDt, 0, kDt);
    }
    ~BareHouse() {
        for (auto& o : objects) {
            if (auto* body = btRigidBody::upcast(o.get()))
                world.removeRigidBody(body);
            else
                world.removeCollisionObject(o.get());
        }
    }
};

void BM_HouseStepBareBullet(benchmark::State& state) {
    HouseWorld house;
    BareHouse bare(house);
    for (auto _ : state) bare.frame();
    state.counters["objects"] = double(bare.objects.size());
}
BENCHMARK(BM_HouseStepBareBullet)->Unit(benchmark::kMicrosecond);

// One ray cast, cycling through rays across both floors.
void BM_HouseRaycast(benchmark::State& state) {
    HouseWorld house;
    std::vector<std::pair<nd::Vec3, nd::Vec3>> rays;
    for (int i = 0; i < 64; ++i) {
        const float a = float(i) * 0.41f;
        rays.push_back({{1 + float(i % 18), 1.5f + float(i % 2) * 3, 1 + float(i % 13)},
                        {std::cos(a), -0.2f, std::sin(a)}});
    }
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto& [origin, dir] = rays[i++ % rays.size()];
        const auto hit = house.physics.raycast(origin, dir, 30);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_ratio"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_HouseRaycast);

}  // namespace
