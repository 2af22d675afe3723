/*
 * Hands the engine plain pointers to the systems held here and withdraws them in reverse order, so
 * uninstall needs the same engine, still alive.
 */
#include "app/EngineSystems.h"

#include "platform/core/Engine.h"

namespace nd {

void EngineSystems::install(Engine& engine, Sound sound) {
    engine.addSystem(&input);
    ui = std::make_unique<UiSystem>(engine.world());
    engine.addSystem(ui.get());
    engine.addSystem(&physics);
    engine.addSystem(&navigation);
    engine.addSystem(&animation);
    if (sound == Sound::Silent) {
        audio = std::make_unique<GameAudio>(GameAudio::Output::Silent);
        engine.addSystem(&audio->system());
    }
}

void EngineSystems::uninstall(Engine& engine) {
    if (audio) engine.removeSystem(&audio->system());
    engine.removeSystem(&animation);
    engine.removeSystem(&navigation);
    engine.removeSystem(&physics);
    engine.removeSystem(ui.get());
    engine.removeSystem(&input);
    // Freed only after their removal above, because the engine was given their addresses.
    audio.reset();
    ui.reset();
}

}  // namespace nd
