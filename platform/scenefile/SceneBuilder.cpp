/*
 * Turns scene and prefab documents into live objects in two passes. The first walks the JSON depth
 * first, creates objects and components at once, expands prefabs in place and queues component
 * field values in assignments_. The second, finish(), writes the queued values, since a reference
 * may name an object built later. Queued entries point into the JSON trees, so the documents have
 * to outlive finish(). Bad input goes to the shared error list and building carries on with the
 * next part, but passing a limit sets overLimit_ and stops further objects.
 */
#include "platform/scenefile/SceneBuilder.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/ScenePathIndex.h"

namespace nd {

SceneBuilder::SceneBuilder(World& world, const SceneLibrary& library,
                           std::vector<SceneError>& errors)
    : world_(world), library_(library), json_(errors) {}

SceneBuilder::~SceneBuilder() = default;

// Returns false just for a root that is not an object. Bad nodes further down are recorded as
// errors and the result is still true, so callers have to look at the error list as well.
bool SceneBuilder::buildScene(const SceneDocument& doc) {
    reportRepeatedKeys(doc);
    const Json& root = doc.root();
    if (!json_.isObject(doc, root, "object ({\"objects\": [...]})")) return false;
    json_.checkKeys(doc, root, {"objects"});
    const Json* objects = JsonReader::member(root, "objects");
    // A missing "objects" key gives an empty scene without an error.
    if (objects && json_.isArray(doc, *objects))
        for (const Json& node : objects->elements()) buildNode(node, nullptr, Scope{&doc});
    return true;
}

// Builds one prefab as a parentless object. Its name goes onto expanding_ here because this path
// bypasses instantiatePrefab; without it, a prefab "Door" that contains "Door" would be expanded
// once more before the cycle was noticed.
bool SceneBuilder::buildPrefab(std::string_view name) {
    const std::string key(name);
    const Prefab& p = prefab(key);
    if (!p.found) {
        json_.errors().push_back(
            {library_.shownRoot() + "/prefabs/" + key + ".json", "", "unknown prefab"});
        return false;
    }
    // The file exists but cannot be used; prefab() recorded the reason when it loaded it.
    if (!p.object) return false;
    expanding_.push_back(key);
    GameObject* root = buildNode(*p.object, nullptr, Scope{p.doc.get(), nullptr, true});
    expanding_.pop_back();
    return root != nullptr;
}

void SceneBuilder::finish() {
    const ScenePathIndex paths(roots_);
    FieldValueReader reader(paths, json_);
    // Queue order decides who wins: a prefab's own fields are queued before the overrides of the
    // instance around it, and inner instances before outer ones, so the outermost value is written
    // last.
    for (const Assignment& a : assignments_) {
        void* address = a.field->address(a.component);
        reader.read(*a.field->type, address, *a.value, a.scope, a.field->label);
        // Checks the field after the write, so the test sees the number as converted to the
        // field's type, not as written in the JSON.
        if (a.field->range) keepWithinRange(*a.field, address, *a.value, *a.scope.doc);
    }
    assignments_.clear();
}

namespace {

// Uses %g to keep messages short: 0.5 gives "0.5" and 1000000 gives "1e+06".
std::string formatBound(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

// A number outside its field's range is an error, and the field keeps the nearest bound, so
// that nothing built from a bad file asks for more work than the game can do.
void SceneBuilder::keepWithinRange(const FieldInfo& field, void* address, const Json& value,
                                   const SceneDocument& doc) {
    const double lowest = field.range->first;
    const double highest = field.range->second;
    // Both bounds are allowed values. With a range of 0 to 10, 10 passes, while 12 is reported and
    // becomes 10, and -3 becomes 0.
    const auto clampTo = [&](auto& number) {
        const double v = double(number);
        if (v >= lowest && v <= highest) return;
        json_.fail(doc, value,
                   field.label + " must lie within " + formatBound(lowest) + " and " +
                       formatBound(highest) + ", not " + formatBound(v));
        number = static_cast<std::decay_t<decltype(number)>>(v < lowest ? lowest : highest);
    };
    // A range on a field of another kind has no effect.
    if (field.type->kind == FieldKind::Int) clampTo(*static_cast<std::int32_t*>(address));
    if (field.type->kind == FieldKind::Float) clampTo(*static_cast<float*>(address));
}

// ---- objects -----------------------------------------------------------------------------

GameObject* SceneBuilder::buildNode(const Json& node, GameObject* parent, Scope scope) {
    // Once overLimit_ is set, each later node is refused here without a message, so an oversized
    // scene gives one limit error instead of one per remaining node.
    if (overLimit_ || !json_.isObject(*scope.doc, node, "object")) return nullptr;
    if (!withinLimits(node, *scope.doc)) return nullptr;
    // depth_ counts the buildNode calls now open. A prefab instance takes one level for its own
    // node and another while the prefab's root is being built.
    ++depth_;
    GameObject* built = node.find("prefab") ? buildInstance(node, parent, scope)
                                            : buildObject(node, parent, scope);
    --depth_;
    return built;
}

// Far above any real scene, and low enough that neither the stack nor the memory of the game
// (or of the content check) can be exhausted by a file: a scene stops at the first excess.
bool SceneBuilder::withinLimits(const Json& node, const SceneDocument& doc) {
    const SceneLimits& limits = library_.limits();
    std::string why;
    // The tests run before this node is entered, hence >=: with maxDepth 3, nodes at depths 0, 1
    // and 2 are built and one at depth 3 is refused. objects_ is raised inside the last condition,
    // for plain objects alone. An instance node is not counted, because the prefab's root object
    // is counted when it is built: a prefab of a root and two children adds 3.
    if (depth_ >= limits.maxDepth)
        why = "objects nest deeper than " + std::to_string(limits.maxDepth) + " levels";
    else if (node.find("prefab") && expanding_.size() >= limits.maxPrefabDepth)
        why = "prefabs nest deeper than " + std::to_string(limits.maxPrefabDepth) +
              " levels: " + expansionChain();
    else if (!node.find("prefab") && ++objects_ > limits.maxObjects)
        why = "the scene expands to more than " + std::to_string(limits.maxObjects) +
              " objects" + (expanding_.empty() ? "" : " (through prefabs " + expansionChain() + ")");
    if (why.empty()) return true;
    json_.fail(doc, node, why);
    overLimit_ = true;
    return false;
}

// Names run from the outermost prefab inwards, such as "Room -> Door".
std::string SceneBuilder::expansionChain() const {
    std::string chain;
    for (const std::string& name : expanding_) chain += (chain.empty() ? "" : " -> ") + name;
    return chain;
}

GameObject* SceneBuilder::buildObject(const Json& node, GameObject* parent, Scope scope) {
    const SceneDocument& doc = *scope.doc;
    json_.checkKeys(doc, node, {"name", "tag", "active", "transform", "components", "children"});
    std::string name;
    if (const Json* n = JsonReader::member(node, "name")) {
        if (const auto s = json_.text(doc, *n)) name = *s;
    } else {
        // The object is still built, with an empty name, so mistakes in its components and
        // children are reported in the same run.
        json_.fail(doc, node, "missing key \"name\"");
    }
    GameObject* object = world_.createObject(std::move(name), parent, /*inScene=*/false);
    // These roots are where finish() starts its path index, so an object with a parent is not
    // added.
    if (!parent) roots_.push_back(object);
    // A prefab's relative paths start at its root object, which does not exist until now. The base
    // has to be set before components are built, since queueFields copies it, and the flag is
    // cleared so that children keep this base instead of becoming bases themselves.
    if (scope.rootIsBase) scope = {scope.doc, object, false};
    applyCommon(node, *object, doc);
    const Json* components = JsonReader::member(node, "components");
    if (components && json_.isArray(doc, *components))
        for (const Json& c : components->elements()) buildComponent(c, *object, scope);
    buildChildren(node, *object, scope);
    return object;
}

// Builds the prefab first, then lays this node's own keys over the result. Those keys are read in
// the scope of the file holding the instance, so their relative paths and errors belong to that
// file and not to the prefab's.
GameObject* SceneBuilder::buildInstance(const Json& node, GameObject* parent, Scope scope) {
    const SceneDocument& doc = *scope.doc;
    json_.checkKeys(doc, node,
                    {"prefab", "name", "tag", "active", "transform", "overrides", "children"});
    // buildNode comes here just for nodes that have a "prefab" key, so the member exists.
    GameObject* root = instantiatePrefab(*JsonReader::member(node, "prefab"), parent, scope);
    if (!root) return nullptr;
    // Here the prefab's root is itself an instance of another prefab; the object that one produced
    // serves as base for both.
    if (scope.rootIsBase) scope = {scope.doc, root, false};
    if (const Json* n = JsonReader::member(node, "name"))
        if (const auto s = json_.text(doc, *n)) root->setName(std::string(*s));
    applyCommon(node, *root, doc);
    const Json* overrides = JsonReader::member(node, "overrides");
    // Overrides run before this node's "children" are added, so their paths match the prefab's
    // objects and cannot become ambiguous through an added child of the same name.
    if (overrides && json_.isArray(doc, *overrides))
        for (const Json& o : overrides->elements()) applyOverride(o, *root, scope);
    buildChildren(node, *root, scope);
    return root;
}

GameObject* SceneBuilder::instantiatePrefab(const Json& nameNode, GameObject* parent,
                                            const Scope& scope) {
    const SceneDocument& doc = *scope.doc;
    const auto text = json_.text(doc, nameNode);
    if (!text) return nullptr;
    const std::string name(*text);
    const Prefab& p = prefab(name);
    if (!p.found) {
        const char* why = SceneLibrary::isValidName(name) ? "" : " (not a plain name)";
        json_.fail(doc, nameNode, "unknown prefab \"" + name + "\"" + why);
        return nullptr;
    }
    // The fault was recorded when the prefab was loaded, so further instances are skipped without
    // repeating it.
    if (!p.object) return nullptr;
    // The message starts at the first use of the repeated name. With House, Room and Door open, a
    // Room inside Door gives "prefab cycle: Room -> Door -> Room", leaving House out.
    const auto open = std::find(expanding_.begin(), expanding_.end(), name);
    if (open != expanding_.end()) {
        std::string chain;
        for (auto it = open; it != expanding_.end(); ++it) chain += *it + " -> ";
        json_.fail(doc, nameNode, "prefab cycle: " + chain + name);
        return nullptr;
    }
    expanding_.push_back(name);
    // The prefab gets a fresh scope with its own document and no base yet; passing the caller's
    // scope on would resolve its paths against the wrong object.
    GameObject* root = buildNode(*p.object, parent, Scope{p.doc.get(), nullptr, true});
    expanding_.pop_back();
    return root;
}

void SceneBuilder::buildChildren(const Json& node, GameObject& object, const Scope& scope) {
    const Json* children = JsonReader::member(node, "children");
    if (children && json_.isArray(*scope.doc, *children))
        for (const Json& child : children->elements()) buildNode(child, &object, scope);
}

// Keys that are absent or of the wrong type leave the object as it is, which lets new objects,
// instances and overrides share this method.
void SceneBuilder::applyCommon(const Json& node, GameObject& object, const SceneDocument& doc) {
    if (const Json* tag = JsonReader::member(node, "tag"))
        if (const auto s = json_.text(doc, *tag)) object.setTag(std::string(*s));
    if (const Json* active = JsonReader::member(node, "active"))
        if (const auto on = json_.boolean(doc, *active)) object.setActive(*on);
    if (const Json* transform = JsonReader::member(node, "transform"))
        applyTransform(*transform, object, doc);
}

// Only the parts given are set, so an override can move a prefab's object and keep its turn.
void SceneBuilder::applyTransform(const Json& node, GameObject& object, const SceneDocument& doc) {
    if (!json_.isObject(doc, node)) return;
    json_.checkKeys(doc, node, {"position", "rotation", "scale"});
    Transform& t = object.transform();
    // Each part stands alone: a bad position is reported, and rotation and scale are still
    // applied.
    if (const Json* p = JsonReader::member(node, "position"))
        if (const auto v = json_.vector(doc, *p)) t.setLocalPosition(*v);
    if (const Json* r = JsonReader::member(node, "rotation"))
        if (const auto v = json_.vector(doc, *r)) t.setLocalEulerAngles(*v);
    if (const Json* s = JsonReader::member(node, "scale"))
        if (const auto v = json_.vector(doc, *s)) t.setLocalScale(*v);
}

// ---- prefab overrides --------------------------------------------------------------------

void SceneBuilder::applyOverride(const Json& node, GameObject& root, const Scope& scope) {
    const SceneDocument& doc = *scope.doc;
    if (!json_.isObject(doc, node)) return;
    json_.checkKeys(doc, node, {"path", "active", "tag", "transform", "components"});
    const Json* path = JsonReader::member(node, "path");
    // Without a "path" the override applies to the instance's root. A path that fails to resolve
    // was reported by findUnder, and the whole override is dropped.
    GameObject* target = path ? findUnder(root, *path, doc) : &root;
    if (!target) return;
    applyCommon(node, *target, doc);
    if (const Json* components = JsonReader::member(node, "components"))
        overrideComponents(*components, *target, scope);
}

void SceneBuilder::overrideComponents(const Json& node, GameObject& target, const Scope& scope) {
    const SceneDocument& doc = *scope.doc;
    if (!json_.isObject(doc, node, "object of class names and their fields")) return;
    // An override can change a component that is present but does not add one. Each class is
    // handled on its own, so an unknown name does not stop the others.
    for (const Json::Member& m : node.members()) {
        const std::string className(m.key);
        const ClassInfo* cls = ClassRegistry::get().find(className);
        Component* component = cls ? target.getComponent(*cls) : nullptr;
        if (!cls)
            json_.fail(doc, m.value, "unknown class \"" + className + "\"");
        else if (!component)
            json_.fail(doc, m.value, "no component " + className + " on " + target.path());
        else
            queueFields(m.value, *component, scope);
    }
}

// Walks the path one name at a time, starting below root, whose own name is not part of it. An
// empty path gives root itself.
GameObject* SceneBuilder::findUnder(GameObject& root, const Json& pathNode,
                                    const SceneDocument& doc) {
    const auto text = json_.text(doc, pathNode);
    if (!text) return nullptr;
    std::vector<GameObject*> at{&root};
    std::string_view rest = *text;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        // Empty parts are skipped, so "/Door//Hinge" means the same as "Door/Hinge".
        if (part.empty()) continue;
        std::vector<GameObject*> next;
        // Keeps every match at each level instead of the first. With two children named Door,
        // "Door/Hinge" resolves if one of them has a Hinge, and is reported as a duplicate if both
        // do.
        for (GameObject* o : at)
            for (GameObject* c : o->children())
                if (c->name() == part) next.push_back(c);
        at.swap(next);
    }
    if (at.size() == 1) return at.front();
    json_.fail(doc, pathNode,
               at.empty() ? "unresolved reference \"" + std::string(*text) +
                                "\" (no such object under " + root.path() + ")"
                          : "duplicate path \"" + std::string(*text) + "\": " + std::to_string(at.size()) +
                                " objects match");
    return nullptr;
}

// ---- components --------------------------------------------------------------------------

void SceneBuilder::buildComponent(const Json& node, GameObject& object, const Scope& scope) {
    const SceneDocument& doc = *scope.doc;
    if (!json_.isObject(doc, node, "component object")) return;
    json_.checkKeys(doc, node, {"class", "enabled", "fields"});
    const Json* classNode = JsonReader::member(node, "class");
    if (!classNode) return json_.fail(doc, node, "missing key \"class\"");
    const auto text = json_.text(doc, *classNode);
    if (!text) return;
    const std::string name(*text);
    const ClassInfo* info = ClassRegistry::get().find(name);
    if (!info) return json_.fail(doc, node, "unknown class \"" + name + "\"");
    // A class may be registered without a create function; it is refused before addComponent is
    // called.
    if (!info->create)
        return json_.fail(doc, node, "class \"" + name + "\" cannot be created from a scene");
    // From here on the component stays, even if "enabled" or some of its fields turn out to be
    // bad.
    Component* component = object.addComponent(*info);
    if (const Json* enabled = JsonReader::member(node, "enabled"))
        if (const auto on = json_.boolean(doc, *enabled)) component->setEnabled(*on);
    if (const Json* fields = JsonReader::member(node, "fields"))
        queueFields(*fields, *component, scope);
}

// Checks field names now but leaves the values unread. Each entry holds pointers to the component,
// the field description and the JSON value, so these have to stay in place until finish().
void SceneBuilder::queueFields(const Json& fields, Component& component, const Scope& scope) {
    const SceneDocument& doc = *scope.doc;
    if (!json_.isObject(doc, fields, "object of field values")) return;
    const ClassInfo& cls = component.classInfo();
    for (const Json::Member& m : fields.members()) {
        if (const FieldInfo* f = cls.field(m.key))
            assignments_.push_back({&component, f, &m.value, ValueScope{scope.doc, scope.base}});
        else
            json_.fail(doc, m.value,
                       "unknown field \"" + std::string(m.key) + "\" of class " + cls.name);
    }
}

// ---- prefab files ------------------------------------------------------------------------

const SceneBuilder::Prefab& SceneBuilder::prefab(const std::string& name) {
    // The entry is created before loading, so a failed load leaves one behind too and is not tried
    // again.
    auto [it, fresh] = prefabs_.try_emplace(name);
    Prefab& p = it->second;
    if (!fresh) return p;
    std::string unreadable;
    const std::optional<SceneLibrary::Text> text = library_.prefabText(name, &unreadable);
    if (!text) {
        if (unreadable.empty()) return p;  // no such prefab
        p.found = true;  // it is there, but cannot be used
        json_.errors().push_back({library_.shownRoot() + "/prefabs/" + name + ".json", "",
                                  "cannot read the prefab: " + unreadable});
        return p;
    }
    p.found = true;
    SceneError syntax;
    // The cache entry owns the parsed document, and queued assignments point into its tree, so
    // entries must not be dropped before finish().
    p.doc = SceneDocument::parse(text->file, text->json, syntax);
    if (!p.doc) {
        json_.errors().push_back(std::move(syntax));
        return p;
    }
    reportRepeatedKeys(*p.doc);
    const Json& root = p.doc->root();
    if (!json_.isObject(*p.doc, root, "object ({\"object\": {...}})")) return p;
    json_.checkKeys(*p.doc, root, {"object"});
    // The value's type is not checked here; buildNode reports one that is not an object.
    p.object = JsonReader::member(root, "object");
    if (!p.object) json_.fail(*p.doc, root, "missing key \"object\"");
    return p;
}

// Repeated keys are recorded as errors, but they do not stop the build.
void SceneBuilder::reportRepeatedKeys(const SceneDocument& doc) {
    for (const std::string& at : doc.repeatedKeys())
        json_.errors().push_back({doc.file(), at, "repeated key (only the last value is used)"});
}

}  // namespace nd
