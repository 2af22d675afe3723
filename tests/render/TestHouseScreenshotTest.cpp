// The walkable test house scene from a fixed camera, compared with checked-in pictures: in
// daylight, and at night with every light out but a torch held at the eye.
#include <filesystem>

#include <gtest/gtest.h>

#include "Offscreen.h"
#include "platform/core/Engine.h"
#include "platform/effects/Light.h"
#include "platform/effects/RenderSettings.h"
#include "platform/graphics/Camera.h"
#include "platform/scenefile/SceneLibrary.h"
#include "render/Screenshot.h"

namespace ndtest {
namespace {

// The environment variable takes precedence over the path compiled into the test.
std::filesystem::path scenesDir() {
    const char* source = std::getenv("ND_SOURCE_DIR");
    return std::filesystem::path(source ? source : ND_TEST_SOURCE_DIR) / "scenes";
}

class TestHouseShot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        gl = Offscreen::get(error);
        ASSERT_NE(gl, nullptr) << error;
        // The source has to be set before the load, which looks the scene up by name there.
        engine.scenes().setSource(&library);
        ASSERT_TRUE(engine.scenes().loadNow("TestHouse"));
        // In the north room by the sofa, looking at the stair and the ledge.
        eye = engine.world().createObject("ShotCamera");
        eye->transform().setPosition({0.8f, 1.7f, 9.5f});
        eye->transform().setEulerAngles({-4, 62, 0});
        camera = eye->addComponent<nd::Camera>();
        // Raised so that this camera is chosen over one of lower priority that the scene may bring
        // along.
        camera->priority = 10;
        camera->fieldOfView = 65;
        engine.frame(1.0f / 60);
    }
    // Undoes the ambient light set by the night test, which is shared by the whole process.
    void TearDown() override { nd::RenderSettings::reset(); }

    std::vector<std::uint8_t> shoot() {
        gl->renderer->render(engine.world(), Offscreen::kWidth, Offscreen::kHeight);
        return nd::readPixels(gl->window->gl(), Offscreen::kWidth, Offscreen::kHeight);
    }

    // The engine is given a pointer to this library, so it is declared first and is destroyed
    // after the engine.
    nd::SceneLibrary library{scenesDir()};
    nd::Engine engine;
    Offscreen* gl = nullptr;
    nd::GameObject* eye = nullptr;
    nd::Camera* camera = nullptr;
};

TEST_F(TestHouseShot, InDaylight) {
    EXPECT_EQ(compareWithGolden("testhouse_day", Offscreen::kWidth, Offscreen::kHeight, shoot()),
              "");
}

TEST_F(TestHouseShot, LightsOffWithATorch) {
    // This must come before the torch is made, or the loop would switch its beam off too.
    for (nd::Light* l : engine.world().findObjectsOfType<nd::Light>()) l->setEnabled(false);
    nd::RenderSettings::setAmbientSkyColor({0.02f, 0.02f, 0.03f, 1});
    // The background is not lit by lights or ambient, so it needs a night colour of its own, or it
    // would stay bright behind the dark house.
    camera->clearColour = {0.01f, 0.01f, 0.02f, 1};
    nd::GameObject* torch = engine.world().createObject("Torch", eye);
    // The torch hangs from the eye, a little to the right and below, and turns with it.
    torch->transform().setLocalPosition({0.25f, -0.3f, 0});
    auto* beam = torch->addComponent<nd::Light>();
    beam->type = nd::LightType::Spot;
    beam->color = {1, 0.94f, 0.8f, 1};
    beam->intensity = 2.2f;
    beam->range = 16;
    beam->spotAngle = 45;
    // Steps the world once so that the new light and its place under the eye are up to date before
    // the picture.
    engine.frame(1.0f / 60);
    EXPECT_EQ(compareWithGolden("testhouse_torch", Offscreen::kWidth, Offscreen::kHeight, shoot()),
              "");
}

}  // namespace
}  // namespace ndtest
