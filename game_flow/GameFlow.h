#pragma once
// Puts game flow into a running engine: registers the advertising service as a system, wires
// its reward request and reward callbacks to the reward dispatch and, with a driver, adds the
// driver's `level` and `ad` commands. `ads` must outlive the engine's frames.
namespace nd {

class Engine;
class AdService;
class Driver;

void installGameFlow(Engine& engine, AdService& ads, Driver* driver);

}  // namespace nd
