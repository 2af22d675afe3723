/*
 * Loads a scene file, scene text or one named prefab into a world and appends what goes wrong to
 * the caller's error list. Scenes and prefabs take the same path: a SceneBuilder creates the
 * objects, finish() writes their queued field values, the roots are kept, and repeated errors are
 * dropped. A file is first read under the library's size limit, then handled as text.
 */
#include "platform/scenefile/SceneFileLoader.h"

#include <string>
#include <unordered_set>

#include "platform/core/RegularFile.h"
#include "platform/scenefile/SceneBuilder.h"
#include "platform/scenefile/SceneDocument.h"
#include "platform/scenefile/SceneLibrary.h"

namespace nd {

SceneFileLoader::SceneFileLoader(World& world, const SceneLibrary& library,
                                 std::vector<SceneError>& errors)
    : world_(world), library_(library), errors_(errors) {}

bool SceneFileLoader::loadFile(const std::filesystem::path& file) {
    const RegularFileText read = readRegularFile(file, SceneLibrary::kMaxFileBytes);
    if (!read.ok()) {
        roots_.clear();
        errors_.push_back({file.generic_string(), "",
                           "cannot read the file" + (read.error.empty() ? "" : ": " + read.error)});
        return false;
    }
    return loadText(file.generic_string(), read.text);
}

bool SceneFileLoader::loadText(std::string_view file, std::string_view text) {
    // Cleared before parsing, so a syntax error leaves no roots from an earlier load.
    roots_.clear();
    SceneError syntax;
    const std::unique_ptr<SceneDocument> doc = SceneDocument::parse(std::string(file), text, syntax);
    if (!doc) {
        errors_.push_back(std::move(syntax));
        return false;
    }
    // Errors before this index were there before this load and are left untouched.
    const std::size_t first = errors_.size();
    SceneBuilder builder(world_, library_, errors_);
    const bool built = builder.buildScene(*doc);
    // Runs even when buildScene returned false. Queued values point into doc, so doc must outlive
    // this call.
    builder.finish();
    roots_ = builder.roots();
    dropRepeatedErrors(first);
    return built;
}

bool SceneFileLoader::loadPrefab(std::string_view name) {
    const std::size_t first = errors_.size();
    SceneBuilder builder(world_, library_, errors_);
    const bool built = builder.buildPrefab(name);
    builder.finish();
    roots_ = builder.roots();
    dropRepeatedErrors(first);
    return built;
}

void SceneFileLoader::dropRepeatedErrors(std::size_t from) {
    std::unordered_set<std::string> seen;
    std::size_t out = from;
    // Compacts in place, keeping first occurrences in order: from 0, A B A C skips the second A,
    // moves C to index 2 and shrinks the list to 3.
    for (std::size_t i = from; i < errors_.size(); ++i) {
        if (!seen.insert(errors_[i].text()).second) continue;
        if (out != i) errors_[out] = std::move(errors_[i]);
        ++out;
    }
    errors_.resize(out);
}

bool loadSceneFile(const std::filesystem::path& file, World& world,
                   std::vector<SceneError>& errors, const SceneLibrary& library) {
    return SceneFileLoader(world, library, errors).loadFile(file);
}

bool loadSceneText(std::string_view file, std::string_view text, World& world,
                   std::vector<SceneError>& errors, const SceneLibrary& library) {
    return SceneFileLoader(world, library, errors).loadText(file, text);
}

}  // namespace nd
