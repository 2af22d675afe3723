/*
 * Keeps one Bullet world in step with the game's colliders and rigid bodies, and turns its
 * contacts into enter, stay and exit events. Registering or editing a collider merely lists its
 * slot; sync() compares, places or rebuilds the listed ones, bodies before standalone volumes. A
 * fixed step runs sync, hands moved poses and forces to Bullet, steps, writes active bodies back,
 * then compares the sorted touches with the last step's for events. Slots own the Bullet objects
 * and shapes, so an object leaves the world before its slot goes. Events find colliders by id,
 * since callbacks may remove them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/Rigidbody.h"

namespace nd {

namespace {

// Bullet's world, with one thing it leaves undone. The contacts it predicts for a fast body
// (continuous collision) are kept in the dispatcher until the next step begins, naming both
// objects, and taking either object out of the world does not drop them. Waking what touched the
// next volume taken out then read an object already freed. Taking an object out here takes its
// predicted contacts along, so every contact the dispatcher holds names objects still in the world.
struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void takeOut(btCollisionObject* object) {
        // Compacts the list in place: with manifolds A, B, C and B naming the object, B is
        // released, C moves to index 1 and the list shrinks to two.
        int kept = 0;
        for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
            btPersistentManifold* m = m_predictiveManifolds[i];
            if (m->getBody0() == object || m->getBody1() == object)
                m_dispatcher1->releaseManifold(m);
            else
                m_predictiveManifolds[kept++] = m;
        }
        m_predictiveManifolds.resize(kept);
        removeCollisionObject(object);  // a rigid body's own removal is chosen inside
    }
};

}  // namespace

// Members are destroyed in reverse order, so the world goes before the solver, broadphase and
// dispatcher it points to. Keep it last.
struct BulletParts {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

namespace {

// The world made last. Each world remembers the one before it and puts it back when destroyed.
PhysicsWorld* gCurrent = nullptr;
int gWorlds = 0;  // alive; the only one clears the transform journal after reading it
std::uint64_t gNextColliderId = 1;  // process-wide, so ids never repeat across worlds

// Resting solids hover around zero distance; this keeps their contact from flickering.
constexpr float kSolidTouchDistance = 0.01f;
// Queries take part as a dynamic solid: every group's mask accepts those.
constexpr int kQueryGroup = collision::kDynamicSolid;
// Caps a ray's length, so a caller may pass infinity as the distance and still get a finite end
// point.
constexpr float kLongestRay = 1.0e5f;

bool isDynamicBody(const btCollisionObject* o) {
    const BodySlot* owner = ownerOf(o);
    return owner && !owner->kinematic && owner->rigid;
}

bool layerIn(const Collider* c, std::uint32_t mask) {
    // Clamped because a shift by 32 or more is undefined: layer 40 counts as 31 and layer -3 as 0.
    const auto layer = static_cast<std::uint32_t>(std::clamp(c->layer, 0, 31));
    return (mask >> layer) & 1u;
}

// Queries meet solids only, and never the object asking.
bool queryMeets(const btBroadphaseProxy* proxy, const btCollisionObject* skip, bool skipDynamic) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == skip || !o->hasContactResponse()) return false;
    return !skipDynamic || !isDynamicBody(o);
}

// Solid hits only; a compound child's index arrives as the triangle index.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, std::uint32_t layers,
                const btCollisionObject* skipObject, bool skipDynamicBodies)
        : ClosestRayResultCallback(from, to), mask(layers), skip(skipObject),
          skipDynamic(skipDynamicBodies) {
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = collision::kAll;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queryMeets(proxy, skip, skipDynamic) &&
               ClosestRayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = colliderAt(r.m_collisionObject, part);
        // Returning the current fraction leaves the ray as long as it was, so a volume on a
        // masked-out layer does not hide what stands behind it.
        if (!c || !layerIn(c, mask)) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    std::uint32_t mask;
    const btCollisionObject* skip;
    bool skipDynamic;
    Collider* collider = nullptr;
};

// Closest solid in the way of a moving convex shape, ignoring what it moves away from.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* skipObject,
                  bool skipDynamicBodies)
        : ClosestConvexResultCallback(from, to), skip(skipObject), skipDynamic(skipDynamicBodies),
          direction((to - from).safeNormalize()) {
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = collision::kAll;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queryMeets(proxy, skip, skipDynamic) &&
               ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btVector3 n = normalInWorld
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                      r.m_hitNormalLocal;
        // Only surfaces the shape moves against count. Sliding along a floor, direction (1,0,0)
        // against normal (0,1,0) gives 0 and is ignored; falling onto it, (0,-1,0) gives -1 and is
        // kept. Without this a shape already resting on a surface would be stopped at once by it.
        if (n.dot(direction) > -1e-4f) return m_closestHitFraction;
        const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = colliderAt(r.m_hitCollisionObject, part);
        if (!c) return m_closestHitFraction;
        collider = c;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
    const btCollisionObject* skip;
    bool skipDynamic;
    btVector3 direction;
    Collider* collider = nullptr;
};

// Where the segment from `from` to `to` enters a box, as a fraction of it; none from inside.
bool rayIntoBox(const btBoxShape& box, const btTransform& pose, const btVector3& from,
                const btVector3& to, btScalar& fraction, btVector3& normal) {
    // Slab test in the box's own frame: the segment is inside the box between the latest entry and
    // the earliest exit over the three axes. From (-3,0,0) to (1,0,0) against a box of half size 1
    // at the origin, x gives t1 = 2/4 and t2 = 4/4, so the hit is at 0.5 with normal (-1,0,0).
    const btTransform inverse = pose.inverse();
    const btVector3 o = inverse * from;
    const btVector3 d = inverse.getBasis() * (to - from);
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: a start outside them can never get in, a start between
        // them leaves the other axes to decide. This also avoids dividing by zero.
        if (btFabs(d[i]) < btScalar(1e-12)) {
            if (btFabs(o[i]) > half[i]) return false;
            continue;
        }
        btScalar t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = i;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // A negative entry means the segment starts inside the box or the box lies behind it; above 1
    // the box begins past the end. No axis at all means a segment without length.
    if (axis < 0 || enter < 0 || enter > 1) return false;
    btVector3 local(0, 0, 0);
    local[axis] = d[axis] > 0 ? -1 : 1;
    fraction = enter;
    normal = pose.getBasis() * local;
    return true;
}

// Visits what the broadphase finds along the ray: boxes (most of a house) are met exactly by a
// slab test, everything else through Bullet's own ray test.
struct RayVisitor : btBroadphaseRayCallback {
    RayVisitor(const btVector3& from, const btVector3& to, RayCallback& callback)
        : from_(from), to_(to), callback_(callback) {
        // The fields set here are what the broadphase reads to test its bounds: the inverse
        // direction, with a huge value standing for division by zero, the sign that picks the near
        // side of each axis, and the length of the segment as the farthest distance along the unit
        // direction.
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be closer than a hit at fraction 0, so further volumes are not tested.
        if (callback_.m_closestHitFraction == 0) return false;
        if (!callback_.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                            btTransform(btQuaternion::getIdentity(), to_),
                                            object, shape, object->getWorldTransform(), callback_);
            return true;
        }
        btScalar fraction = 1;
        btVector3 normal;
        // Volumes arrive in no guaranteed order of distance, so a box counts only if it is at
        // least as near as the best hit so far. It is reported without shape info, which the
        // callback turns into part -1.
        if (rayIntoBox(*static_cast<const btBoxShape*>(shape), object->getWorldTransform(), from_,
                       to_, fraction, normal) &&
            fraction <= callback_.m_closestHitFraction) {
            btCollisionWorld::LocalRayResult result(object, nullptr, normal, fraction);
            callback_.addSingleResult(result, true);
        }
        return true;
    }
    btVector3 from_, to_;
    RayCallback& callback_;
};

// Walks from the object to its root beside the stored chain. A replaced parent, a longer chain and
// a shorter one all compare unequal; the last is caught by the final length check.
bool sameChain(const std::vector<const GameObject*>& chain, const GameObject& object) {
    std::size_t i = 0;
    for (const GameObject* o = &object; o; o = o->parent(), ++i)
        if (i >= chain.size() || chain[i] != o) return false;
    return i == chain.size();
}

std::vector<const GameObject*> chainOf(const GameObject& object) {
    std::vector<const GameObject*> out;
    for (const GameObject* o = &object; o; o = o->parent()) out.push_back(o);
    return out;
}

const GameObject& rootOf(const GameObject& object) {
    const GameObject* o = &object;
    while (o->parent()) o = o->parent();
    return *o;
}

}  // namespace

// Components that are already live are picked up last, once the world is set up and current. They
// are merely listed here; their Bullet objects come with the first sync.
PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<BulletParts>()), previous_(gCurrent) {
    bt_->world.setGravity(toBt(gravity_));
    // Moved statics are refreshed one by one; sleeping objects keep their bounds.
    bt_->world.setForceUpdateAllAabbs(false);
    gCurrent = this;
    ++gWorlds;
    registerExisting();
}

// Each Bullet object leaves the world while its slot still owns it, and each component loses its
// pointers into this world, so its later removal finds nothing to do. No exits are reported.
// Bodies go before colliders because their compounds point at shapes the collider slots own.
PhysicsWorld::~PhysicsWorld() {
    --gWorlds;
    for (auto& c : colliders_) {
        if (c->object) bt_->world.takeOut(c->object.get());
        c->collider->physics_ = nullptr;
        c->collider->slot_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->rigid) bt_->world.takeOut(b->rigid.get());
        b->body->physics_ = nullptr;
        b->body->slot_ = nullptr;
    }
    bodies_.clear();
    colliders_.clear();
    // A newer world may have become current meanwhile, and then it stays so.
    if (gCurrent == this) gCurrent = previous_;
}

PhysicsWorld* PhysicsWorld::currentOrNull() { return gCurrent; }

btDiscreteDynamicsWorld& PhysicsWorld::bullet() { return bt_->world; }

const btCollisionObject* PhysicsWorld::proxyOf(const CharacterController& mover) const {
    return mover.slot_ ? mover.slot_->object.get() : nullptr;
}

void PhysicsWorld::registerExisting() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    engine->world().visit([&](GameObject& o) {
        for (const auto& c : o.components()) {
            // Components not yet created or not active are passed over. Bodies and colliders may
            // come in either order, since addBody lists the colliders below it again.
            if (!c->isActiveAndEnabled() || !c->created()) continue;
            if (auto* body = dynamic_cast<Rigidbody*>(c.get())) addBody(*body);
            if (auto* collider = dynamic_cast<Collider*>(c.get())) addCollider(*collider);
        }
    });
}

void PhysicsWorld::setGravity(const Vec3& g) {
    // Kept as well as passed on: applyBodyInputs() reads it when a body's gravity is switched back
    // on.
    gravity_ = g;
    bt_->world.setGravity(toBt(g));
    // Bodies with gravity off keep it off (their flag makes the world leave them alone).
}

// ---- registration -------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
    // A second registration does nothing. The slot's address is stable because the list holds
    // pointers, so the collider, the id map and the look list may all refer to it while the list
    // grows.
    if (collider.slot_) return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &collider;
    slot->order = nextOrder_++;
    // Given once and kept through removal, so a collider switched off and on again sorts in the
    // same place in the contact events.
    if (collider.id_ == 0) collider.id_ = gNextColliderId++;
    collider.physics_ = this;
    collider.slot_ = slot.get();
    byId_[collider.id_] = slot.get();
    look(*slot);
    colliders_.push_back(std::move(slot));
    dirty_ = true;
}

void PhysicsWorld::removeCollider(Collider& collider) { removeSlot(collider, !unloading_); }

// Reports nothing even outside an unload: a queued exit would hold a pointer to the collider until
// it is delivered.
void PhysicsWorld::forgetCollider(Collider& collider) { removeSlot(collider, false); }

void PhysicsWorld::removeSlot(Collider& collider, bool reportExits) {
    // Pairs of this collider leave both touch lists, so the next step's comparison does not report
    // their exits a second time. Solid pairs end without an event; only trigger pairs are
    // collected for one.
    ColliderSlot* slot = collider.slot_;
    if (!slot) return;
    const std::uint64_t id = collider.id_;
    // Take the pairs out first: the exits are delivered once the slot is gone, so a callback
    // that switches more things off finds a consistent world.
    std::vector<Touch> exits;
    for (const Touch& t : touching_)
        if ((t.key.a == id || t.key.b == id) && t.key.trigger) exits.push_back(t);
    std::erase_if(touching_, [id](const Touch& t) { return t.key.a == id || t.key.b == id; });
    std::erase_if(moverTouches_, [id](const Touch& t) { return t.key.a == id || t.key.b == id; });
    // The body's compound points at this volume's shape, which is about to go, so the whole body
    // comes down and is rebuilt from its remaining solids at the next sync. destroyRigid() keeps
    // its velocity for that.
    if (slot->owner && !slot->standalone()) {
        destroyRigid(*slot->owner);
        slot->owner->needsBuild = true;
    }
    destroyStandalone(*slot);
    // The look list holds plain pointers; one left behind would be followed by the next sync.
    if (slot->listed) std::erase(toLook_, slot);
    byId_.erase(id);
    std::erase_if(colliders_, [slot](const auto& s) { return s.get() == slot; });
    collider.physics_ = nullptr;
    collider.slot_ = nullptr;
    dirty_ = true;
    if (!reportExits) return;
    // Removed from inside a contact callback: the exits follow the event being delivered, so
    // nobody hears an exit before the enter it ends. (A removed component's memory lives until
    // the frame's removal step.)
    for (const Touch& t : exits) {
        const Vec3 normal = t.key.a == id ? t.normal : -t.normal;  // from the other towards this
        pendingExits_.push_back({&collider, t.key.a == id ? t.key.b : t.key.a, t.point, normal});
    }
    if (dispatching_ == 0) flushExits();
}

void PhysicsWorld::flushExits() {
    // A callback can remove more colliders and so queue more exits. Moving the batch out first
    // keeps the loop from walking a vector that grows, and the outer loop runs until none are
    // left. An exit whose other side has gone as well is dropped.
    while (!pendingExits_.empty()) {
        std::vector<PendingExit> batch;
        batch.swap(pendingExits_);
        for (const PendingExit& e : batch)
            if (Collider* other = colliderById(e.otherId))
                deliverPair(ContactKind::TriggerExit, *e.removed, *other, e.point, e.normal);
    }
}

void PhysicsWorld::rebuildCollider(Collider& collider) {
    if (!collider.slot_) return;
    // Unlike colliderEdited(), this rebuilds without comparing keys, which an in-place edit would
    // leave equal. It also marks the world dirty, so a query before the next step already sees the
    // new shape.
    collider.slot_->needsBuild = true;
    look(*collider.slot_);
    dirty_ = true;
}

void PhysicsWorld::colliderEdited(Collider& collider) {
    // Lists the volume without marking the world dirty, so the edit alone does not make a query
    // sync; the next step does.
    if (collider.slot_) look(*collider.slot_);
}

void PhysicsWorld::addBody(Rigidbody& body) {
    if (body.slot_) return;
    auto slot = std::make_unique<BodySlot>();
    slot->body = &body;
    body.physics_ = this;
    body.slot_ = slot.get();
    bodies_.push_back(std::move(slot));
    // Colliders at or below the body may belong to it now.
    for (auto& c : colliders_)
        if (isSelfOrBelow(&c->collider->gameObject(), &body.gameObject())) {
            c->needsBuild = true;
            look(*c);
        }
    dirty_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& body) { removeBodySlot(body); }

void PhysicsWorld::forgetBody(Rigidbody& body) { removeBodySlot(body); }

void PhysicsWorld::removeBodySlot(Rigidbody& body) {
    BodySlot* slot = body.slot_;
    if (!slot) return;
    // Runs while the slot is alive, as it frees the solids from the compound and saves the
    // velocity in the component. The owner pointers of solids and triggers are then cleared before
    // the slot is erased; left in place, syncOwner() would write through them.
    destroyRigid(*slot);
    for (auto& c : colliders_) {
        if (c->owner != slot) continue;
        c->owner = nullptr;
        c->needsBuild = true;
        look(*c);
    }
    std::erase_if(bodies_, [slot](const auto& s) { return s.get() == slot; });
    body.physics_ = nullptr;
    body.slot_ = nullptr;
    dirty_ = true;
}

void PhysicsWorld::sceneUnloading() {
    // The scene's objects go without exit events; kept objects stay in the world.
    unloading_ = true;
    // Emptied for kept objects too, so a kept pair that still touches counts as a new contact at
    // the next step.
    touching_.clear();
    moverTouches_.clear();
    Engine* engine = Engine::currentOrNull();
    auto leaving = [&](const GameObject& o) {
        return !engine || !engine->world().isKept(&rootOf(o));
    };
    // Collected first and removed afterwards, since removeSlot() erases from the list being
    // walked. Without an engine every object counts as leaving.
    std::vector<Collider*> colliders;
    for (auto& c : colliders_)
        if (leaving(c->collider->gameObject())) colliders.push_back(c->collider);
    for (Collider* c : colliders) removeSlot(*c, false);
    std::vector<Rigidbody*> bodies;
    for (auto& b : bodies_)
        if (leaving(b->body->gameObject())) bodies.push_back(b->body);
    for (Rigidbody* b : bodies) removeBodySlot(*b);
}

void PhysicsWorld::sceneLoaded() { unloading_ = false; }

Collider* PhysicsWorld::colliderById(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second->collider;
}

// The nearest body up the hierarchy that is registered in this world wins; one that is not
// registered is passed over in favour of a higher one. Characters are never carried by a body,
// even below one.
BodySlot* PhysicsWorld::findOwner(const Collider& collider) const {
    if (collider.isCharacter()) return nullptr;
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
        for (Rigidbody* body : o->getComponents<Rigidbody>())
            if (body->slot_ && body->physics_ == this) return body->slot_;
    return nullptr;
}

// ---- building -----------------------------------------------------------------------------

void PhysicsWorld::prepare() {
    // Adding, removing or rebuilding sets the flag. Moving a transform does not set it here, so
    // with nothing else pending a query meets static volumes where the last sync put them.
    if (dirty_) sync();
}

void PhysicsWorld::syncOwner(ColliderSlot& slot) {
    BodySlot* owner = findOwner(*slot.collider);
    // The old owner is marked before the pointer is replaced, since its compound still holds this
    // volume and has to be built without it. Triggers are not in a compound, so gaining one does
    // not rebuild the new owner.
    if (slot.owner && !slot.standalone()) slot.owner->needsBuild = true;
    if (owner && !slot.collider->isTrigger) owner->needsBuild = true;
    slot.owner = owner;
    slot.ancestry = chainOf(slot.collider->gameObject());
    // Changes to any of these matter to this volume from now on.
    for (const GameObject* o : slot.ancestry) o->transform().watch();
}

// Before every step: volumes whose fields changed are rebuilt, and volumes whose object or one of
// its parents changed are placed anew (or rebuilt, for a new parent chain or scale). Only the
// volumes under a transform the journal lists as changed, and those whose fields were edited
// (Collider::fieldsEdited), are looked at: a house is thousands of static boxes that never change. Volumes are looked at in registration order, as
// Bullet is handed them in the same order however they came to be looked at.
void PhysicsWorld::sync() {
    const bool everything = !readJournal();
    if (everything) {
        for (auto& c : colliders_) lookAt(*c);
    } else {
        // Restores registration order, because the journal lists volumes in the order their
        // transforms changed.
        std::sort(toLook_.begin(), toLook_.end(),
                  [](const ColliderSlot* a, const ColliderSlot* b) { return a->order < b->order; });
        for (ColliderSlot* s : toLook_) lookAt(*s);
    }
    // Cleared while the slots are still on the list, so each can be listed again from here on.
    for (ColliderSlot* s : toLook_) s->listed = false;
    lookedAt_ = Transform::changeClock();
    for (auto& b : bodies_) {
        // Kinematic bodies have another group, mass and flags, all chosen when the body is built,
        // so a switch needs a rebuild. Bodies come before volumes because buildBody() takes its
        // solids out of the standalone ones and marks them built.
        if (b->body->isKinematic != b->kinematic) b->needsBuild = true;
        if (b->needsBuild) buildBody(*b);
    }
    std::vector<ColliderSlot*> looked;
    // The list is detached before building, so a volume listed meanwhile goes to the next sync and
    // does not disturb this loop.
    looked.swap(toLook_);
    if (everything) {
        for (auto& c : colliders_)
            if (c->needsBuild) buildCollider(*c);
    } else {
        for (ColliderSlot* c : looked)
            if (c->needsBuild) buildCollider(*c);
    }
    looked.clear();
    if (toLook_.empty()) toLook_.swap(looked);  // keeps the list's memory
    dirty_ = false;
}

void PhysicsWorld::lookAt(ColliderSlot& s) {
    const Collider& col = *s.collider;
    if (!s.needsBuild) {
        // Cheapest checks first: fields, then the change clock, and only then the world pose. A
        // new scale or parent chain means a rebuild, since a shape is made for one scale and the
        // owner follows from the parents; a plain move just places the object.
        if (col.isTrigger != s.trigger || !(col.shapeKey() == s.key)) {
            s.needsBuild = true;
        } else if (changedSince(col.gameObject(), lookedAt_)) {
            const Pose pose = worldPose(col.gameObject());
            ++posesRead_;
            if (!sameChain(s.ancestry, col.gameObject()) || pose.scale != s.scale)
                s.needsBuild = true;
            else if (s.object)
                placeStandalone(s, pose, false);
        }
    }
    if (s.needsBuild) {
        syncOwner(s);
        if (s.owner && !s.standalone()) s.owner->needsBuild = true;
    }
}

void PhysicsWorld::look(ColliderSlot& slot) {
    // The flag keeps a volume on the list once, even when several of its parents changed since the
    // last sync.
    if (slot.listed) return;
    slot.listed = true;
    toLook_.push_back(&slot);
}

// Lists the volumes under every watched transform changed since the last read. False when the
// journal cleared itself meanwhile (or was never read): then every volume is looked at.
bool PhysicsWorld::readJournal() {
    const std::vector<Transform*>& journal = Transform::changedTransforms();
    // Entries from journalRead_ on are new: with 10 entries of which 7 were read, indices 7 to 9
    // remain. Another epoch, or a journal shorter than the position, means entries were lost and
    // the caller has to look at everything.
    const bool whole = journalEpoch_ == Transform::journalEpoch() && journalRead_ <= journal.size();
    if (whole)
        for (std::size_t i = journalRead_; i < journal.size(); ++i)
            if (const Transform* t = journal[i]; t && t->watched()) lookUnder(t->gameObject());
    // With a second world alive the entries stay, as it may not have read them yet. Epoch and size
    // are taken after the clearing, so they describe the journal as the next read starts from it.
    if (gWorlds == 1) Transform::clearJournal();
    journalEpoch_ = Transform::journalEpoch();
    journalRead_ = Transform::changedTransforms().size();
    return whole;
}

void PhysicsWorld::lookUnder(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get());
            collider && collider->physics_ == this && collider->slot_)
            look(*collider->slot_);
    // syncOwner() watches every transform from a volume up to its root, so an unwatched child has
    // no synced volume below it and its branch can be skipped. Volumes added since are on the list
    // already.
    for (const GameObject* child : object.children())
        if (child->transform().watched()) lookUnder(*child);
}

void PhysicsWorld::destroyStandalone(ColliderSlot& slot) {
    if (!slot.object) return;
    // Has to come before the removal, which drops the contacts that tell who was touching. Nothing
    // rests on a trigger, so those wake nobody.
    if (!slot.trigger) wakeTouching(slot.object.get());
    bt_->world.takeOut(slot.object.get());
    slot.object.reset();
}

void PhysicsWorld::destroyRigid(BodySlot& slot) {
    if (slot.rigid) {
        // Held for the rebuild. A kinematic body's velocity is only how its object was moved:
        // a body let go starts still.
        const bool moving = !slot.kinematic;
        // buildBody() reads these back, so a body rebuilt for an added or removed solid keeps
        // moving as it did.
        slot.body->velocity_ = moving ? toNd(slot.rigid->getLinearVelocity()) : Vec3{0, 0, 0};
        slot.body->angularVelocity_ =
            moving ? toNd(slot.rigid->getAngularVelocity()) : Vec3{0, 0, 0};
        wakeTouching(slot.rigid.get());
        bt_->world.takeOut(slot.rigid.get());
        slot.rigid.reset();
    }
    // The rigid body is gone by now, so the shape it pointed to can go too. The solids keep their
    // own shapes but count as standalone until buildBody() numbers them again.
    slot.shape.reset();
    for (ColliderSlot* s : slot.solids) s->childIndex = -1;
    slot.solids.clear();
}

// Bodies resting on something that goes away would float until woken.
void PhysicsWorld::wakeTouching(const btCollisionObject* object) {
    btDispatcher* d = bt_->world.getDispatcher();
    for (int i = 0; i < d->getNumManifolds(); ++i) {
        const btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == object   ? m->getBody1()
                                         : m->getBody1() == object ? m->getBody0()
                                                                   : nullptr;
        if (other) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

void PhysicsWorld::buildCollider(ColliderSlot& slot) {
    // The old object points at the old shape and so goes first. The build mark is cleared even if
    // no shape comes out below: an unusable mesh is then tried again when its key, scale or
    // parents change, not at every step.
    destroyStandalone(slot);
    slot.shape.reset();
    slot.needsBuild = false;
    Collider& c = *slot.collider;
    const Pose pose = worldPose(c.gameObject());
    slot.key = c.shapeKey();
    slot.scale = pose.scale;
    slot.trigger = c.isTrigger && !c.isCharacter();
    slot.childIndex = -1;
    if (slot.owner && !slot.trigger) return;  // part of its body's shape
    slot.shape = c.buildShape(pose.scale, slot.owner != nullptr);
    if (!slot.shape) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(slot.shape->shape.get());
    // Stored as the base type because slotOf() casts the raw pointer straight back to it and then
    // tells colliders and bodies apart by kind.
    object->setUserPointer(static_cast<PhysicsSlot*>(&slot));
    int group = collision::kStaticSolid;
    if (c.isCharacter()) {
        group = collision::kMover;
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        object->setActivationState(DISABLE_DEACTIVATION);
    } else if (slot.trigger) {
        group = slot.owner ? collision::kBodyTrigger : collision::kStaticTrigger;
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                  (slot.owner ? btCollisionObject::CF_KINEMATIC_OBJECT
                                              : btCollisionObject::CF_STATIC_OBJECT));
        // Bullet skips a pair when both sides are inactive. A trigger that stays active keeps its
        // pair with a body asleep inside it; otherwise, as trigger contacts are cleared after each
        // reading, the body would seem to leave on falling asleep.
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Inactive from the start: static geometry needs no contacts against sleeping bodies, and
        // its bounds are not recomputed at every step.
        object->setActivationState(ISLAND_SLEEPING);
    }
    slot.object = std::move(object);
    bt_->world.addCollisionObject(slot.object.get(), group, collision::maskFor(group));
    // Placed after being added, since refreshing the bounds needs the broadphase entry. Forced,
    // because the new object has no placement yet even if the pose equals the one last stored.
    placeStandalone(slot, pose, true);
}

void PhysicsWorld::placeStandalone(ColliderSlot& slot, const Pose& pose, bool force) {
    if (!force && pose.sameRigid(slot.pose)) return;
    slot.pose = pose;
    // The offset already includes the scale and needs only turning. With centre (0,1,0) and scale
    // 2 it is (0,2,0); on an object at (5,0,0) turned 90 degrees about z the shape lands at
    // (3,0,0).
    const Vec3 origin = pose.position + pose.rotation * slot.shape->offset;
    // The mover stays upright whatever its object's rotation.
    const Quat rotation = slot.collider->isCharacter() ? Quat(1, 0, 0, 0) : pose.rotation;
    const btTransform t = toBt(origin, rotation);
    slot.object->setWorldTransform(t);
    if (!slot.collider->isCharacter()) slot.object->setInterpolationWorldTransform(t);
    // The world updates the bounds of active objects only, so a moved static would still be found
    // at its old place without this.
    bt_->world.updateSingleAabb(slot.object.get());
}

void PhysicsWorld::placeCharacter(CharacterController& mover) {
    ColliderSlot* slot = mover.slot_;
    // Moves the proxy at once, without waiting for a sync. Before the mover's first build there is
    // no object and nothing happens.
    if (slot && slot->object) placeStandalone(*slot, worldPose(mover.gameObject()), false);
}

void PhysicsWorld::buildBody(BodySlot& slot) {
    Rigidbody& rb = *slot.body;
    // Comes before the velocities are read, because it stores those of the running body in the
    // component. A body built for the first time starts from whatever the component holds.
    destroyRigid(slot);
    const Vec3 velocity = rb.velocity_, spin = rb.angularVelocity_;
    slot.needsBuild = false;
    const GameObject& object = rb.gameObject();
    auto compound = std::make_unique<btCompoundShape>();
    for (auto& c : colliders_) {
        ColliderSlot& s = *c;
        if (s.owner != &slot || s.collider->isTrigger) continue;
        // The solid may have been static geometry until now; leaving that object in the world
        // would make the body collide with its own double.
        destroyStandalone(s);
        s.shape.reset();
        s.needsBuild = false;
        s.trigger = false;
        s.key = s.collider->shapeKey();
        const Pose under = poseUnder(s.collider->gameObject(), object);
        s.scale = worldPose(s.collider->gameObject()).scale;
        s.pose = under;
        s.shape = s.collider->buildShape(s.scale, true);
        if (!s.shape) continue;
        // The child index, the position in solids and the position in the compound must stay
        // equal, as contacts are traced back to a collider by that number. A volume without a
        // shape is skipped before it takes a number.
        s.childIndex = static_cast<int>(slot.solids.size());
        compound->addChildShape(toBt(under.position + under.rotation * s.shape->offset,
                                     under.rotation),
                                s.shape->shape.get());
        slot.solids.push_back(&s);
    }
    slot.kinematic = rb.isKinematic;
    slot.mass = rb.mass;
    slot.useGravity = rb.useGravity;
    slot.freezeRotation = rb.freezeRotation;
    const bool solid = !slot.solids.empty();
    if (solid)
        slot.shape = std::move(compound);
    else
        slot.shape = std::make_unique<btEmptyShape>();
    // Bullet takes mass 0 as immovable, which is right for a kinematic body but not for a dynamic
    // one with mass 0 or less, hence the small minimum.
    const float mass = slot.kinematic ? 0.0f : std::max(rb.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = bodyShape(slot);
    if (!slot.kinematic && solid) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    slot.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *slot.rigid;
    const Pose pose = worldPose(object);
    slot.written = pose;
    body.setWorldTransform(toBt(pose.position, pose.rotation));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.setUserPointer(static_cast<PhysicsSlot*>(&slot));
    // Set before the body is added, since adding gives the world's gravity to each dynamic body
    // without this flag.
    if (!slot.useGravity) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (slot.freezeRotation) body.setAngularFactor(0);
    int group = collision::kDynamicSolid;
    if (slot.kinematic) {
        group = collision::kKinematicSolid;
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    bt_->world.addRigidBody(&body, group, solid ? collision::maskFor(group) : 0);
    if (slot.kinematic) {
        body.setActivationState(DISABLE_DEACTIVATION);
        return;
    }
    if (!slot.useGravity) body.setGravity(btVector3(0, 0, 0));
    body.setLinearVelocity(toBt(velocity));
    if (!slot.freezeRotation) body.setAngularVelocity(toBt(spin));
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    // Continuous collision starts once a step moves the body by a quarter of its thinnest side,
    // sweeping a sphere that fits inside it: a side of 0.2 gives a threshold of 0.05 and a radius
    // of 0.08. Small bodies get it without asking, as they pass through thin walls most easily.
    const float thinnest = solid ? extent[extent.minAxis()] : 0.0f;
    if (solid && (rb.continuousCollision || thinnest < Rigidbody::kSmallBodySize)) {
        body.setCcdMotionThreshold(thinnest * 0.25f);
        body.setCcdSweptSphereRadius(thinnest * 0.4f);
    }
}

// A single convex solid centred on the body is used as it is: Bullet sweeps only convex body
// shapes for continuous collision, and a compound is not one.
btCollisionShape* PhysicsWorld::bodyShape(BodySlot& slot) {
    if (slot.solids.size() != 1) return slot.shape.get();
    // With one solid the shape is a compound, so the cast holds; without any it is an empty shape
    // and has been returned above. A box centred on the body's object is used directly, one
    // centred at (0,0.5,0) stays in the compound.
    auto* compound = static_cast<btCompoundShape*>(slot.shape.get());
    btCollisionShape* only = compound->getChildShape(0);
    const btTransform& local = compound->getChildTransform(0);
    const bool centred = local.getOrigin().isZero() && local.getRotation() == btQuaternion::getIdentity();
    return centred && only->isConvex() ? only : slot.shape.get();
}

// ---- stepping -----------------------------------------------------------------------------

void PhysicsWorld::placeBody(BodySlot& slot, float dt) {
    btRigidBody& body = *slot.rigid;
    const GameObject& object = slot.body->gameObject();
    // The clock is the cheap test, the pose the exact one: a transform can be marked changed and
    // still stand where the body left it. Only a real difference from the last written pose counts
    // as a move by game code.
    if (changedSince(object, slot.seen)) {
        const Pose pose = worldPose(object);
        ++posesRead_;
        if (!pose.sameRigid(slot.written)) {
            slot.written = pose;
            body.setWorldTransform(toBt(pose.position, pose.rotation));
            // A kinematic body's velocity comes from where it was to where it is now.
            if (!slot.kinematic) {
                // A dynamic body moved by hand jumps there: the interpolation pose follows, and it
                // is woken so that it falls or collides from the new place.
                body.setInterpolationWorldTransform(body.getWorldTransform());
                body.activate(true);
            }
        }
    }
    slot.seen = Transform::changeClock();
    if (slot.kinematic) return;
    applyBodyInputs(slot, dt);
    // Taken after drag but before the solver, which will already have changed the velocity by the
    // time contacts are reported.
    slot.velocityBefore = toNd(body.getLinearVelocity());
}

void PhysicsWorld::applyBodyInputs(BodySlot& slot, float dt) {
    Rigidbody& rb = *slot.body;
    btRigidBody& body = *slot.rigid;
    // The slot's copies show which fields changed since the last step, so Bullet is told only
    // then. A mass of zero or less is ignored and the previous one stays in force.
    if (rb.mass != slot.mass && rb.mass > 0) {
        slot.mass = rb.mass;
        btVector3 inertia(0, 0, 0);
        if (!slot.solids.empty()) slot.rigid->getCollisionShape()->calculateLocalInertia(rb.mass, inertia);
        body.setMassProps(rb.mass, inertia);
        body.updateInertiaTensor();
        if (!slot.useGravity) body.setGravity(btVector3(0, 0, 0));
    }
    if (rb.useGravity != slot.useGravity) {
        slot.useGravity = rb.useGravity;
        const int flags = body.getFlags();
        body.setFlags(rb.useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY
                                    : flags | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb.useGravity ? toBt(gravity_) : btVector3(0, 0, 0));
        // A sleeping body is not integrated and would hang in place after its gravity changed.
        body.activate(true);
    }
    if (rb.freezeRotation != slot.freezeRotation) {
        slot.freezeRotation = rb.freezeRotation;
        body.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
        if (rb.freezeRotation) body.setAngularVelocity(btVector3(0, 0, 0));
    }
    // Dividing slows the body without ever turning it round: drag 100 at a step of 0.02 leaves a
    // third of the speed, where multiplying by 1 - 100 * 0.02 would reverse it.
    if (rb.drag > 0) body.setLinearVelocity(body.getLinearVelocity() / (1 + rb.drag * dt));
    if (rb.angularDrag > 0)
        body.setAngularVelocity(body.getAngularVelocity() / (1 + rb.angularDrag * dt));
    // The gathered force acts for a single step and is then cleared. Waking comes first, since
    // Bullet does not move a sleeping body.
    if (rb.pendingForce_ != Vec3{0, 0, 0}) {
        body.activate(true);
        body.applyCentralForce(toBt(rb.pendingForce_));
        rb.pendingForce_ = {0, 0, 0};
    }
}

void PhysicsWorld::writeBack(BodySlot& slot) {
    const btRigidBody& body = *slot.rigid;
    // A sleeping body has not moved. Skipping it keeps its transform out of the change journal, so
    // the volumes below it are not looked at again.
    if (!body.isActive()) return;
    Transform& t = slot.body->gameObject().transform();
    const btTransform& w = body.getWorldTransform();
    t.setPosition(toNd(w.getOrigin()));
    t.setRotation(toNd(w.getRotation()));
    // Read back from the object instead of copied from Bullet, so rounding on the way through the
    // parents is included and placeBody() does not take it for a move by game code.
    slot.written = worldPose(slot.body->gameObject());
    slot.seen = Transform::changeClock();
}

void PhysicsWorld::fixedStep(float dt) {
    // Sync comes first so that every body has its Bullet side before placeBody() uses it. Poses
    // are written back before events go out, so callbacks see the objects where this step left
    // them.
    sync();
    for (auto& b : bodies_) placeBody(*b, dt);
    // With 0 substeps Bullet advances once by exactly dt and does no interpolation of its own.
    bt_->world.stepSimulation(dt, 0, dt);
    ++steps_;
    for (auto& b : bodies_)
        if (!b->kinematic) writeBack(*b);
    std::vector<Touch> now;
    collectTouches(now);
    dispatchEvents(now);
}

void PhysicsWorld::collectTouches(std::vector<Touch>& out) {
    btDispatcher* d = bt_->world.getDispatcher();
    for (int i = 0; i < d->getNumManifolds(); ++i) {
        btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
        // The distance is positive for a gap: 0.006 still counts as touching between solids, but
        // not for a trigger, which needs actual contact or overlap.
        const float limit = trigger ? 0.0f : kSolidTouchDistance;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > limit) continue;
            const Collider* ca = colliderAt(a, p.m_index0);
            const Collider* cb = colliderAt(b, p.m_index1);
            if (!ca || !cb || ca == cb) continue;
            const BodySlot* oa = ownerOf(a);
            // Volumes carried by the same body do not touch each other, such as a trigger around
            // the body's own solid.
            if (oa && oa == ownerOf(b)) continue;
            Touch t;
            t.key = {ca->physicsId(), cb->physicsId(), trigger};
            t.point = toNd(p.getPositionWorldOnB());
            t.normal = toNd(p.m_normalWorldOnB);
            // The smaller id goes first, so a pair has the same key whichever way round Bullet
            // reports it. The normal flips along and so still points from b towards a.
            if (t.key.a > t.key.b) {
                std::swap(t.key.a, t.key.b);
                t.normal = -t.normal;
            }
            out.push_back(t);
        }
        // Trigger pairs are read fresh every step, or their exits come late.
        if (trigger) m->clearManifold();
    }
    out.insert(out.end(), moverTouches_.begin(), moverTouches_.end());
    // One touch per pair: a box resting on four points yields four entries, of which the first is
    // kept. Being stable, the sort prefers Bullet's contacts to those the mover noted.
    // dispatchEvents() relies on the sorted order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Touch& x, const Touch& y) { return x.key < y.key; });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const Touch& x, const Touch& y) { return x.key == y.key; }),
              out.end());
}

void PhysicsWorld::dispatchEvents(const std::vector<Touch>& now) {
    struct Event {
        ContactKind kind;
        Touch touch;
    };
    std::vector<Event> events;
    std::size_t i = 0, j = 0;
    // Merges two sorted lists. For triggers, with A and B touching before and B and C now, A gives
    // an exit, B a stay and C an enter. Solid pairs are reported only when they begin.
    while (i < touching_.size() || j < now.size()) {
        if (j == now.size() || (i < touching_.size() && touching_[i].key < now[j].key)) {
            if (touching_[i].key.trigger) events.push_back({ContactKind::TriggerExit, touching_[i]});
            ++i;
        } else if (i == touching_.size() || now[j].key < touching_[i].key) {
            const ContactKind kind =
                now[j].key.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter;
            events.push_back({kind, now[j]});
            ++j;
        } else {
            if (now[j].key.trigger) events.push_back({ContactKind::TriggerStay, now[j]});
            ++i;
            ++j;
        }
    }
    // Replaced before any callback runs, because removing a collider there edits this list and
    // expects the current pairs in it. The events are copies and are not affected.
    touching_ = now;
    for (const Event& e : events) deliver(e.kind, e.touch);
}

void PhysicsWorld::deliver(ContactKind kind, const Touch& t) {
    // Looked up anew for every event: an earlier callback of the same step may have removed either
    // collider, and the event is then dropped.
    Collider* a = colliderById(t.key.a);
    Collider* b = colliderById(t.key.b);
    if (a && b) deliverPair(kind, *a, *b, t.point, t.normal);
}

void PhysicsWorld::deliverPair(ContactKind kind, Collider& a, Collider& b, const Vec3& point,
                               const Vec3& normal) {
    const std::uint64_t idA = a.physicsId(), idB = b.physicsId();
    // False when flushExits() reports for a collider already taken out. Only the other side then
    // has to be still registered after the first callbacks.
    const bool aRegistered = a.slot_ != nullptr;
    auto targets = [](Collider& c) {
        // The collider's own object hears the event, and so does its body's object if that is
        // another one. With both on the same object it is told once.
        std::array<GameObject*, 2> out{&c.gameObject(), nullptr};
        if (Rigidbody* body = c.attachedRigidbody(); body && &body->gameObject() != out[0])
            out[1] = &body->gameObject();
        return out;
    };
    // Each side gets the contact as seen from itself. If a falls at (0,-5,0) onto a static b, a
    // reads (0,-5,0) and b reads (0,5,0), with the normals opposed likewise.
    const Vec3 relative = approachVelocity(a) - approachVelocity(b);
    const Contact forA{&b.gameObject(), &b, point, normal, relative};
    const Contact forB{&a.gameObject(), &a, point, -normal, -relative};
    ++dispatching_;
    for (GameObject* o : targets(a))
        if (o) dispatchContact(*o, kind, forA);
    // A callback may have switched the other side off meanwhile (its exit is then reported).
    const bool bothStill = colliderById(idB) == &b && (!aRegistered || colliderById(idA) == &a);
    if (bothStill)
        for (GameObject* o : targets(b))
            if (o) dispatchContact(*o, kind, forB);
    // Only the outermost delivery hands out queued exits; one nested inside a callback leaves them
    // waiting until the event around it is finished.
    if (--dispatching_ == 0) flushExits();
}

// How fast the collider's body moved into the contact: its velocity before the step's solver.
Vec3 PhysicsWorld::approachVelocity(const Collider& c) {
    const Rigidbody* body = c.attachedRigidbody();
    if (!body) return {0, 0, 0};
    const BodySlot* slot = c.slot_ ? c.slot_->owner : nullptr;
    // A kinematic body is moved by its object and not by the solver, and has no stored speed, so
    // its current velocity is used. The same holds for a collider already removed.
    return slot && !slot->kinematic ? slot->velocityBefore : body->velocity();
}


// ---- queries ------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance) const {
    return raycast(origin, direction, maxDistance, kAllLayers);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, std::uint32_t layerMask) const {
    // Queries see what was added since the last step (a scene's first frame).
    const_cast<PhysicsWorld*>(this)->prepare();
    return castRay(origin, direction, maxDistance, layerMask, nullptr, false);
}

std::optional<RaycastHit> PhysicsWorld::raycastIgnoring(const Vec3& origin, const Vec3& direction,
                                                        float maxDistance,
                                                        const btCollisionObject* skip,
                                                        bool skipDynamic) const {
    // Does not sync first, unlike raycast(), so it meets the world as the last sync left it.
    return castRay(origin, direction, maxDistance, kAllLayers, skip, skipDynamic);
}

std::optional<RaycastHit> PhysicsWorld::castRay(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                const btCollisionObject* skip,
                                                bool skipDynamic) const {
    const float len = glm::length(direction);
    // Written as negations so that NaN is turned away along with zero and negative values.
    if (!(len > 0) || !(maxDistance > 0)) return std::nullopt;
    const float range = std::min(maxDistance, kLongestRay);
    // The direction may have any length. The distance returned is in world units: a fraction of
    // 0.25 over a range of 10 gives 2.5.
    const Vec3 end = origin + direction / len * range;
    RayCallback cb(toBt(origin), toBt(end), layerMask, skip, skipDynamic);
    RayVisitor visitor(toBt(origin), toBt(end), cb);
    bt_->broadphase.rayTest(toBt(origin), toBt(end), visitor);
    if (!cb.hasHit() || !cb.collider) return std::nullopt;
    return RaycastHit{&cb.collider->gameObject(), cb.collider, toNd(cb.m_hitPointWorld),
                      toNd(cb.m_hitNormalWorld.normalized()), cb.m_closestHitFraction * range};
}

std::optional<SweepHit> PhysicsWorld::sphereSweep(const Vec3& from, const Vec3& to,
                                                  float radius) const {
    const_cast<PhysicsWorld*>(this)->prepare();
    if (from == to) return std::nullopt;
    // A radius of zero or less still sweeps a tiny sphere. The hit's fraction is the share of the
    // way from start to end, not a distance.
    btSphereShape sphere(std::max(radius, 1e-3f));
    const btTransform a = toBt(from, Quat(1, 0, 0, 0)), b = toBt(to, Quat(1, 0, 0, 0));
    SweepCallback cb(a.getOrigin(), b.getOrigin(), nullptr, false);
    bt_->world.convexSweepTest(&sphere, a, b, cb);
    if (!cb.hasHit() || !cb.collider) return std::nullopt;
    return SweepHit{&cb.collider->gameObject(), cb.collider, toNd(cb.m_hitPointWorld),
                    toNd(cb.m_hitNormalWorld.normalized()), cb.m_closestHitFraction};
}

std::optional<SweepHit> PhysicsWorld::sweepCharacter(const CharacterController& mover,
                                                     const Vec3& from, const Vec3& to) const {
    const ColliderSlot* slot = mover.slot_;
    if (!slot || !slot->object || from == to) return std::nullopt;
    const auto* shape = static_cast<const btConvexShape*>(slot->shape->shape.get());
    const btTransform a = toBt(from, Quat(1, 0, 0, 0)), b = toBt(to, Quat(1, 0, 0, 0));
    // Skips the mover's own proxy and all dynamic bodies, so only static and kinematic solids stop
    // it. Start and end are where the shape's centre goes; the collider's offset is not added
    // here.
    SweepCallback cb(a.getOrigin(), b.getOrigin(), slot->object.get(), true);
    bt_->world.convexSweepTest(shape, a, b, cb);
    if (!cb.hasHit() || !cb.collider) return std::nullopt;
    return SweepHit{&cb.collider->gameObject(), cb.collider, toNd(cb.m_hitPointWorld),
                    toNd(cb.m_hitNormalWorld.normalized()), cb.m_closestHitFraction};
}

void PhysicsWorld::noteCharacterTouch(const CharacterController& mover, Collider& other,
                                      const Vec3& point, const Vec3& normal) {
    Touch t;
    // The mover's collision mask leaves out static and kinematic solids, so Bullet makes no
    // contacts for those and they are noted here. The key says solid, so the pair yields an enter
    // but no stay or exit.
    t.key = {mover.physicsId(), other.physicsId(), false};
    t.point = point;
    t.normal = normal;  // from the other towards the mover
    if (t.key.a > t.key.b) {
        std::swap(t.key.a, t.key.b);
        t.normal = -t.normal;
    }
    moverTouches_.push_back(t);
}

void PhysicsWorld::clearCharacterTouches(const CharacterController& mover) {
    const std::uint64_t id = mover.physicsId();
    // Noted touches last over steps until cleared here. If the mover clears them and notes the
    // same floor again before the next step, the pair counts as unbroken and no new enter is sent.
    std::erase_if(moverTouches_, [id](const Touch& t) { return t.key.a == id || t.key.b == id; });
}

}  // namespace nd
