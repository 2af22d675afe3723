/*
 * Turns a scene or prefab name into JSON text and has scenes built into a world. Lookups for text
 * go through find, which checks the name, then the registered texts, then the folder on disk, and
 * returns the text with the name error lines give it. build hands that text to a SceneFileLoader
 * together with this library, so the prefabs a scene places are looked up here too.
 */
#include "platform/scenefile/SceneLibrary.h"

#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/scenefile/SceneFileLoader.h"

namespace nd {

namespace {

// The file's text; nothing when there is no such file, or when it cannot be read (then
// `unreadable` says why: a folder, a FIFO or a device in its place, a file past the size cap).
std::optional<std::string> readFile(const std::filesystem::path& file, std::string& unreadable) {
    RegularFileText read = readRegularFile(file, SceneLibrary::kMaxFileBytes);
    // Leaves `unreadable` empty: prefabText tells a missing file from an unreadable one by that,
    // and goes on to the levels folder only for a missing one.
    if (read.status == RegularFileText::Status::Missing) return std::nullopt;
    if (!read.ok()) {
        unreadable = read.error;
        return std::nullopt;
    }
    return std::move(read.text);
}

void requireValidName(const std::string& name, bool prefab = false) {
    if (!(prefab ? SceneLibrary::isValidPrefabName(name) : SceneLibrary::isValidName(name)))
        throw std::invalid_argument("not a plain scene or prefab name: '" + name + "'");
}

}  // namespace

SceneLibrary::SceneLibrary(std::filesystem::path scenesDir) : dir_(std::move(scenesDir)) {
    std::filesystem::path shown = dir_.lexically_normal();
    // A trailing slash leaves an empty last part: "game/scenes/" has to step up to "game/scenes"
    // before its filename is "scenes". A path with no last part at all, such as "/", keeps the
    // default name.
    if (shown.filename().empty()) shown = shown.parent_path();
    if (!shown.filename().empty()) shownRoot_ = shown.filename().generic_string();
}

bool SceneLibrary::isValidName(std::string_view name) {
    if (name.empty()) return false;
    for (char ch : name) {
        const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                           (ch >= '0' && ch <= '9') || ch == '_' || ch == ' ' || ch == '-';
        if (!plain) return false;
    }
    return true;
}

bool SceneLibrary::isValidPrefabName(std::string_view name) {
    const auto slash = name.find('/');
    if (slash == std::string_view::npos) return isValidName(name);
    // Splits at the first slash only. In "a/b/c" the rest is "b/c", whose slash isValidName
    // refuses, and "/Apple" fails on its empty first part.
    return isValidName(name.substr(0, slash)) && isValidName(name.substr(slash + 1));
}

bool SceneLibrary::has(std::string_view name) const {
    if (!isValidName(name)) return false;
    if (scenes_.count(name)) return true;
    std::error_code ec;
    // The error_code overload does not throw for a file system error; the scene then counts as
    // absent.
    return !dir_.empty() &&
           std::filesystem::is_regular_file(dir_ / (std::string(name) + ".json"), ec);
}

bool SceneLibrary::build(std::string_view name, World& world) {
    const std::optional<Text> text = sceneText(name);
    if (!text) {
        Log::get().error("unknown scene '" + std::string(name) + "'");
        return false;
    }
    std::vector<SceneError> errors;
    const bool ok = SceneFileLoader(world, *this, errors).loadText(text->file, text->json);
    for (const SceneError& e : errors) Log::get().error(e.text());
    // Both are needed: the loader carries on past bad values, so errors are checked as well as its
    // result. On false the world may already hold objects from this scene.
    return ok && errors.empty();
}

void SceneLibrary::addText(std::string name, std::string json) {
    requireValidName(name);
    scenes_[std::move(name)] = std::move(json);
}

void SceneLibrary::addPrefabText(std::string name, std::string json) {
    requireValidName(name, true);
    prefabs_[std::move(name)] = std::move(json);
}

std::optional<SceneLibrary::Text> SceneLibrary::sceneText(std::string_view name,
                                                          std::string* unreadable) const {
    return find(scenes_, "", name, unreadable);
}

// Level roots are prefabs too, kept in a folder of their own; a prefab file that is there but
// cannot be read is not looked for further.
std::optional<SceneLibrary::Text> SceneLibrary::prefabText(std::string_view name,
                                                           std::string* unreadable) const {
    std::string why;
    // The reason goes to a local string, so the fallback can be decided even when the caller
    // passed no `unreadable`.
    if (auto text = find(prefabs_, "prefabs", name, &why)) return text;
    if (!why.empty()) {
        if (unreadable) *unreadable = why;
        return std::nullopt;
    }
    return find(prefabs_, "levels", name, unreadable);
}

std::optional<SceneLibrary::Text> SceneLibrary::find(
    const std::map<std::string, std::string, std::less<>>& texts, std::string_view folder,
    std::string_view name, std::string* unreadable) const {
    // Only the prefabs folder accepts a slash, so "items/Apple" is never sought under levels.
    if (!(folder == "prefabs" ? isValidPrefabName(name) : isValidName(name))) return std::nullopt;
    const std::string fileName = std::string(name) + ".json";
    std::string shown = shownRoot_ + "/";
    if (!folder.empty()) (shown += folder) += '/';
    shown += fileName;
    if (const auto it = texts.find(name); it != texts.end()) return Text{shown, it->second};
    if (dir_.empty()) return std::nullopt;
    std::string why;
    std::optional<std::string> json = readFile(dir_ / folder / fileName, why);
    // Written after success too, which clears a reason left from an earlier lookup.
    if (unreadable) *unreadable = why;
    if (!json) return std::nullopt;
    return Text{shown, std::move(*json)};
}

}  // namespace nd
