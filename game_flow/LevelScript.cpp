/*
 * Keeps one program-wide table from class name to live script, which enroll fills and the lookups
 * read; find adds the test that the asked level is the current one.
 */
#include "game_flow/LevelScript.h"

#include <map>
#include <string>

#include "game_flow/Preferences.h"

namespace nd {

namespace {

// Live scripts by class name. The handles read empty once their script is destroyed.
std::map<std::string, Ref<Component>, std::less<>>& enrolled() {
    static std::map<std::string, Ref<Component>, std::less<>> scripts;
    return scripts;
}

}  // namespace

int currentLevel() {
    Preferences* prefs = Preferences::Instance.tryGet();
    return prefs ? prefs->Level() : 0;
}

void LevelScript::enroll(Component& script) {
    // One entry per class name: a newly enrolled script replaces the earlier one of its class.
    enrolled()[script.className()].reset(&script);
}

LevelScript LevelScript::any(std::string_view className) {
    auto& scripts = enrolled();
    auto it = scripts.find(className);
    return LevelScript(it == scripts.end() ? nullptr : it->second.tryGet());
}

LevelScript LevelScript::find(int level, std::string_view className) {
    if (level != currentLevel()) return LevelScript(nullptr);
    return any(className);
}

}  // namespace nd
