#include "platform/scenefile/SceneDocument.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/scenefile/JsonScanner.h"

namespace nd {

namespace {

std::string escapeToken(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char ch : key) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
    return out;
}

// Builds the arena tree from nlohmann's SAX events. Unlike json::parse it keeps the position of
// every error (a number overflow included) and notices repeated keys. The values of the open
// containers wait on one stack and move into the arena, contiguous, when their container closes.
class TreeBuilder {
public:
    using Sax = nlohmann::json;

    TreeBuilder(JsonArena& arena, Json& root, std::vector<std::string>& repeated)
        : arena_(arena), root_(root), repeated_(repeated) {}

    bool null() { return put(Json()); }
    bool boolean(bool v) { return put(Json::boolean(v)); }
    bool number_integer(Sax::number_integer_t v) { return put(Json::integer(v)); }
    bool number_unsigned(Sax::number_unsigned_t v) { return put(Json::unsignedInteger(v)); }
    bool number_float(Sax::number_float_t v, const Sax::string_t&) { return put(Json::number(v)); }
    bool string(Sax::string_t& v) { return string(std::string_view(v)); }
    bool string(std::string_view v) { return put(Json::string(arena_.copy(v))); }
    bool binary(Sax::binary_t&) { return put(Json()); }  // JSON text has none
    bool start_object(std::size_t) { return open(true); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() { return close(); }
    bool key(Sax::string_t& k) { return key(std::string_view(k)); }
    bool key(std::string_view k) {
        // A repeated key keeps its first place and takes the later value. A short object is
        // searched; a long one gets an index of its keys, so checking stays linear in its size.
        const Open& top = open_.back();
        const std::size_t count = stack_.size() - top.first;
        std::optional<std::size_t> seen;
        if (count <= kSearchedKeys) {
            for (std::size_t i = top.first; i < stack_.size() && !seen; ++i)
                if (stack_[i].key == k) seen = i;
        } else {
            KeyIndex& index = indexOf(top);
            if (const auto it = index.find(k); it != index.end()) seen = it->second;
        }
        if (seen) {
            repeated_.push_back(openPointer() + escapeToken(k));
            slot_ = *seen;
            return true;
        }
        slot_ = stack_.size();
        stack_.push_back({arena_.copy(k), Json()});
        if (count + 1 > kSearchedKeys) indexOf(top).emplace(stack_.back().key, slot_);
        return true;
    }
    // The fast reader's names for the same events.
    bool integer(std::int64_t v) { return number_integer(v); }
    bool unsignedInteger(std::uint64_t v) { return number_unsigned(v); }
    bool number(double v) { return put(Json::number(v)); }
    bool startObject() { return open(true); }
    bool endObject() { return close(); }
    bool startArray() { return open(false); }
    bool endArray() { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        errorAt = position;
        message = e.what();
        return false;
    }

    std::size_t errorAt = 0;
    std::string message;

private:
    static constexpr std::size_t kRoot = std::size_t(-1);
    static constexpr std::size_t kSearchedKeys = 16;
    using KeyIndex = std::unordered_map<std::string_view, std::size_t>;

    struct Open {
        bool object;
        std::size_t first;  // its first value on the stack
        std::size_t slot;   // where it goes when it closes: a stack index, or kRoot
    };

    // Where the next value goes: the root, the slot its key made, or a new array element.
    std::size_t nextSlot() {
        if (open_.empty()) return kRoot;
        if (open_.back().object) return slot_;
        stack_.push_back({{}, Json()});
        return stack_.size() - 1;
    }
    void store(std::size_t slot, Json v) { (slot == kRoot ? root_ : stack_[slot].value) = v; }

    bool put(Json v) {
        store(nextSlot(), v);
        return true;
    }
    bool open(bool object) {
        const std::size_t slot = nextSlot();
        open_.push_back({object, stack_.size(), slot});
        return true;
    }
    // The key index of the innermost open object, made (from its keys so far) when first asked.
    KeyIndex& indexOf(const Open& top) {
        const std::size_t depth = open_.size() - 1;
        if (indexes_.size() <= depth) indexes_.resize(depth + 1);
        auto& [owner, index] = indexes_[depth];
        if (owner != top.first + 1) {  // an index left by an earlier object at this depth
            owner = top.first + 1;
            index.clear();
            for (std::size_t i = top.first; i < stack_.size(); ++i) index.emplace(stack_[i].key, i);
        }
        return index;
    }
    bool close() {
        const Open top = open_.back();
        if (open_.size() <= indexes_.size()) indexes_[open_.size() - 1].first = 0;
        open_.pop_back();
        const std::size_t n = stack_.size() - top.first;
        const Json::Member* from = stack_.data() + top.first;
        Json v;
        if (top.object) {
            auto* out = static_cast<Json::Member*>(
                arena_.allocate(n * sizeof(Json::Member), alignof(Json::Member)));
            std::uninitialized_copy_n(from, n, out);
            v = Json::object({out, n});
        } else {
            auto* out = static_cast<Json*>(arena_.allocate(n * sizeof(Json), alignof(Json)));
            for (std::size_t i = 0; i < n; ++i) new (out + i) Json(from[i].value);
            v = Json::array({out, n});
        }
        stack_.resize(top.first);
        store(top.slot, v);
        return true;
    }

    // The pointer of the innermost open container, with a trailing '/'.
    std::string openPointer() const {
        std::string out = "/";
        for (std::size_t i = 1; i < open_.size(); ++i) {
            const Open& parent = open_[i - 1];
            const std::size_t slot = open_[i].slot;
            out += parent.object ? escapeToken(stack_[slot].key)
                                 : std::to_string(slot - parent.first);
            out += '/';
        }
        return out;
    }

    JsonArena& arena_;
    Json& root_;
    std::vector<std::string>& repeated_;
    std::vector<Json::Member> stack_;
    std::vector<Open> open_;
    std::size_t slot_ = 0;
    // Per depth of open containers: the key index of a long object there and whose it is
    // (its first stack index + 1; 0 for none).
    std::vector<std::pair<std::size_t, KeyIndex>> indexes_;
};

// "line L, column C" of the character at 1-based byte `position` (nlohmann's count).
std::string lineAndColumn(std::string_view text, std::size_t position) {
    const std::size_t end = std::min(position > 0 ? position - 1 : 0, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

// nlohmann's message without its id and its own position prefix.
std::string syntaxDetail(const std::string& what) {
    const auto column = what.find(", column ");
    const auto colon = column == std::string::npos ? column : what.find(": ", column);
    if (colon != std::string::npos) return what.substr(colon + 2);
    const auto id = what.find("] ");
    return id == std::string::npos ? what : what.substr(id + 2);
}

}  // namespace

std::unique_ptr<SceneDocument> SceneDocument::parse(std::string file, std::string_view text,
                                                    SceneError& syntaxError) {
    {
        std::unique_ptr<SceneDocument> doc(new SceneDocument(file));
        TreeBuilder builder(doc->arena_, doc->root_, doc->repeatedKeys_);
        if (scanJson(text, builder)) return doc;
    }
    // Not read by the fast reader: nlohmann/json reads it, for its error or its own rounding.
    std::unique_ptr<SceneDocument> doc(new SceneDocument(std::move(file)));
    TreeBuilder builder(doc->arena_, doc->root_, doc->repeatedKeys_);
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return doc;
    syntaxError = {doc->file_, lineAndColumn(text, builder.errorAt),
                   "JSON syntax error: " + syntaxDetail(builder.message)};
    return nullptr;
}

void SceneDocument::indexParents() const {
    std::vector<const Json*> todo{&root_};
    while (!todo.empty()) {
        const Json* node = todo.back();
        todo.pop_back();
        for (const Json::Member& m : node->members()) {
            parents_[&m.value] = {node, escapeToken(m.key)};
            todo.push_back(&m.value);
        }
        const std::span<const Json> elements = node->elements();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            parents_[&elements[i]] = {node, std::to_string(i)};
            todo.push_back(&elements[i]);
        }
    }
}

std::string SceneDocument::pointerTo(const Json& value) const {
    if (parents_.empty()) indexParents();
    std::vector<const std::string*> tokens;
    for (auto it = parents_.find(&value); it != parents_.end(); it = parents_.find(it->second.parent))
        tokens.push_back(&it->second.token);
    std::string out;
    for (auto t = tokens.rbegin(); t != tokens.rend(); ++t) (out += '/') += **t;
    return out;
}

SceneError SceneDocument::error(const Json& at, std::string reason) const {
    return {file_, pointerTo(at), std::move(reason)};
}

}  // namespace nd
