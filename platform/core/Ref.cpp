/*
 * Words the error for an empty handle; a Liveness record tells a removed target from one not set.
 */
#include "platform/core/Ref.h"

namespace nd {

void throwMissing(const char* label, const Liveness* life) {
    std::string what = "missing reference";
    if (label) what += std::string(" ") + label;
    if (life)
        what += ": " + life->name + " was removed";
    else
        what += ": not set";
    throw MissingReference(what);
}

}  // namespace nd
