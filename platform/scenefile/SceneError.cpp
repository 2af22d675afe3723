/*
 * Joins file, location and reason with ": ", skipping an empty location.
 */
#include "platform/scenefile/SceneError.h"

namespace nd {

std::string SceneError::text() const {
    std::string out = file + ": ";
    if (!location.empty()) out += location + ": ";
    return out + reason;
}

}  // namespace nd
