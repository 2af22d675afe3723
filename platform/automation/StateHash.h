#pragma once
// A fingerprint of the running world: every object (path, active flag, tag, local pose) and
// every reflected field of every component, read bit for bit. Two runs that end in the same
// state give the same hash; a replay that drifts by one float bit gives another. Meant for the
// same binary on the same kind of processor.
#include <cstdint>
#include <string>

namespace nd {

class World;

std::uint64_t stateHash(const World& world);
// "state hash 0123456789abcdef (N objects)"
std::string stateHashLine(const World& world);

}  // namespace nd
