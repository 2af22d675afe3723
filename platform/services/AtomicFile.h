#pragma once
// Whole-file replacement that survives a crash at any moment: the content goes to a temporary
// file next to the target, is flushed to disk, renamed over the target, and the directory entry
// is flushed too. Readers see either the old or the new complete file, never a mix.
#include <filesystem>
#include <string>
#include <string_view>

namespace nd {

// A symbolic link is written through: the file it points to is replaced, in its own folder, and
// the link stays. Creates the parent directory when missing. On failure returns false, sets `error`
// to what went wrong, and leaves no temporary file behind.
bool replaceFileAtomically(const std::filesystem::path& file, std::string_view content,
                           std::string& error);

// Temporary files for `file` are named "<file name><prefix>..." in the same directory; one a
// crash left behind can be deleted by the owner of `file`.
inline constexpr std::string_view kTemporarySuffix = ".tmp-";

}  // namespace nd
