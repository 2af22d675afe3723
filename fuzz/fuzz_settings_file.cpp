// The stored-settings file as it may be found on disk: any bytes. The reader must agree with a
// second, independent reading of the format on whether the file is complete and on its values,
// and what it reads must survive being written and read again.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/SettingsFormat.h"

namespace {

// The format read the plain way: split into lines first, then each line on its own.
std::optional<nd::SettingsValues> readIndependently(std::string_view text) {
    if (text.empty() || text.back() != '\n') return std::nullopt;
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end - start);
        // A "\r\n" line end and blanks after the last word are not part of the line.
        while (!line.empty() && std::string_view("\r \t").find(line.back()) != std::string_view::npos)
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    if (lines.size() < 2 || lines.front() != "nextdoor-settings 1" || lines.back() != "end")
        return std::nullopt;
    nd::SettingsValues values;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        std::string key;
        for (std::size_t k = 0; k < eq; ++k) {
            const unsigned char c = static_cast<unsigned char>(line[k]);
            if (c < 0x20 || c == 0x7f) return std::nullopt;
            if (c != '%') {
                key += char(c);
                continue;
            }
            if (k + 2 >= eq) return std::nullopt;
            unsigned byte = 0;
            const char* from = line.data() + k + 1;
            const auto [stop, error] = std::from_chars(from, from + 2, byte, 16);
            if (error != std::errc() || stop != from + 2) return std::nullopt;
            key += char(byte);
            k += 2;
        }
        std::string_view number = line.substr(eq + 1);
        // "+5" is five; a sign after the plus is not a number.
        const bool plus = number.starts_with('+');
        if (plus) number.remove_prefix(1);
        if (plus && number.starts_with('-')) return std::nullopt;
        long long value = 0;
        const auto [stop, error] =
            std::from_chars(number.data(), number.data() + number.size(), value);
        if (number.empty() || error != std::errc() || stop != number.data() + number.size() ||
            value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        if (!values.emplace(std::move(key), int(value)).second) return std::nullopt;
    }
    return values;
}

[[noreturn]] void fail(const char* what) {
    std::cerr << what << "\n";
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nd::SettingsParse read = nd::parseSettings(text);
    const std::optional<nd::SettingsValues> other = readIndependently(text);
    if (read.ok() != other.has_value()) fail("the two readings disagree on validity");
    if (!read.ok()) return 0;
    if (read.values != *other) fail("the two readings disagree on the values");
    const std::string written = nd::formatSettings(read.values);
    const nd::SettingsParse again = nd::parseSettings(written);
    if (!again.ok() || again.values != read.values) fail("a written file does not read back");
    if (nd::formatSettings(again.values) != written) fail("writing is not stable");
    return 0;
}
