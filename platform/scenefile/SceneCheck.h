#pragma once
// The content check (`nextdoor --check-scenes`): every scene file and every prefab of a scenes
// folder is read into a scratch engine of its own. Nothing is brought to life, so no game code
// runs. Prints every error once (a prefab's error is not repeated for each scene using it),
// then "N scene files, M errors". Returns 0 when there is no error, 1 otherwise.
#include <filesystem>
#include <iosfwd>

namespace nd {

int checkScenes(const std::filesystem::path& scenesDir, std::ostream& out);

}  // namespace nd
