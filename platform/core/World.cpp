/*
 * Carries objects through activation, start, per-frame updates and removal, with component
 * callbacks run behind an exception boundary. refreshActivation compares an object's flags and its
 * parent's state with what is in force and walks the tree on a difference. Enabling queues a
 * component for its start, and updates reach it only once it has started. Removal has two phases:
 * teardown runs the last callbacks and empties the handles, then freeGraveyard releases the
 * memory, so a teardown inside a callback does not itself free the object.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/BoundaryErrors.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

namespace nd {

World::World(Scheduler& scheduler, const Time& time) : scheduler_(scheduler), time_(time) {}

World::~World() {
    // Iterates over a copy because teardown erases each root from roots_.
    for (GameObject* root : std::vector<GameObject*>(roots_)) teardown(*root);
    freeGraveyard();
}

// ---- creation and activation ------------------------------------------------------------

GameObject* World::createObject(std::string name, GameObject* parent, bool inScene) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* o = owned.get();
    // The index into objects_ lets free() find the owning pointer without a search.
    o->storeSlot_ = objects_.size();
    objects_.push_back(std::move(owned));
    // A child follows its parent's state; the inScene argument counts for roots only.
    o->inScene_ = parent ? parent->inScene_ : inScene;
    reattach(*o, parent);
    if (o->inScene_) refreshActivation(*o);
    return o;
}

void World::bringToLife(const std::vector<GameObject*>& roots) {
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.inScene_ = true;
        for (GameObject* c : o.children_) mark(*c);
    };
    for (GameObject* r : roots) mark(*r);
    for (GameObject* r : roots) {
        Ref<GameObject> alive(r);  // an earlier tree's awake may have removed it
        if (alive) refreshActivation(*r);
    }
}

// Does nothing when the wanted state is already in force, so repeated calls trigger no second
// round of callbacks.
void World::refreshActivation(GameObject& o) {
    const bool parentActive = o.parent_ ? o.parent_->activeInHierarchy_ : true;
    const bool now = o.inScene_ && !o.removing_ && o.activeSelf_ && parentActive;
    if (now == o.activeInHierarchy_) return;
    if (now)
        activateTree(o);
    else
        deactivateTree(o);
}

// The flag is set before any callback and tested again after each, so a callback that deactivates
// the object ends the walk. A component attached or enabled by an earlier callback may already be
// created or notified, hence the checks of created_ and enableNotified_. Components come before
// children, so a parent's awake precedes its children's.
void World::activateTree(GameObject& o) {
    o.activeInHierarchy_ = true;
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
        Component& c = *o.components_[i];
        if (!c.created_) createComponent(c);
        if (o.activeInHierarchy_ && c.enabled_ && !c.enableNotified_) notifyEnabled(c);
    }
    for (std::size_t i = 0; i < o.children_.size() && o.activeInHierarchy_; ++i)
        refreshActivation(*o.children_[i]);
}

void World::deactivateTree(GameObject& o) {
    o.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.enableNotified_) notifyDisabled(c);
    }
    // Comes after the onDisable calls, so that sequences and timed calls those started on this
    // object are covered too.
    scheduler_.stopAllOn(o);
    scheduler_.cancelInvokesOn(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        if (o.children_[i]->activeInHierarchy_) deactivateTree(*o.children_[i]);
}

// created_ is set before awake runs, so a nested activation does not create the component twice.
// The update slot is kept while the component is disabled; runUpdates filters by state instead.
void World::createComponent(Component& c) {
    c.created_ = true;
    if (c.wantsUpdate_) {
        c.updateSlot_ = updateList_.size();
        updateList_.push_back(&c);
    }
    guarded(c.object_, &c, "awake", [&] { c.awake(); });
}

void World::notifyEnabled(Component& c) {
    c.enableNotified_ = true;
    // Disabling and enabling again before the first start queues the component twice; runStarts
    // skips the second entry because started_ is set by then.
    if (!c.started_) startQueue_.emplace_back(&c);
    guarded(c.object_, &c, "onEnable", [&] { c.onEnable(); });
}

void World::notifyDisabled(Component& c) {
    c.enableNotified_ = false;
    guarded(c.object_, &c, "onDisable", [&] { c.onDisable(); });
}

void World::componentEnabledChanged(Component& c) {
    // On an inactive object the new value is merely stored; activateTree reads enabled_ when the
    // object becomes active.
    if (!c.created_ || !c.object_->activeInHierarchy_) return;
    if (c.enabled_ && !c.enableNotified_)
        notifyEnabled(c);
    else if (!c.enabled_ && c.enableNotified_)
        notifyDisabled(c);
}

void World::componentAttached(Component& c) {
    GameObject& o = *c.object_;
    // On an inactive object creation is left to activateTree.
    if (!o.activeInHierarchy_) return;
    createComponent(c);
    if (o.activeInHierarchy_ && c.enabled_) notifyEnabled(c);
}

// ---- hierarchy ---------------------------------------------------------------------------

void World::detachFromParent(GameObject& o) {
    auto& list = o.parent_ ? o.parent_->children_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), &o), list.end());
    o.parent_ = nullptr;
}

void World::reattach(GameObject& o, GameObject* parent) {
    o.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&o);
}

void World::keep(GameObject* o) {
    if (!o || !o->alive()) return;
    // The object must be a root, since unloadAllButKept looks at the kept_ flag of roots alone.
    if (o->parent_) o->setParent(nullptr);
    o->kept_ = true;
}

// An object counts as kept when it or an ancestor carries the flag.
bool World::isKept(const GameObject* o) const {
    for (; o; o = o->parent_)
        if (o->kept_) return true;
    return false;
}

// ---- removal -----------------------------------------------------------------------------

void World::teardownComponent(Component& c) {
    // The life flag falls after onDisable and onDestroy, so handles to the component still resolve
    // inside them. A component that was never created gets no onDestroy.
    if (c.enableNotified_) notifyDisabled(c);
    if (c.created_) guarded(c.object_, &c, "onDestroy", [&] { c.onDestroy(); });
    c.life_->alive = false;
    if (c.created_ && c.wantsUpdate_ && c.updateSlot_ < updateList_.size() &&
        updateList_[c.updateSlot_] == &c) {
        // The entry is emptied, not erased, so the other slots keep their indices even while
        // runUpdates is walking the list.
        updateList_[c.updateSlot_] = nullptr;
        ++updateHoles_;
    }
    scheduler_.stopAll(c);
    scheduler_.cancelInvoke(c);
}

void World::teardown(GameObject& o) {
    // Ends the recursion when a callback of the tree being removed asks for the same removal
    // again.
    if (o.removing_) return;
    teardownTree(o);
    detachFromParent(o);
    graveyard_.push_back(&o);
}

// Everything of a removal but taking the object out of its parent's list.
void World::teardownTree(GameObject& o) {
    // Deactivating the whole tree first runs its onDisable calls before the first onDestroy.
    if (o.activeInHierarchy_) deactivateTree(o);
    std::function<void(GameObject&)> tear = [&](GameObject& x) {
        // Set before the callbacks, so refreshActivation cannot bring the object back to life
        // during its own removal.
        x.removing_ = true;
        x.activeInHierarchy_ = false;
        for (auto& c : x.components_) teardownComponent(*c);
        scheduler_.stopAllOn(x);
        scheduler_.cancelInvokesOn(x);
        x.life_->alive = false;
        for (std::size_t i = 0; i < x.children_.size(); ++i) tear(*x.children_[i]);
    };
    tear(o);
}

void World::destroy(GameObject* o, float delay) {
    if (!o || !o->alive()) return;
    // A negative delay counts as 0. At game time 10 a delay of 0.5 stores 10.5, and the first
    // removal step at or past that time takes the object.
    removals_.push_back({Ref<GameObject>(o), time_.time + std::max(0.0f, delay)});
}

void World::destroyImmediate(GameObject* o) {
    if (o && o->alive()) teardown(*o);
}

void World::unloadAllButKept() {
    // The roots leave their list in one pass: one by one, a scene of many roots would cost the
    // square of their number.
    std::vector<GameObject*> leaving;
    for (GameObject* root : std::vector<GameObject*>(roots_)) {
        if (root->kept_ || root->removing_) continue;
        teardownTree(*root);
        leaving.push_back(root);
    }
    std::erase_if(roots_, [](const GameObject* r) { return r->removing_ && r->parent_ == nullptr; });
    for (GameObject* root : leaving) graveyard_.push_back(root);
    freeGraveyard();
}

void World::runRemovals() {
    // Indexed, with the size read anew each round, because a teardown callback may call destroy
    // and grow the list. Such a request with no delay is handled in this same pass. The reference
    // r may dangle after teardown, so it is not used past that call.
    for (std::size_t i = 0; i < removals_.size(); ++i) {
        PendingRemoval& r = removals_[i];
        GameObject* o = r.object.tryGet();
        // The small tolerance keeps floating-point rounding from postponing a removal that is due
        // now.
        if (o && r.at <= time_.time + 1e-9) teardown(*o);
    }
    // Entries go once their object is gone, which also clears duplicate requests and those
    // overtaken by destroyImmediate.
    std::erase_if(removals_, [&](PendingRemoval& r) { return !r.object.alive(); });
    freeGraveyard();
}

void World::freeGraveyard() {
    std::vector<GameObject*> dead;
    // Swapping first means that anything added while freeing waits in a fresh list for the next
    // call.
    dead.swap(graveyard_);
    for (GameObject* o : dead) free(*o);
    componentGraveyard_.clear();
    // Compacts when there are more than 64 holes and they fill over half the list: 100 holes among
    // 150 entries qualify (200 > 150), among 300 they do not. Entries move, so each updateSlot_
    // must be renumbered.
    if (updateHoles_ > 64 && updateHoles_ * 2 > updateList_.size()) {
        std::erase(updateList_, nullptr);
        for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = i;
        updateHoles_ = 0;
    }
}

// Frees children first, then fills the gap with the last object. Freeing slot 2 of 5 moves the
// object at index 4 to slot 2 and updates its storeSlot_. That move already destroys o, which is
// why the slot is copied beforehand.
void World::free(GameObject& o) {
    for (GameObject* c : std::vector<GameObject*>(o.children_)) free(*c);
    const std::size_t slot = o.storeSlot_;
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->storeSlot_ = slot;
    }
    objects_.pop_back();  // destroys o
}

// ---- frame steps -------------------------------------------------------------------------

void World::runStarts() {
    // Starting a component may activate others; they start in the same frame.
    for (int round = 0; round < 64 && !startQueue_.empty(); ++round) {
        // Components enabled during this batch land in the emptied queue and start in the next
        // round. After 64 rounds the rest stays queued for the next call, so an endless chain
        // cannot hang the frame.
        std::vector<Ref<Component>> batch;
        batch.swap(startQueue_);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.tryGet();
            // An inactive component is dropped from the queue here; notifyEnabled queues it again
            // when it is next enabled.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            guarded(c->object_, c, "start", [&] { c->start(); });
        }
    }
}

void World::runUpdates() {
    // The count is fixed up front, so components created during this pass get their first update
    // in a later one.
    const std::size_t n = updateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (c && c->started_ && c->enabled_ && c->object_->activeInHierarchy_) {
            try {
                c->update();
            } catch (const std::exception& e) {
                reportError(c->object_, c, "update", e.what());
            } catch (...) {
                reportError(c->object_, c, "update", "unknown exception");
            }
        }
    }
}

// ---- lookups -----------------------------------------------------------------------------

void World::visit(const std::function<void(GameObject&)>& fn) const {
    // Inactive objects are visited too, so callers filter for themselves. Index loops tolerate
    // children or roots appended by fn.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        fn(o);
        for (std::size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i]->inScene_) walk(*roots_[i]);
}

std::vector<GameObject*> World::resolvePath(std::string_view path) const {
    std::vector<GameObject*> at;
    bool first = true;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B/" resolves like "A/B".
        if (part.empty()) continue;
        std::vector<GameObject*> next;
        if (first) {
            for (GameObject* r : roots_)
                if (r->inScene_ && r->name_ == part) next.push_back(r);
        } else {
            for (GameObject* o : at)
                for (GameObject* c : o->children_)
                    if (c->name_ == part) next.push_back(c);
        }
        // Holds all matches of the current level, since siblings may share a name: two roots A
        // with one child B each give two results for "A/B". A level without matches leaves the
        // result empty.
        at.swap(next);
        first = false;
    }
    return at;
}

GameObject* World::find(std::string_view nameOrPath) const {
    // A slash selects path lookup from the roots; a plain name is searched at any depth.
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (GameObject* o : resolvePath(nameOrPath))
            if (o->activeInHierarchy_) return o;
        return nullptr;
    }
    GameObject* found = nullptr;
    visit([&](GameObject& o) {
        // visit has no early exit, so the first match in depth-first order is held and later ones
        // are ignored.
        if (!found && o.activeInHierarchy_ && o.name_ == nameOrPath) found = &o;
    });
    return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    visit([&](GameObject& o) {
        if (!found && o.activeInHierarchy_ && o.tag_ == tag) found = &o;
    });
    return found;
}

std::vector<GameObject*> World::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    visit([&](GameObject& o) {
        if (o.activeInHierarchy_ && o.tag_ == tag) out.push_back(&o);
    });
    return out;
}

// ---- errors ------------------------------------------------------------------------------

namespace {
// Shared by every World in the process, and never reset here.
std::size_t boundaryErrors = 0;
}  // namespace

std::size_t boundaryErrorCount() { return boundaryErrors; }

// Builds "path class.callback: message". With neither object nor component, callback "load" and
// message "bad" give "(no object) (engine).load: bad".
void World::reportError(const GameObject* object, const Component* component, const char* callback,
                        const char* what) {
    ++boundaryErrors;
    std::string line = object ? object->path() : std::string("(no object)");
    line += " ";
    line += component ? component->className() : std::string("(engine)");
    line += ".";
    line += callback;
    line += ": ";
    line += what;
    Log::get().error(line);
}

}  // namespace nd
