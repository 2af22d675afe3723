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
#include "render/ScreenshotCommand.h"

namespace ndtest {
namespace {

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
    for (const auto& [size, w, h] : {std::tuple{"", 1280, 720}, {" 320 180", 320, 180}}) {
        const auto path = tempPng("nd_shot.png");
        std::filesystem::remove(path);
        const auto r = s.run("screenshot " + path.string() + size);
        ASSERT_EQ(r.kind, nd::CommandResult::Kind::Ok) << r.message;
        int width = 0, height = 0, n = 0;
        stbi_uc* px = stbi_load(path.string().c_str(), &width, &height, &n, 3);
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(width, w);
        EXPECT_EQ(height, h);
        // The sky-blue clear colour must not be all there is: the house is in the picture.
        int distinct = 0;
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
    ads.provider().finishLoading();
    ads.ShowInterstitial();
    const auto path = tempPng("nd_shot_ad.png");
    ASSERT_EQ(s.run("screenshot " + path.string() + " 320 180").kind, nd::CommandResult::Kind::Ok);
    int w = 0, h = 0, n = 0;
    stbi_uc* px = stbi_load(path.string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[0], 20) << "the advert's backdrop covers the corner";
    stbi_image_free(px);
    std::filesystem::remove(path);
}

TEST(ScreenshotCommand, RefusesLinesItCannotCarryOut) {
    ShotScene s;
    using Kind = nd::CommandResult::Kind;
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
        EXPECT_FALSE(r.message.empty());
    }
}

}  // namespace
}  // namespace ndtest
