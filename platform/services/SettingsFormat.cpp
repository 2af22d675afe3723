/*
 * Turns a map of settings into line-based text and back. formatSettings writes the header, one
 * escaped entry per key in map order, and the end line. parseSettings walks the same layout line
 * by line, hands the entries to parseEntry and stops at the first problem, naming its line. Both
 * sides share the header and footer constants, and decodeKey must stay the inverse of appendKey.
 */
#include "platform/services/SettingsFormat.h"

#include <charconv>
#include <optional>

namespace nd {

namespace {

constexpr std::string_view kHeader = "nextdoor-settings 1";
constexpr std::string_view kFooter = "end";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Bytes from 0x80 up pass unescaped, so UTF-8 keys stay readable in the file. '%' is escaped
// because it starts an escape itself.
bool needsEscape(unsigned char c) {
    return c == '%' || c == '=' || c < 0x20 || c == 0x7f;
}

void appendKey(std::string& out, std::string_view key) {
    for (char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        if (!needsEscape(c)) {
            out += ch;
            continue;
        }
        // The high four bits go first: '=' is 0x3D and comes out as "%3D".
        out += '%';
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 0xf];
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Empty optional when the key holds a bad escape or a raw control character.
std::optional<std::string> decodeKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) return std::nullopt;
        if (c != '%') {
            key += text[i];
            continue;
        }
        // Both digits must lie inside the text: in "%4" the index 0 + 2 equals the size 2 and is
        // refused, while "%41" has size 3 and passes.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        key += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return key;
}

// A leading '+' reads as the number it plainly is, as written by hand.
std::optional<int> decodeValue(std::string_view text) {
    // from_chars takes a minus but no plus, so one plus is dropped first. "+-5" keeps its plus and
    // fails, as does a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring stop to reach the end refuses "12x"; 2147483648 sets error because it does not fit
    // a 32-bit int.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Adds one "key=value" line to `values`; returns why it could not, or an empty string.
std::string parseEntry(std::string_view line, SettingsValues& values) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return "no '=' in entry";
    const std::optional<std::string> key = decodeKey(line.substr(0, equals));
    if (!key) return "bad key";
    const std::optional<int> value = decodeValue(line.substr(equals + 1));
    if (!value) return "value is not a 32-bit integer";
    // emplace keeps the first value when the key exists, so a repeat is reported, not overwritten.
    // Keys are compared decoded: "a%3D" and "a%3d" are the same key.
    if (!values.emplace(*key, *value).second) return "key repeated";
    return {};
}

// A file edited on another system may end its lines in "\r\n" or leave blanks after a value.
std::string_view withoutTrailingBlanks(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

}  // namespace

std::string formatSettings(const SettingsValues& values) {
    std::string out;
    out.reserve(32 + values.size() * 24);
    out.append(kHeader).append("\n");
    for (const auto& [key, value] : values) {
        appendKey(out, key);
        out.append("=").append(std::to_string(value)).append("\n");
    }
    out.append(kFooter).append("\n");
    return out;
}

// On an error the result still holds the entries read before the bad line, so check ok() before
// using the values.
SettingsParse parseSettings(std::string_view text) {
    SettingsParse result;
    std::size_t lineNumber = 0;
    bool ended = false;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            result.error = "line " + std::to_string(lineNumber) + ": truncated (no line end)";
            return result;
        }
        const std::string_view line = withoutTrailingBlanks(text.substr(0, newline));
        text.remove_prefix(newline + 1);
        std::string problem;
        if (ended) {
            problem = "text after the end line";
        } else if (lineNumber == 1) {
            if (line != kHeader) problem = "bad header";
        } else if (line == kFooter) {
            // An entry cannot be taken for the footer, since it contains '=': a key named "end" is
            // written as "end=1".
            ended = true;
        } else {
            problem = parseEntry(line, result.values);
        }
        if (!problem.empty()) {
            result.error = "line " + std::to_string(lineNumber) + ": " + problem;
            return result;
        }
    }
    if (!ended) result.error = lineNumber == 0 ? "empty file" : "truncated (no end line)";
    return result;
}

}  // namespace nd
