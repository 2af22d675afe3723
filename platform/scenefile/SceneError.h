#pragma once
// One problem found in a scene or prefab file.
#include <string>

namespace nd {

struct SceneError {
    std::string file;      // as the scene library names it ("scenes/GamePlay.json") or as passed
    std::string location;  // a JSON pointer, "line L, column C" for a syntax error, or empty
    std::string reason;

    // scenes/GamePlay.json: /objects/2/components/0: unknown class "GameManagr"
    std::string text() const;
    bool operator==(const SceneError&) const = default;
};

}  // namespace nd
