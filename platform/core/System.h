#pragma once
// An engine service that takes part in the frame (input, physics, navigation, audio...). The
// engine calls the hooks at the fixed points of its frame order; see Engine::frame.
namespace nd {

class System {
public:
    virtual ~System() = default;
    virtual void sampleInput() {}
    virtual void fixedStep(float /*dt*/) {}
    // After the per-frame calls, before sequences (agents and animation follow their targets).
    virtual void lateUpdate(float /*dt*/) {}
    virtual void sceneUnloading() {}
    virtual void sceneLoaded() {}
};

}  // namespace nd
