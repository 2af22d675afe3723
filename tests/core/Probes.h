#pragma once
// Small components that record what the engine calls on them.
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"

namespace ndtest {

using Calls = std::vector<std::string>;

// Records every lifecycle and contact call as "name:callback".
struct Recorder : nd::Component {
    static inline Calls* log = nullptr;
    std::string id = "r";
    void note(const char* what) {
        if (log) log->push_back(id + ":" + what);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onTriggerEnter(const nd::Contact&) override { note("triggerEnter"); }
    void onCollisionEnter(const nd::Contact&) override { note("collisionEnter"); }
};

// Counts steps of a sequence and timed calls.
struct Ticker : nd::Component {
    int steps = 0;
    int calls = 0;
    int lastArg = 0;
    nd::Ref<nd::GameObject> target;
    nd::Ref<Ticker> peer;
    std::vector<nd::Ref<nd::GameObject>> list;
    float speed = 1.5f;

    nd::Sequence everySecond() {
        for (;;) {
            co_await nd::wait(1.0);
            ++steps;
        }
    }
    nd::Sequence everyFrame() {
        for (;;) {
            co_await nd::nextFrame();
            ++steps;
        }
    }
    void Tick() { ++calls; }
    void TickWith(int v) {
        ++calls;
        lastArg = v;
    }
    void UseTarget() { target->setName(target->name()); }
};

// A fresh engine per test, with a world ready for objects.
struct EngineFixture {
    nd::Engine engine;
    nd::World& world = engine.world();
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
};

}  // namespace ndtest
