// The window game tells the player once when progress stops reaching the disk: a strip below the
// top row of controls with an amber edge, for a few seconds, and not again while the commits
// keep failing.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/WindowGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/StoredSettings.h"
#include "Offscreen.h"

namespace {

TEST(WindowUnsavedNotice, ShowsOnceForASpellOfFailedCommits) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nd_unsaved_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where the data folder should be";
    nd::StoredSettings& store = nd::StoredSettings::open(dir / "blocker" / "settings.txt");
    nd::Log::get().setEchoToStderr(false);
    {
        nd::Engine engine;
        std::string error;
        auto game = ndtest::openWindowGame(engine, 800, 450, error);
        ASSERT_NE(game, nullptr) << error;
        // The strip's amber edge at this size: 800 x 450 is 0.625 of the 720-unit reference.
        const auto amberEdge = [&] {
            const std::vector<std::uint8_t> rgba = game->capture();
            const std::size_t at = (std::size_t(104) * 800 + 121) * 4;
            return rgba[at] > 200 && rgba[at + 1] > 130 && rgba[at + 1] < 200 && rgba[at + 2] < 100;
        };
        game->step(0.1f);
        EXPECT_FALSE(amberEdge());

        store.setInt("score", 100);
        EXPECT_FALSE(store.commit());
        game->step(0.1f);
        EXPECT_TRUE(game->unsavedNotice().shown());
        EXPECT_TRUE(amberEdge()) << "the strip is not drawn where the player looks";
        for (int i = 0; i < 13; ++i) game->step(0.5f);
        EXPECT_FALSE(game->unsavedNotice().shown());
        EXPECT_FALSE(amberEdge());

        EXPECT_FALSE(store.commit());
        game->step(0.1f);
        EXPECT_FALSE(game->unsavedNotice().shown()) << "told again within one spell of failures";
    }
    nd::Log::get().setEchoToStderr(true);
    std::filesystem::remove_all(dir);
}

}  // namespace
