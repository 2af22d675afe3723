/*
 * Mirrors files between the page's in-memory file system and the browser's local storage.
 * keepInPageStorage stores one file under a prefixed key made from its normalized path;
 * restoreFromPageStorage finds the keys under a folder, strips the prefix and writes the decoded
 * bytes back to that path. The two agree through the key layout and the base64 text, so a change
 * to one needs the matching change in the other. Outside the web build both are stubs that report
 * success and zero files.
 */
#include "platform/services/PageStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/Log.h"

#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace nd {
namespace {

// Its nine characters are repeated in the restore's script blocks, as substring(9) and as a
// literal, so a new prefix has to be changed there too.
constexpr std::string_view kPrefix = "nextdoor:";

}  // namespace

// The bytes go as base64, so that any content survives the browser's text-only storage.
bool keepInPageStorage(const std::filesystem::path& file, std::string_view content,
                       std::string& error) {
    // Normalizing gives "data/./a.txt" and "data/a.txt" the same key, and matches what the restore
    // does to its folder.
    const std::string key = std::string(kPrefix) + file.lexically_normal().string();
    const int refused = EM_ASM_INT(
        {
            try {
                var bytes = HEAPU8.subarray($2, $2 + $3);
                var text = "";
                // apply passes each byte as its own argument, and engines limit how many a call
                // takes, so the text grows in chunks: 20000 bytes go as 8192, 8192 and 3616.
                for (var i = 0; i < bytes.length; i += 8192)
                    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
                window.localStorage.setItem(UTF8ToString($0, $1), btoa(text));
                return 0;
            } catch (e) {
                return 1;
            }
        },
        key.data(), int(key.size()), content.data(), int(content.size()));
    if (refused) {
        error = "the browser refused to store " + file.string();
        return false;
    }
    return true;
}

int restoreFromPageStorage(const std::filesystem::path& folder) {
    // The closing slash keeps the folder "data" from also matching "database/a.txt".
    const std::string prefix = std::string(kPrefix) + folder.lexically_normal().string() + "/";
    // The page hands over one stored file at a time: its path, then its bytes.
    int restored = 0;
    for (int index = 0;; ++index) {
        char* path = reinterpret_cast<char*>(EM_ASM_INT(
            {
                try {
                    var prefix = UTF8ToString($0);
                    var keys = [];
                    for (var i = 0; i < window.localStorage.length; ++i) {
                        var k = window.localStorage.key(i);
                        if (k.startsWith(prefix)) keys.push(k);
                    }
                    // The list is rebuilt for each index; sorting fixes its order, so counting up
                    // visits every key once.
                    keys.sort();
                    if ($1 >= keys.length) return 0;
                    var name = keys[$1].substring(9);
                    var size = lengthBytesUTF8(name) + 1;
                    var out = _malloc(size);
                    stringToUTF8(name, out, size);
                    return out;
                } catch (e) {
                    return 0;
                }
            },
            prefix.c_str(), index));
        // Null means the index ran past the last key or the storage threw; both end the restore.
        if (!path) break;
        const std::string name(path);
        std::free(path);
        int size = 0;
        unsigned char* bytes = reinterpret_cast<unsigned char*>(EM_ASM_INT(
            {
                var text = atob(window.localStorage.getItem("nextdoor:" + UTF8ToString($0)));
                var out = _malloc(text.length + 1);
                for (var i = 0; i < text.length; ++i) HEAPU8[out + i] = text.charCodeAt(i);
                HEAP32[$1 >> 2] = text.length;
                return out;
            },
            name.c_str(), &size));
        const std::filesystem::path file(name);
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), size);
        std::free(bytes);
        if (out) ++restored;
        else Log::get().error("cannot write back the stored " + name);
    }
    return restored;
}

}  // namespace nd
#else
namespace nd {

bool keepInPageStorage(const std::filesystem::path&, std::string_view, std::string&) { return true; }

int restoreFromPageStorage(const std::filesystem::path&) { return 0; }

}  // namespace nd
#endif
