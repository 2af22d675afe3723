// The window game's own keys under the offscreen driver: F3 shows the frame rate, F12 writes a
// numbered picture into the chosen folder and says where; the window opens at the size asked.
#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/WindowGame.h"
#include "platform/core/Engine.h"
#include "Offscreen.h"

namespace {

void press(nd::WindowGame& game, SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    game.handle(e);
}

TEST(WindowKeys, FrameRateReadOutAndNumberedScreenshots) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nd_window_keys_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        nd::Engine engine;
        std::string error;
        auto game = ndtest::openWindowGame(engine, 800, 450, error);
        ASSERT_NE(game, nullptr) << error;
        game->step(0.1f);
        EXPECT_EQ(game->size(), glm::ivec2(800, 450));

        EXPECT_FALSE(game->frameRate().shown());
        press(*game, SDL_SCANCODE_F3);
        EXPECT_TRUE(game->frameRate().shown());
        for (int i = 0; i < 8; ++i) game->step(0.125f);  // the last half second: 4 frames
        EXPECT_EQ(game->frameRate().text(), "8 fps");
        press(*game, SDL_SCANCODE_F3);
        EXPECT_FALSE(game->frameRate().shown());

        game->setScreenshotFolder(dir.string());
        std::filesystem::create_directories(dir / "screenshot-2.png");  // a name already taken
        testing::internal::CaptureStdout();
        press(*game, SDL_SCANCODE_F12);
        press(*game, SDL_SCANCODE_F12);
        const std::string said = testing::internal::GetCapturedStdout();
        EXPECT_GT(std::filesystem::file_size(dir / "screenshot-1.png"), 100u);
        EXPECT_GT(std::filesystem::file_size(dir / "screenshot-3.png"), 100u);
        EXPECT_NE(said.find("screenshot saved to " + (dir / "screenshot-1.png").string()),
                  std::string::npos) << said;
        EXPECT_NE(said.find("screenshot saved to " + (dir / "screenshot-3.png").string()),
                  std::string::npos) << said;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
