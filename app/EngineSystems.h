#pragma once
// The engine systems of one run, in the order they are registered (which is the order their
// hooks run within each step of the frame).
#include <memory>

#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"

namespace nd {

class Engine;

struct EngineSystems {
    InputSystem input;
    std::unique_ptr<UiSystem> ui;

    void install(Engine& engine);
    void uninstall(Engine& engine);
};

}  // namespace nd
