#pragma once
// The on-screen control layer's state: the stick and look axes and the named keys and buttons
// ("Horizontal", "Vertical", "Mouse X", "Mouse Y"; "LeftShift", "Space", "T", ...; "Fire1").
// Two writers feed it, the window layer and the automation driver, at any time and from any
// thread. InputSystem latches it as the first step of each frame and game code reads only the
// latched state, so every part of a frame sees the same input.
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/input/ButtonLatch.h"

namespace nd {

// How the player tuned the controls (the settings panel): look movement scaled by lookScale and
// its vertical part turned over with invertLook, whichever writer it came from; the stick on
// the right and the thumb buttons on the left with leftHanded, and the thumb buttons'
// buttonScale, for whatever lays the controls out.
struct ControlTuning {
    float lookScale = 1;
    bool invertLook = false;
    bool leftHanded = false;
    float buttonScale = 1;
    bool operator==(const ControlTuning&) const = default;
};

class TouchControls {
public:
    static TouchControls& instance();

    // Kept by reset(): it is the player's, not the frame's.
    void setTuning(const ControlTuning& tuning);
    ControlTuning tuning() const;

    // A stick axis keeps its value until written again (writers write 0 when the stick is let
    // go). On a look axis ("Mouse X", "Mouse Y") the value is a movement: writes add up until
    // the next sample, which takes them as that frame's delta. Non-finite values are ignored.
    void setAxis(std::string_view name, float value);
    void pressKey(std::string_view name);
    void releaseKey(std::string_view name);
    void pressButton(std::string_view name);
    void releaseButton(std::string_view name);

    // This frame's state; unknown names read 0 / false.
    float getAxis(std::string_view name) const;
    bool getKey(std::string_view name) const;
    bool getKeyDown(std::string_view name) const;
    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;

    void sample();
    // Forgets everything written and latched (tests, losing the window's focus).
    void reset();

    static bool isDeltaAxis(std::string_view name);

private:
    struct Axis {
        float written = 0;
        float latched = 0;
    };
    mutable std::mutex mutex_;
    ControlTuning tuning_;
    std::map<std::string, Axis, std::less<>> axes_;
    ButtonLatch keys_;
    ButtonLatch buttons_;
};

}  // namespace nd
