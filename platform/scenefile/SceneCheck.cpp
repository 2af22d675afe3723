#include "platform/scenefile/SceneCheck.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"

namespace nd {

namespace {

// The *.json entries of a folder, by name: a FIFO or a device named so is checked too, and
// reported as what it is rather than passed over.
std::vector<std::filesystem::path> jsonFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json" && !entry.is_directory(ec))
            out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The names of the prefabs a scene file places (nothing for a file that does not parse: the
// scene's own check reports that). Screens place level roots near their top: values nested
// deeper than kPlacingDepth are left out as the file is read, so a file nested absurdly deep
// (which the scene's check stops at its limit) costs neither time nor stack here.
constexpr int kPlacingDepth = 64;

void collectPrefabs(const std::string& text, std::unordered_set<std::string>& out) {
    const nlohmann::json::parser_callback_t shallow =
        [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= kPlacingDepth; };
    const nlohmann::json root = nlohmann::json::parse(text, shallow, false);
    std::vector<const nlohmann::json*> todo{&root};
    while (!todo.empty()) {
        const nlohmann::json* j = todo.back();
        todo.pop_back();
        if (j->is_object()) {
            if (auto p = j->find("prefab"); p != j->end() && p->is_string())
                out.insert(p->get<std::string>());
        }
        if (j->is_structured())
            for (const auto& value : *j) todo.push_back(&value);
    }
}

// An absolute reference that names nothing inside the file itself.
bool unresolvedAbsolute(const SceneError& e) {
    return e.reason.rfind("unresolved reference \"/", 0) == 0;
}

class Check {
public:
    Check(const std::filesystem::path& dir, std::ostream& out) : library_(dir), out_(out) {}

    void scene(const std::filesystem::path& file) {
        const std::string name = file.stem().string();
        const std::string shown = library_.shownRoot() + "/" + file.filename().string();
        if (!SceneLibrary::isValidName(name)) return badName(shown, "scene");
        std::string why;
        const auto text = library_.sceneText(name, &why);
        if (!text)
            return report({{shown, "", "cannot read the file" + (why.empty() ? "" : ": " + why)}});
        Engine scratch;
        std::vector<SceneError> errors;
        SceneFileLoader loader(scratch.world(), library_, errors);
        loader.loadText(text->file, text->json);
        for (GameObject* root : loader.roots()) unsetRequired(text->file, *root, errors);
        report(errors);
        collectPrefabs(text->json, placed_);
    }

    // A level root refers to the level screen around it ("/Player", "/House/Doors/..."): where
    // a scene places it, that scene's check above resolves those references and reports the
    // ones that name nothing. Alone it is checked for everything else; a root no scene places
    // is checked whole.
    void levelRoot(const std::filesystem::path& file) {
        const std::string name = file.stem().string();
        std::vector<SceneError> errors;
        prefabErrors(file, {}, errors);
        if (placed_.count(name))
            errors.erase(std::remove_if(errors.begin(), errors.end(), unresolvedAbsolute),
                         errors.end());
        report(errors);
    }

    // `folder`: the prefab's folder below prefabs/ (items/Apple.json), or empty.
    void prefab(const std::filesystem::path& file, const std::string& folder = {}) {
        std::vector<SceneError> errors;
        prefabErrors(file, folder, errors);
        report(errors);
    }

    void prefabErrors(const std::filesystem::path& file, const std::string& folder,
                      std::vector<SceneError>& errors) {
        const std::string stem = file.stem().string();
        const std::string name = folder.empty() ? stem : folder + "/" + stem;
        const std::string shown =
            folder.empty() ? library_.shownRoot() + "/" + file.parent_path().filename().string() +
                                 "/" + file.filename().string()
                           : library_.shownRoot() + "/prefabs/" + name + ".json";
        if (!SceneLibrary::isValidName(stem) || !SceneLibrary::isValidPrefabName(name))
            return badName(shown, "prefab");
        Engine scratch;
        SceneFileLoader(scratch.world(), library_, errors).loadPrefab(name);
    }

    void report(const std::vector<SceneError>& errors) {
        for (const SceneError& e : errors) {
            std::string line = e.text();
            // insert() says whether the line is new. Whole lines are compared, so the same reason
            // at two places counts as two errors.
            if (seen_.insert(line).second) out_ << line << '\n';
        }
    }

    std::size_t errorCount() const { return seen_.size(); }

private:
    // References a class marks required and the scene left empty. Only whole scenes are asked:
    // a prefab's references to the rest of the screen are set where the prefab is placed.
    static void unsetRequired(const std::string& file, const GameObject& object,
                              std::vector<SceneError>& errors) {
        for (const auto& c : object.components()) {
            for (const FieldInfo& f : c->classInfo().fields) {
                if (!f.required) continue;
                const void* at = f.address(c.get());
                // Fields of other kinds keep this value, so "required" has an effect only on
                // object and component references.
                bool set = true;
                if (f.type->kind == FieldKind::ObjectRef)
                    set = static_cast<const Ref<GameObject>*>(at)->alive();
                else if (f.type->kind == FieldKind::ComponentRef)
                    set = f.type->getComponentRef(at) != nullptr;
                if (!set)
                    errors.push_back({file, object.path(), f.label + ": required reference not set"});
            }
        }
        for (const GameObject* child : object.children()) unsetRequired(file, *child, errors);
    }

    void badName(const std::string& shown, const char* what) {
        report({{shown, "", std::string("not a valid ") + what +
                                " name (letters, digits, '_', '-' and spaces only)"}});
    }

    SceneLibrary library_;
    std::ostream& out_;
    std::unordered_set<std::string> seen_;
    std::unordered_set<std::string> placed_;  // prefabs the scenes checked so far place
};

}  // namespace

int checkScenes(const std::filesystem::path& scenesDir, std::ostream& out) {
    Check check(scenesDir, out);
    std::error_code ec;
    const auto scenes = jsonFiles(scenesDir);
    if (!std::filesystem::is_directory(scenesDir, ec))
        check.report({{scenesDir.generic_string(), "", "no such folder"}});
    else if (scenes.empty())  // checking nothing proves nothing: most likely the wrong folder
        check.report({{scenesDir.generic_string(), "", "no scene files (*.json) in this folder"}});
    for (const auto& file : scenes) check.scene(file);
    for (const auto& file : jsonFiles(scenesDir / "prefabs")) check.prefab(file);
    for (const auto& file : jsonFiles(scenesDir / "levels")) check.levelRoot(file);
    // Prefabs one folder down (prefabs/items/Apple.json is the prefab "items/Apple").
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(scenesDir / "prefabs", ec))
        if (entry.is_directory(ec)) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders)
        for (const auto& file : jsonFiles(folder)) check.prefab(file, folder.filename().string());
    const std::size_t errors = check.errorCount();
    out << scenes.size() << (scenes.size() == 1 ? " scene file, " : " scene files, ") << errors
        << (errors == 1 ? " error\n" : " errors\n");
    return check.errorCount() == 0 ? 0 : 1;
}

}  // namespace nd
