#pragma once
// Held and pressed-this-frame state of named buttons. Presses and releases arrive at any time
// between frames; sample() turns them into the state the next frame reads. A button pressed
// since the last sample reads pressed, and held, for exactly that frame, even when it was
// released again before the sample (a quick tap is never lost).
#include <map>
#include <string>
#include <string_view>

namespace nd {

class ButtonLatch {
public:
    void press(std::string_view name);
    void release(std::string_view name);
    void sample();
    void clear() { states_.clear(); }

    bool held(std::string_view name) const;
    bool pressedThisFrame(std::string_view name) const;

private:
    struct State {
        bool down = false;        // as the writer last left it
        bool pressEvent = false;  // went down since the last sample
        bool held = false;        // latched
        bool pressed = false;     // latched
    };
    State& stateOf(std::string_view name);
    const State* find(std::string_view name) const;

    std::map<std::string, State, std::less<>> states_;
};

}  // namespace nd
