// The soak's random player heads for what a player can use: in the player's test scene it takes
// items (each one leaves the scene or loses its tag once taken), and the same seed plays the
// same game to the same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "app/Options.h"
#include "platform/automation/Driver.h"
#include "platform/automation/StateHash.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "player/PlayerInteractions.h"
#include "tests/scenefile/TempFolder.h"

namespace {

struct Played {
    std::uint64_t hash = 0;
    int taken = 0;  // things the ray reacted to at the start that are gone or untagged after
};

Played play(std::uint64_t seed) {
    sftest::TempFolder dir;
    nd::Options options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = (dir.path() / "data").string();
    options.scenesDir = (std::filesystem::path(ND_TEST_SOURCE_DIR) / "scenes").string();
    auto runtime = nd::GameRuntime::create(options);
    EXPECT_TRUE(runtime);
    if (!runtime) return {};
    auto driver = runtime->makeDriver();
    std::ostringstream out;
    EXPECT_EQ(driver->runScriptText("scene PlayerTest\n", out).failed, 0) << out.str();
    nd::World& world = runtime->engine().world();
    std::vector<nd::Ref<nd::GameObject>> usable;
    world.visit([&](nd::GameObject& o) {
        if (o.activeInHierarchy() && nd::PlayerInteractions::reactsTo(o.tag())) usable.emplace_back(&o);
    });
    EXPECT_GT(usable.size(), 4u) << "the scene has changed: pick another";
    EXPECT_EQ(driver->runScriptText("monkey 60 " + std::to_string(seed) + "\n", out).failed, 0)
        << out.str();
    Played p;
    p.hash = nd::stateHash(world);
    for (const auto& o : usable) p.taken += !o || !nd::PlayerInteractions::reactsTo(o->tag());
    return p;
}

TEST(Monkey, TakesWhatThePlayerCanUseAndPlaysTheSameForTheSameSeed) {
    nd::Log::get().setEchoToStderr(false);
    const Played first = play(7);
    const Played again = play(7);
    const Played other = play(8);
    nd::Log::get().setEchoToStderr(true);
    EXPECT_GE(first.taken, 2) << "a minute of play took almost nothing";
    EXPECT_GE(other.taken, 2);
    EXPECT_EQ(first.hash, again.hash) << "the same seed played differently";
    EXPECT_NE(first.hash, other.hash);
}

}  // namespace
