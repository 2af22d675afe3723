#include "app/EngineSystems.h"

#include "platform/core/Engine.h"

namespace nd {

void EngineSystems::install(Engine& engine) {
    engine.addSystem(&input);
    ui = std::make_unique<UiSystem>(engine.world());
    engine.addSystem(ui.get());
}

void EngineSystems::uninstall(Engine& engine) {
    engine.removeSystem(ui.get());
    engine.removeSystem(&input);
    ui.reset();
}

}  // namespace nd
