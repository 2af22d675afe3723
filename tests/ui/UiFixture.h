/*
 * UiFixture owns an engine, registers a UiSystem with it and builds objects in the engine's world.
 * canvas makes a root, element adds a RectTransform under a parent, and image and button each add
 * a component on top of that. bind links an event list to a CallProbe operation through the class
 * registry, so that firing an event shows up in the probe's counters. The screen size is static in
 * UiSystem and shared by all fixtures, so it is set on construction and restored on destruction.
 */
#pragma once
// A fresh engine with a UI system at 1280x720, and helpers that build small UI trees.
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace ndtest {

// Counts the calls bound operations make on it.
struct CallProbe : nd::Component {
    int calls = 0;
    // Stays -1 until CountWith runs; Count leaves it alone.
    int lastArg = -1;
    void Count() { ++calls; }
    void CountWith(int v) {
        ++calls;
        lastArg = v;
    }
};

// The defaults give a 100x100 element centred in its parent. Where the anchors differ on an axis,
// size is added to the span between them instead of being the full extent.
struct Placement {
    nd::Vec3 anchorMin{0.5f, 0.5f, 0};
    nd::Vec3 anchorMax{0.5f, 0.5f, 0};
    nd::Vec3 pivot{0.5f, 0.5f, 0};
    nd::Vec3 position{0, 0, 0};
    nd::Vec3 size{100, 100, 0};
};

struct UiFixture {
    // world refers into engine and ui is built from world, so these three have to stay in this
    // order.
    nd::Engine engine;
    nd::World& world = engine.world();
    nd::UiSystem ui{world};

    UiFixture() {
        engine.addSystem(&ui);
        nd::UiSystem::setScreenSize(1280, 720);
    }
    // A test that changed the static size would otherwise pass it on to tests that use no fixture.
    ~UiFixture() { nd::UiSystem::setScreenSize(1280, 720); }

    nd::GameObject* canvas(const std::string& name, int sortOrder = 0, float match = 0) {
        nd::GameObject* o = world.createObject(name);
        auto* c = o->addComponent<nd::UiCanvas>();
        c->sortOrder = sortOrder;
        c->match = match;
        return o;
    }
    nd::GameObject* element(const std::string& name, nd::GameObject* parent,
                            const Placement& p = {}) {
        nd::GameObject* o = world.createObject(name, parent);
        auto* r = o->addComponent<nd::RectTransform>();
        r->anchorMin = p.anchorMin;
        r->anchorMax = p.anchorMax;
        r->pivot = p.pivot;
        r->anchoredPosition = p.position;
        r->sizeDelta = p.size;
        return o;
    }
    nd::GameObject* image(const std::string& name, nd::GameObject* parent,
                          const Placement& p = {}) {
        nd::GameObject* o = element(name, parent, p);
        o->addComponent<nd::UiImage>();
        return o;
    }
    // A shown button with an image, whose onClick calls probe.CountWith(arg).
    nd::UiButton* button(const std::string& name, nd::GameObject* parent, CallProbe& probe, int arg,
                         const Placement& p = {}) {
        nd::GameObject* o = image(name, parent, p);
        auto* b = o->addComponent<nd::UiButton>();
        bind(b->onClick, probe, "CountWith", arg);
        return b;
    }
    CallProbe& probe(const std::string& name = "Probe") {
        return *world.createObject(name)->addComponent<CallProbe>();
    }
    // The event entry names the target object, its class and the operation. arg stays empty for an
    // operation without a parameter, such as Count.
    static void bind(nd::EventList& list, CallProbe& probe, const char* op,
                     std::optional<int> arg = {}) {
        // The class has to be registered and op has to be one of its registered names, since cls
        // is used without a check.
        const nd::ClassInfo* cls = nd::ClassRegistry::get().find<CallProbe>();
        list.add({nd::Ref<nd::GameObject>(&probe.gameObject()), cls, cls->op(op), arg});
    }
};

}  // namespace ndtest
