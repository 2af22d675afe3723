#pragma once
// The player's progress in a browser page (the web build): the page's files live in memory, so
// every file replaced in the data folder is also kept in the browser's local storage, which
// takes it synchronously: when the write returns, a closed or reloaded page still has it. A
// browser that refuses the storage (a private window, a full quota) makes the write fail, as a
// read-only disk does on the desktop. The desktop build has nothing to do here.
#include <filesystem>
#include <string>
#include <string_view>

namespace nd {

// Keeps `content` as the stored copy of `file`; false with `error` set when the browser refuses.
bool keepInPageStorage(const std::filesystem::path& file, std::string_view content,
                       std::string& error);

// Writes back every stored copy of a file inside `folder` (at the start, before anything reads
// them); returns how many files it wrote.
int restoreFromPageStorage(const std::filesystem::path& folder);

}  // namespace nd
