// Scene files as they may arrive: any bytes. The fast strict reader and nlohmann/json must agree
// on whether the text is JSON and, when both read it, on the tree. Then the text is loaded as a
// scene, as a prefab, and as a prefab placed twice in a scene, beside the checked-in prefabs.
// Nothing may crash, leak or trip a sanitizer; errors are fine.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scenefile/JsonScanner.h"
#include "platform/scenefile/SceneDocument.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"

namespace {

using nlohmann::json;

// Deeper trees are compared on validity only: nlohmann's comparison and dump recurse.
constexpr std::size_t kComparedDepth = 400;

// An nlohmann value built from the strict reader's events, as nlohmann's parser builds it (a
// repeated key keeps the later value).
class Tree {
public:
    void null() { put(nullptr); }
    void boolean(bool v) { put(v); }
    void integer(std::int64_t v) { put(v); }
    void unsignedInteger(std::uint64_t v) { put(v); }
    void number(double v) { put(v); }
    void string(std::string_view v) { put(std::string(v)); }
    void key(std::string_view k) { keys_.back() = std::string(k); }
    void startObject() { open(json::object()); }
    void startArray() { open(json::array()); }
    void endObject() { close(); }
    void endArray() { close(); }

    json root;
    std::size_t deepest = 0;

private:
    void put(json v) {
        if (open_.empty())
            root = std::move(v);
        else if (open_.back().is_object())
            open_.back()[keys_.back()] = std::move(v);
        else
            open_.back().push_back(std::move(v));
    }
    void open(json container) {
        open_.push_back(std::move(container));
        keys_.emplace_back();
        deepest = std::max(deepest, open_.size());
    }
    void close() {
        json done = std::move(open_.back());
        open_.pop_back();
        keys_.pop_back();
        put(std::move(done));
    }
    std::vector<json> open_;
    std::vector<std::string> keys_;
};

[[noreturn]] void mismatch(const char* what) {
    std::cerr << "readers disagree: " << what << "\n";
    std::abort();
}

nd::SceneLibrary& library() {
    static nd::SceneLibrary lib = [] {
        nd::SceneLibrary out;
        const std::filesystem::path dir = std::filesystem::path(ND_SOURCE_DIR) / "scenes/prefabs";
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            out.addPrefabText(entry.path().stem().string(),
                              {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        }
        return out;
    }();
    return lib;
}

void load(std::string_view text) {
    nd::SceneLibrary& lib = library();
    lib.addPrefabText("Fuzzed", std::string(text));
    std::vector<nd::SceneError> errors;
    {
        nd::Engine scratch;
        nd::SceneFileLoader(scratch.world(), lib, errors).loadText("scenes/Fuzzed.json", text);
    }
    {
        nd::Engine scratch;
        nd::SceneFileLoader(scratch.world(), lib, errors).loadPrefab("Fuzzed");
    }
    {
        nd::Engine scratch;
        nd::SceneFileLoader(scratch.world(), lib, errors)
            .loadText("scenes/Twice.json",
                      R"({"objects": [{"prefab": "Fuzzed"}, {"prefab": "Fuzzed", "name": "Second"}]})");
    }
    for (const nd::SceneError& e : errors) (void)e.text();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    nd::Log::get().setEchoToStderr(false);
    library();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Tree fast;
    const bool fastRead = nd::scanJson(text, fast);
    const json slow = json::parse(text.begin(), text.end(), nullptr, false);
    const bool slowRead = !slow.is_discarded();
    // The strict reader gives up on some numbers nlohmann reads; it never reads what nlohmann
    // refuses.
    if (fastRead && !slowRead) mismatch("the strict reader read text nlohmann refuses");
    if (fastRead && fast.deepest <= kComparedDepth && fast.root.dump() != slow.dump())
        mismatch("different trees");

    nd::SceneError syntax;
    const bool parsed = nd::SceneDocument::parse("scenes/Fuzzed.json", text, syntax) != nullptr;
    if (parsed != slowRead) mismatch("the scene document and nlohmann on validity");
    if (!parsed && syntax.text().empty()) mismatch("a refused text without a syntax error");

    if (parsed) load(text);
    nd::Log::get().clearErrors();
    return 0;
}
