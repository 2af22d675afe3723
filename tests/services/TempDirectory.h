/*
 * Each TempDirectory object makes its own directory under the system's temporary path and deletes
 * the whole tree in its destructor, so a test can name files with operator/ and pass them to
 * writeText and readText without cleaning up.
 */
#pragma once
// A fresh directory for one test, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace nd::test {

class TempDirectory {
  public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nd-services-XXXXXX");
        // mkdtemp replaces the six X characters in place, so pattern holds the real name once the
        // call succeeds. On failure path_ stays empty, and the destructor then removes nothing.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline void writeText(const std::filesystem::path& file, std::string_view text) {
    // Binary mode keeps newline bytes as given, so readText returns what was written.
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace nd::test
