/*
 * Owns the engine's parts and drives them through a frame in a fixed order. Systems are held as
 * plain pointers, so each must be removed before it is destroyed.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace nd {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine() : scheduler_(time_), world_(scheduler_, time_), scenes_(world_, systems_) {
    // Engines can nest: a new one becomes current and remembers the one before, which the
    // destructor puts back.
    previous_ = gCurrent;
    gCurrent = this;
}

Engine::~Engine() {
    if (gCurrent == this) gCurrent = previous_;
}

Engine& Engine::current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

Engine* Engine::currentOrNull() { return gCurrent; }

void Engine::addSystem(System* system) { systems_.push_back(system); }

void Engine::removeSystem(System* system) { std::erase(systems_, system); }

void Engine::frame(float realSeconds) {
    time_.advance(realSeconds);

    for (System* s : systems_) s->sampleInput();

    accumulator_ += time_.deltaTime;
    int steps = 0;
    while (accumulator_ + 1e-9 >= time_.fixedDeltaTime) {
        // Time is taken off even when the step is dropped, so no backlog carries over. With 0.5 s
        // to cover and 0.02 s steps the loop turns 25 times and runs 8 steps.
        accumulator_ -= time_.fixedDeltaTime;
        if (steps++ < kMaxStepsPerFrame)
            for (System* s : systems_) s->fixedStep(time_.fixedDeltaTime);
    }

    world_.runStarts();
    world_.runUpdates();
    for (System* s : systems_) s->lateUpdate(time_.deltaTime);
    scheduler_.resumeSequences();
    scheduler_.runTimedCalls();
    world_.runRemovals();
    scenes_.applyPending();
}

}  // namespace nd
