#pragma once
// How many error lines the exception boundary (World::guarded, the per-frame calls) has written
// in this process; the soak's random player fails on any.
#include <cstddef>

namespace nd {

std::size_t boundaryErrorCount();

}  // namespace nd
