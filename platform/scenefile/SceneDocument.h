#pragma once
// A parsed scene or prefab file: its JSON, the name error lines give it, and the JSON pointer of
// any value in it. Pointers are worked out only when an error needs one, so a clean file pays
// nothing for them. A well-formed file is read by JsonScanner; anything else by nlohmann/json's
// parser, whose syntax errors (with their positions) the error lines give. Both build the
// document's own arena tree.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scenefile/Json.h"
#include "platform/scenefile/SceneError.h"

namespace nd {

class SceneDocument {
public:
    // The document, or the syntax error (with its line and column) when `text` is not JSON.
    static std::unique_ptr<SceneDocument> parse(std::string file, std::string_view text,
                                                SceneError& syntaxError);

    const std::string& file() const { return file_; }
    const Json& root() const { return root_; }

    // The JSON pointer of a value inside root() ("/objects/3/components/1"; "" for the root).
    std::string pointerTo(const Json& value) const;
    SceneError error(const Json& at, std::string reason) const;

    // JSON pointers of keys that appeared twice in one object (the later value was kept).
    const std::vector<std::string>& repeatedKeys() const { return repeatedKeys_; }

private:
    explicit SceneDocument(std::string file) : file_(std::move(file)) {}
    void indexParents() const;

    std::string file_;
    JsonArena arena_;
    Json root_;
    std::vector<std::string> repeatedKeys_;
    struct Step {
        const Json* parent;
        std::string token;  // already escaped for a JSON pointer
    };
    mutable std::unordered_map<const Json*, Step> parents_;
};

}  // namespace nd
