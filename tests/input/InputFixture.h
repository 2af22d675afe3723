#pragma once
// A fresh engine sampling the process-wide input, which starts and ends every test cleared.
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/StandardInput.h"
#include "platform/input/TouchControls.h"

namespace ndtest {

struct InputFixture {
    nd::Engine engine;
    nd::InputSystem input;
    nd::TouchControls& touch = nd::TouchControls::instance();
    nd::StandardInput& standard = nd::StandardInput::instance();

    InputFixture() {
        touch.reset();
        standard.reset();
        engine.addSystem(&input);
    }
    ~InputFixture() {
        touch.reset();
        standard.reset();
    }
    void frame() { engine.frame(1.0f / 60); }
};

}  // namespace ndtest
