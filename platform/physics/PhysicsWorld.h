#pragma once
// The physics world: one Bullet world stepped once per fixed engine step, the colliders and
// rigid bodies that registered themselves, ray casts, and the contact events.
//
// Contacts are read from Bullet's contact manifolds after every step: two volumes touch when a
// contact point lies at a distance of at most zero (solids get a small tolerance so resting
// contact does not flicker). The touching pairs are diffed against the previous step's, keyed by
// the colliders' stable ids, so events always come in the same order: trigger enter, stay and
// exit, collision enter. Each event reaches every created component of both objects (a body's
// object too, when the collider sits on a child of it). Switching a collider off, or its object,
// reports the exits at once.
//
// The poses a step starts from are the objects' poses: static and kinematic volumes follow their
// objects, dynamic bodies moved by game code are teleported, then the step runs and dynamic
// bodies write their poses back.
//
// The app (or a test) creates one and adds it to the engine; components reach it through
// currentOrNull(). Without one, colliders and bodies are inert.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Contact.h"
#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btCollisionWorld;

namespace nd {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
struct BodySlot;
struct BulletParts;
struct ColliderSlot;
struct Pose;

constexpr std::uint32_t kAllLayers = 0xffffffffu;

// A swept sphere or capsule's first solid hit (the mover and particles use these).
struct SweepHit {
    GameObject* object = nullptr;
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float fraction = 1;  // of the way from start to end
};

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The most recently created world still alive, or nullptr.
    static PhysicsWorld* currentOrNull();

    void fixedStep(float dt) override;
    void sceneUnloading() override;
    void sceneLoaded() override;

    // Closest solid along the ray within maxDistance; triggers are ignored. `direction` need not
    // be normalised (a zero direction hits nothing). A ray starting inside a convex volume does
    // not hit that volume.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance) const;
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      std::uint32_t layerMask) const;
    // Closest solid a sphere of `radius` meets moving from `from` to `to` (triggers ignored).
    std::optional<SweepHit> sphereSweep(const Vec3& from, const Vec3& to, float radius) const;

    void setGravity(const Vec3& g);
    Vec3 gravity() const { return gravity_; }
    std::uint64_t stepCount() const { return steps_; }
    // How many volume and body poses the world has recomputed to see whether they moved: only
    // those whose object or a parent changed since the last look are.
    std::uint64_t posesRead() const { return posesRead_; }

    // Registration, called by the components themselves.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void forgetCollider(Collider& collider);
    void rebuildCollider(Collider& collider);
    void colliderEdited(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void forgetBody(Rigidbody& body);

    // For the character mover: builds what is pending, then sweeps its capsule (skipping itself,
    // triggers and dynamic bodies, and hits it is moving away from).
    void prepare();
    std::optional<SweepHit> sweepCharacter(const CharacterController& mover, const Vec3& from,
                                           const Vec3& to) const;
    std::optional<RaycastHit> raycastIgnoring(const Vec3& origin, const Vec3& direction,
                                              float maxDistance, const btCollisionObject* skip,
                                              bool skipDynamic) const;
    // The mover touched `other` (a solid it swept into) during this step.
    void noteCharacterTouch(const CharacterController& mover, Collider& other, const Vec3& point,
                            const Vec3& normal);
    // Touches of the mover's previous move are replaced by those of the next one.
    void clearCharacterTouches(const CharacterController& mover);
    // The mover's proxy follows the mover at once (after a move).
    void placeCharacter(CharacterController& mover);

    const btCollisionObject* proxyOf(const CharacterController& mover) const;

    btDiscreteDynamicsWorld& bullet();

private:
    struct PairKey {
        std::uint64_t a = 0, b = 0;  // collider ids, a < b
        bool trigger = false;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Touch {
        PairKey key;
        Vec3 point{0, 0, 0};
        Vec3 normal{0, 0, 0};  // from b towards a
    };

    struct PendingExit {
        Collider* removed;
        std::uint64_t otherId;
        Vec3 point, normal;
    };

    void flushExits();
    void sync();
    void lookAt(ColliderSlot& slot);
    void look(ColliderSlot& slot);
    bool readJournal();
    void lookUnder(const GameObject& object);
    void syncOwner(ColliderSlot& slot);
    void buildCollider(ColliderSlot& slot);
    void buildBody(BodySlot& slot);
    static btCollisionShape* bodyShape(BodySlot& slot);
    void destroyStandalone(ColliderSlot& slot);
    void destroyRigid(BodySlot& slot);
    void placeStandalone(ColliderSlot& slot, const Pose& pose, bool force);
    void placeBody(BodySlot& slot, float dt);
    void applyBodyInputs(BodySlot& slot, float dt);
    void writeBack(BodySlot& slot);
    void wakeTouching(const btCollisionObject* object);
    void collectTouches(std::vector<Touch>& out);
    void dispatchEvents(const std::vector<Touch>& now);
    void deliver(ContactKind kind, const Touch& t);
    void deliverPair(ContactKind kind, Collider& a, Collider& b, const Vec3& point,
                     const Vec3& normal);
    std::optional<RaycastHit> castRay(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      std::uint32_t layerMask, const btCollisionObject* skip,
                                      bool skipDynamic) const;
    static Vec3 approachVelocity(const Collider& c);
    Collider* colliderById(std::uint64_t id) const;
    BodySlot* findOwner(const Collider& collider) const;
    void registerExisting();
    void removeSlot(Collider& collider, bool reportExits);
    void removeBodySlot(Rigidbody& body);

    std::unique_ptr<BulletParts> bt_;
    std::vector<std::unique_ptr<ColliderSlot>> colliders_;  // registration order
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    std::unordered_map<std::uint64_t, ColliderSlot*> byId_;
    std::vector<Touch> touching_;                            // sorted by key
    std::vector<Touch> moverTouches_;                        // of each mover's last move
    std::vector<PendingExit> pendingExits_;
    int dispatching_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t steps_ = 0;
    std::uint64_t posesRead_ = 0;
    // Volumes to look at before the next step: new, rebuilt, or under a transform that changed.
    std::vector<ColliderSlot*> toLook_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t lookedAt_ = 0;        // Transform::changeClock() at the last look
    std::uint64_t journalEpoch_ = 0;    // of the transform journal, when last read
    std::size_t journalRead_ = 0;       // entries read of it
    Vec3 gravity_{0, -9.81f, 0};
    bool dirty_ = true;
    bool unloading_ = false;
    PhysicsWorld* previous_ = nullptr;
};

}  // namespace nd
