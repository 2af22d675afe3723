/*
 * Shared building blocks for level scripts, each wrapped in step so that an exception thrown
 * inside ends that block and not the script's operation. Callers pass their own script and
 * operation name, which label the error. Typed components are used directly, but the neighbour's
 * chase distances and patrol points are written through the reflection table by field name, with
 * aiField checking the name and kind before raw memory is touched.
 */
#include "levels/LevelStaging.h"

#include <stdexcept>
#include <string>

#include "front_end/dialoges.h"
#include "platform/core/Reflection.h"
#include "platform/effects/Glow.h"
#include "platform/effects/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/effects/OutlineHighlight.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

namespace nd::staging {

void show(Component& script, const char* operation, const Ref<GameObject>& object, bool on) {
    step(script, operation, [&] { object->setActive(on); });
}

// Numbers outside 1 to 4 throw a logic_error inside the step, so a wrong number is reported and no
// dialog opens.
void dialog(Component& script, const char* operation, int n) {
    step(script, operation, [n] {
        dialoges& d = *dialoges::instance;
        switch (n) {
            case 1: d.Dialoge1On(); break;
            case 2: d.Dialoge2On(); break;
            case 3: d.Dialoge3On(); break;
            case 4: d.Dialoge4On(); break;
            default: throw std::logic_error("no dialog " + std::to_string(n));
        }
    });
}

void outline(Component& script, const char* operation, const Ref<GameObject>& object, bool on) {
    step(script, operation, [&] {
        auto* highlight = object->getComponent<OutlineHighlight>();
        if (!highlight)
            throw std::runtime_error(std::string(object.label() ? object.label() : "object") +
                                     ": " + object->path() + " has no OutlineHighlight");
        highlight->setEnabled(on);
    });
}

// Copies the marker's position and rotation but not its scale; the marker itself stays where it
// is.
void moveTo(Component& script, const char* operation, const Ref<GameObject>& object,
            const Ref<GameObject>& marker) {
    step(script, operation, [&] {
        Transform& target = marker->transform();
        object->transform().setPosition(target.position());
        object->transform().setRotation(target.rotation());
    });
}

namespace {

// The neighbour's AI on `enemy`, reached through its reflection table (the fields every level
// script and reaction writes, by their names), and one of its fields of the kind wanted.
struct AiField {
    Component* ai;
    const FieldInfo* field;
};

// Finds the component first and the field second. An enemy without the component is a
// runtime_error, a fault of the scene; an unknown name or a different kind is a logic_error, a
// fault of the caller. The kind must match because callers cast the field's address to a concrete
// type without another check.
AiField aiField(const Ref<GameObject>& enemy, const char* name, FieldKind kind) {
    const ClassInfo* ai = ClassRegistry::get().find("NeighbourAi");
    Component* c = ai ? enemy->getComponent(*ai) : nullptr;
    if (!c)
        throw std::runtime_error(std::string(enemy.label() ? enemy.label() : "object") + ": " +
                                 enemy->path() + " has no NeighbourAi");
    const FieldInfo* f = ai->field(name);
    if (!f || f->type->kind != kind)
        throw std::logic_error(std::string("NeighbourAi has no field ") + name + " of that kind");
    return {c, f};
}

}  // namespace

void setChaseDistances(Component& script, const char* operation, const Ref<GameObject>& enemy,
                       float distance) {
    step(script, operation, [&] {
        // Both fields get the same value, so a distance of 40 leaves the configured and the
        // current distance at 40.
        for (const char* name : {"chase_Distance", "current_Chase_Distance"}) {
            const AiField f = aiField(enemy, name, FieldKind::Float);
            *static_cast<float*>(f.field->address(f.ai)) = distance;
        }
    });
}

namespace {
// Handles this object, then calls itself for each child, so lamps at any depth below are reached.
void putOutLights(GameObject& o) {
    for (Light* l : o.getComponents<Light>()) l->setEnabled(false);
    // What glowed of the lamp itself goes dark with it: its bulb's glare, and its bulb and shade,
    // which were drawn bright whatever the light, take the room's light now.
    for (Glow* g : o.getComponents<Glow>()) g->setEnabled(false);
    for (MeshRenderer* m : o.getComponents<MeshRenderer>()) {
        // Renderers that already take the room's light are left alone, so the static set is marked
        // changed only when a static renderer really switches over.
        if (m->receivesLight) continue;
        m->receivesLight = true;
        if (m->isStatic) MeshRenderer::markStaticSetChanged();
    }
    for (GameObject* child : o.children()) putOutLights(*child);
}
}  // namespace

void putOut(Component& script, const char* operation, const Ref<GameObject>& object) {
    step(script, operation, [&] { putOutLights(*object); });
}

// An empty hand is allowed: with no HandObject only the hiding is skipped, and the no-item pose is
// still set.
void emptyHand(Component& script, const char* operation) {
    step(script, operation, [] {
        if (GameObject* hand = PlayerInteractions::instance->HandObject.tryGet()) hand->setActive(false);
        SC_FPSController::instance->NoItemPose = true;
    });
}

void setPatrolPoints(Component& script, const char* operation, const Ref<GameObject>& enemy,
                     const std::vector<Ref<GameObject>>& points) {
    step(script, operation, [&] {
        const AiField f = aiField(enemy, "patrolPoints", FieldKind::Array);
        const TypeDesc& list = *f.field->type;
        // Checked before the resize, so a list of another element type is left as it was.
        if (!list.element || list.element->kind != FieldKind::ObjectRef)
            throw std::logic_error("NeighbourAi.patrolPoints is not a list of objects");
        void* at = f.field->address(f.ai);
        // The list takes exactly the new length and every slot is then overwritten: three markers
        // replacing five goals leave three, and an empty vector leaves none.
        list.resize(at, points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            *static_cast<Ref<GameObject>*>(list.at(at, i)) = points[i];
    });
}

}  // namespace nd::staging
