// The automation script's screenshot command: a picture of the world as it is, at any size,
// with clear errors for lines it cannot carry out.
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include "PaintedHouse.h"
#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/services/AdService.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "render/Screenshot.h"
#include "render/ScreenshotCommand.h"

namespace ndtest {
namespace {

// The driver is built on the engine, so the engine is declared first. The command is added before
// any line runs, and one frame is stepped so that the first picture shows a world that has already
// been updated.
struct ShotScene {
    nd::Engine engine;
    nd::Driver driver{engine, {}};
    ShotScene() {
        buildPaintedHouse(engine.world());
        nd::GameObject* eye = engine.world().createObject("Camera");
        eye->transform().setPosition({-4.6f, 1.6f, -3.6f});
        eye->transform().setEulerAngles({12, 35, 0});
        eye->addComponent<nd::Camera>();
        nd::addScreenshotCommand(driver);
        driver.frames(1);
    }
    // The text must be a line the parser accepts, since its result is used at once. A refusal seen
    // by the tests therefore comes from the command and not from the parser.
    nd::CommandResult run(const std::string& text) {
        std::string error;
        const auto line = nd::parseScriptLine(text, 1, error);
        return driver.runLine(*line);
    }
};

// One name per process: other test runs may be going at the same time.
std::filesystem::path tempPng(const char* name) {
    return std::filesystem::temp_directory_path() /
           (std::to_string(getpid()) + "_" + name);
}

TEST(ScreenshotCommand, WritesThePictureAtTheSizeAsked) {
    ShotScene s;
    // The size is joined to the path as it stands, so it brings its own leading space.
    for (const auto& [size, w, h] : {std::tuple{"", 1280, 720}, {" 320 180", 320, 180}}) {
        const auto path = tempPng("nd_shot.png");
        // Without this, a picture left from the round before could be loaded and hide a command
        // that wrote nothing.
        std::filesystem::remove(path);
        const auto r = s.run("screenshot " + path.string() + size);
        ASSERT_EQ(r.kind, nd::CommandResult::Kind::Ok) << r.message;
        int width = 0, height = 0, n = 0;
        // The last argument asks for three channels whatever the file holds, so the loop below
        // steps by 3; n only reports the file's own count.
        stbi_uc* px = stbi_load(path.string().c_str(), &width, &height, &n, 3);
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(width, w);
        EXPECT_EQ(height, h);
        // The sky-blue clear colour must not be all there is: the house is in the picture.
        int distinct = 0;
        // Counts the pixels that differ from the first one, which is why it starts at the second.
        // At 320 by 180 there are 57600 pixels, and more than 28800 must differ.
        for (int i = 3; i < width * height * 3; i += 3)
            distinct += px[i] != px[0] || px[i + 1] != px[1] || px[i + 2] != px[2];
        EXPECT_GT(distinct, width * height / 2);
        stbi_image_free(px);
        std::filesystem::remove(path);
    }
}

TEST(ScreenshotCommand, ShowsTheAdvertOnScreen) {
    ShotScene s;
    nd::AdService ads(s.engine.time());
    // The advert has to finish loading before it is asked for, so that there is one to show when
    // the picture is taken.
    ads.provider().finishLoading();
    ads.ShowInterstitial();
    const auto path = tempPng("nd_shot_ad.png");
    ASSERT_EQ(s.run("screenshot " + path.string() + " 320 180").kind, nd::CommandResult::Kind::Ok);
    int w = 0, h = 0, n = 0;
    stbi_uc* px = stbi_load(path.string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr);
    // The first byte is the red of the top-left pixel, a corner that shows the house when no
    // advert is up.
    EXPECT_EQ(px[0], 20) << "the advert's backdrop covers the corner";
    stbi_image_free(px);
    std::filesystem::remove(path);
}

TEST(ScreenshotCommand, UiPicturesComeFromTheSpriteFolder) {
    // Despite the helper's name this path becomes a folder, again one for each process.
    const auto folder = tempPng("sprites");
    std::filesystem::create_directories(folder);
    std::vector<std::uint8_t> px(4 * 4 * 4, 255);  // magenta
    // Green is the second byte of each pixel. Clearing bytes 1, 5, 9 and so on turns opaque white
    // into 255, 0, 255 with alpha 255.
    for (std::size_t i = 1; i < px.size(); i += 4) px[i] = 0;
    std::string error;
    ASSERT_TRUE(nd::writePng((folder / "badge.png").string(), 4, 4, px, error)) << error;
    const struct {
        const char* sprite;
        nd::Color tint;
        glm::ivec3 shown;
    } cases[] = {
        {"badge", {1, 1, 1, 1}, {255, 0, 255}},            // the picture, under a white tint
        {"missing", {0, 0, 1, 1}, {0, 0, 255}},            // no picture: the tint alone
        {"../sprites/badge", {0, 0, 1, 1}, {0, 0, 255}},  // not a plain name: never read
    };
    // Each round builds its own engine and driver, so no image or command is carried over from the
    // case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        nd::Engine engine;
        nd::UiSystem ui(engine.world());
        nd::Driver driver(engine, {});
        nd::addScreenshotCommand(driver, folder.string());
        nd::GameObject* canvas = engine.world().createObject("Canvas");
        canvas->addComponent<nd::UiCanvas>();
        // The image sits on the canvas object itself, with no panel between, so the corner pixel
        // is enough to judge it.
        auto* image = canvas->addComponent<nd::UiImage>();
        image->sprite = c.sprite;
        image->colour = c.tint;
        const auto path = tempPng("nd_sprite.png");
        std::string lineError;
        const auto line = nd::parseScriptLine("screenshot " + path.string() + " 64 36", 1, lineError);
        ASSERT_EQ(driver.runLine(*line).kind, nd::CommandResult::Kind::Ok);
        int w = 0, h = 0, n = 0;
        stbi_uc* shot = stbi_load(path.string().c_str(), &w, &h, &n, 3);
        ASSERT_NE(shot, nullptr);
        // PNG keeps colours without loss, so the bytes are compared exactly, with no tolerance.
        EXPECT_EQ(glm::ivec3(shot[0], shot[1], shot[2]), c.shown);
        stbi_image_free(shot);
        std::filesystem::remove(path);
    }
    std::filesystem::remove_all(folder);
}

TEST(ScreenshotCommand, RefusesLinesItCannotCarryOut) {
    ShotScene s;
    using Kind = nd::CommandResult::Kind;
    // Malformed covers lines whose arguments are wrong: no path, a width without a height, a zero,
    // a word or a far too large number as a size. The last line is well formed and fails only
    // because its folder does not exist.
    const struct {
        const char* line;
        Kind kind;
    } cases[] = {
        {"screenshot", Kind::Malformed},
        {"screenshot a.png 320", Kind::Malformed},
        {"screenshot a.png 0 180", Kind::Malformed},
        {"screenshot a.png 320 tall", Kind::Malformed},
        {"screenshot a.png 99999 180", Kind::Malformed},
        {"screenshot /no/such/folder/a.png 32 32", Kind::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto r = s.run(c.line);
        EXPECT_EQ(r.kind, c.kind) << r.message;
        // The kind alone is not enough: each refusal must also say something to the script's
        // author.
        EXPECT_FALSE(r.message.empty());
    }
}

}  // namespace
}  // namespace ndtest
