#pragma once
// A play of the window game written as an automation script that the headless runner replays
// to the same state: the seed and the start, then per frame the window events that reached the
// game's input (and the pointer-capture state they met), the screen size, and the frame's time
// step. A bug report is then one file:
//     nextdoor --headless --script play.nds --state-hash
// Replay commands (addReplayCommands): start, screen, lock, input, release; the frame itself is
// the driver's own `step SECONDS`.
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/Options.h"

union SDL_Event;

namespace nd {

class Driver;
class GameRuntime;

class PlayRecorder {
public:
    // nullptr with `error` set when the file cannot be written. `options` gives the start and
    // the services' settings; `seed` is the one the run uses.
    static std::unique_ptr<PlayRecorder> open(const std::string& file, const Options& options,
                                              std::uint64_t seed, std::string& error);

    // The first scene, as `options` chose it (after the screen size is known).
    void start(const Options& options);
    // An event on its way to the game's input.
    void event(const SDL_Event& e);
    // The input let go of everything (focus lost) / of the mouse's finger (mouse captured).
    void releaseAll() { line("release all"); }
    void releaseMouseFinger() { line("release mouse"); }
    // The drawable's size in pixels, whenever it may have changed.
    void noteScreen(glm::ivec2 screen);
    // Just before a frame of `seconds` runs on a screen of `screen` pixels.
    void frame(float seconds, glm::ivec2 screen);
    // Flushes; false when the file could not be written completely.
    bool finish();

private:
    PlayRecorder() = default;
    void line(const std::string& text);
    void noteLock();

    std::ofstream out_;
    std::uint64_t seed_ = 0;
    std::optional<bool> locked_;
    glm::ivec2 screen_{0, 0};
};

// The words after "input" for an event the game's input reads, or empty for one it ignores.
std::string describeInputEvent(const SDL_Event& e);
// The event from those words; nullopt when they are not one.
std::optional<SDL_Event> parseInputEvent(const std::vector<std::string>& words);

// The replay commands, with a headless copy of the window's input mapping.
void addReplayCommands(Driver& driver, GameRuntime& runtime);

}  // namespace nd
