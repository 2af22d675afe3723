#pragma once
// The engine: time, the world of objects, the scheduler, the scene manager and the systems, and
// the one place where the order of a frame is written down.
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace nd {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; game code reaches the engine services through it.
    static Engine& current();
    static Engine* currentOrNull();

    Time& time() { return time_; }
    World& world() { return world_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }

    void addSystem(System* system);
    void removeSystem(System* system);

    // One frame of `realSeconds`:
    //  1. sample input
    //  2. physics: fixed 50 Hz steps from an accumulator of game time, contacts after each step
    //  3. before-first-frame calls
    //  4. per-frame calls, in creation order
    //  5. systems' late update (agents, animation)
    //  6. waiting sequences
    //  7. timed calls
    //  8. removals that are due
    //  9. a requested scene load
    void frame(float realSeconds);

    // At most this many physics steps per frame (a long frame drops the rest).
    static constexpr int kMaxStepsPerFrame = 8;

private:
    Time time_;
    Scheduler scheduler_;
    World world_;
    std::vector<System*> systems_;
    SceneManager scenes_;
    double accumulator_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace nd
