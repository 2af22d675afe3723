#pragma once
// Game time. Waits and timed calls count `time`, which advances by the frame time times the
// time scale; a time scale of 0 freezes them. Unscaled time always advances.
#include <cstdint>

namespace nd {

struct Time {
    double time = 0;            // game time, seconds
    double unscaledTime = 0;
    float deltaTime = 0;        // this frame's game time step
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 50.0f;
    std::uint64_t frameCount = 0;

    void advance(float realSeconds) {
        unscaledDeltaTime = realSeconds;
        deltaTime = realSeconds * timeScale;
        unscaledTime += realSeconds;
        time += deltaTime;
        ++frameCount;
    }
};

}  // namespace nd
