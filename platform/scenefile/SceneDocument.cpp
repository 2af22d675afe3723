#include "platform/scenefile/SceneDocument.h"

#include <algorithm>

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

// Builds the DOM from nlohmann's SAX events. Unlike json::parse it keeps the position of every
// error (a number overflow included) and notices repeated keys.
class DomBuilder {
public:
    DomBuilder(Json& root, std::vector<std::string>& repeated)
        : root_(root), repeated_(repeated) {}

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(Json::number_integer_t v) { return put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return put(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return put(v); }
    bool string(Json::string_t& v) { return put(std::move(v)); }
    bool binary(Json::binary_t& v) { return put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }
    bool key(Json::string_t& k) {
        if (stack_.back()->contains(k)) repeated_.push_back(openPointer() + escapeToken(k));
        key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const Json::exception& e) {
        errorAt = position;
        message = e.what();
        return false;
    }

    std::size_t errorAt = 0;
    std::string message;

private:
    Json* place(Json v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        Json& slot = top[key_];
        slot = std::move(v);
        return &slot;
    }
    bool put(Json v) {
        place(std::move(v));
        return true;
    }
    bool open(Json v) {
        stack_.push_back(place(std::move(v)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    // The pointer of the innermost open container, with a trailing '/'. Only called for a
    // repeated key, so the search for each step's key is no cost to a clean file.
    std::string openPointer() const {
        std::string out = "/";
        for (std::size_t i = 1; i < stack_.size(); ++i) {
            const Json& parent = *stack_[i - 1];
            if (parent.is_array()) {
                out += std::to_string(stack_[i] - &parent[0]);
            } else {
                for (const auto& [key, value] : parent.items())
                    if (&value == stack_[i]) out += escapeToken(key);
            }
            out += '/';
        }
        return out;
    }

    Json& root_;
    std::vector<std::string>& repeated_;
    std::vector<Json*> stack_;
    std::string key_;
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
    std::unique_ptr<SceneDocument> doc(new SceneDocument(std::move(file)));
    DomBuilder builder(doc->root_, doc->repeatedKeys_);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return doc;
    syntaxError = {doc->file_, lineAndColumn(text, builder.errorAt),
                   "JSON syntax error: " + syntaxDetail(builder.message)};
    return nullptr;
}

void SceneDocument::indexParents() const {
    std::vector<const Json*> todo{&root_};
    while (!todo.empty()) {
        const Json* node = todo.back();
        todo.pop_back();
        if (node->is_object()) {
            for (const auto& [key, value] : node->items()) {
                parents_[&value] = {node, escapeToken(key)};
                todo.push_back(&value);
            }
        } else if (node->is_array()) {
            for (std::size_t i = 0; i < node->size(); ++i) {
                parents_[&(*node)[i]] = {node, std::to_string(i)};
                todo.push_back(&(*node)[i]);
            }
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
