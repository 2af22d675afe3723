#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace nd {

struct Options {
    bool headless = false;
    bool checkScenes = false;
    bool help = false;
    std::optional<std::string> script;
    std::optional<int> level;
    std::optional<std::string> dataDir;
    std::optional<std::string> scenesDir;
    std::optional<std::uint64_t> seed;
    bool adsFill = true;     // --ads ready|none
    bool internet = true;    // --internet on|off
    bool fullscreen = false;              // --fullscreen (the window game)
    std::optional<glm::ivec2> window;     // --window WxH: the window's size in pixels
    std::optional<std::string> scene;     // --scene NAME: the window game starts in that scene
    std::optional<std::string> record;    // --record FILE: the window game writes its play there
    std::optional<std::string> layout;    // --layout FILE: the window game writes what it shows where
    bool stateHash = false;               // --state-hash: print the world's hash at the end
    // --safe-area L,T,R,B: the screen's edges the controls keep clear of, in pixels (a notch,
    // rounded corners), where the platform reports none; shaded in the picture.
    std::optional<glm::ivec4> safeArea;
};

// Parses the arguments after the program name; returns nullopt with `error` set on a mistake.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace nd
