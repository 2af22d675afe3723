// The test house from a fixed camera, compared with checked-in pictures.
#include <gtest/gtest.h>

#include "Offscreen.h"
#include "PaintedHouse.h"
#include "platform/core/Engine.h"
#include "platform/effects/Light.h"
#include "platform/effects/RenderSettings.h"
#include "platform/graphics/Camera.h"
#include "render/Screenshot.h"

namespace ndtest {
namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        gl = Offscreen::get(error);
        // A failed assertion in SetUp skips the test body, so shoot never meets a null renderer.
        // TearDown still runs.
        ASSERT_NE(gl, nullptr) << error;
        house = buildPaintedHouse(engine.world());
        nd::GameObject* eye = engine.world().createObject("Camera");
        eye->transform().setPosition({-4.6f, 1.6f, -3.6f});
        eye->transform().setEulerAngles({12, 35, 0});
        camera = eye->addComponent<nd::Camera>();
        engine.frame(1.0f / 60);
    }
    // The ambient light is shared by the process, so the dark set by lightsOff would otherwise
    // reach later tests.
    void TearDown() override { nd::RenderSettings::reset(); }

    // Draws the world without stepping it, so two shots in a row show the same moment and differ
    // only by what was changed between them.
    std::vector<std::uint8_t> shoot() {
        gl->renderer->render(engine.world(), Offscreen::kWidth, Offscreen::kHeight);
        return nd::readPixels(gl->window->gl(), Offscreen::kWidth, Offscreen::kHeight);
    }

    nd::Engine engine;
    Offscreen* gl = nullptr;
    PaintedHouse house;
    nd::Camera* camera = nullptr;
};

TEST_F(ScreenshotTest, HouseInDaylight) {
    EXPECT_EQ(compareWithGolden("house_day", Offscreen::kWidth, Offscreen::kHeight, shoot()), "");
}

TEST_F(ScreenshotTest, DarkHouseLitByATorch) {
    lightsOff(house);
    // As a child of the camera, the torch takes on its position and turn, so the beam points where
    // the picture looks.
    nd::GameObject* torch = engine.world().createObject("Torch", &camera->gameObject());
    torch->transform().setLocalPosition({0.2f, -0.2f, 0});
    auto* beam = torch->addComponent<nd::Light>();
    beam->type = nd::LightType::Spot;
    beam->color = {1, 0.95f, 0.8f, 1};
    beam->intensity = 2;
    beam->range = 12;
    beam->spotAngle = 50;
    engine.frame(1.0f / 60);
    const auto night = shoot();
    EXPECT_EQ(compareWithGolden("house_torch", Offscreen::kWidth, Offscreen::kHeight, night), "");

    // The beam is what lights the room: without it most of the picture goes dark.
    beam->setEnabled(false);
    const auto dark = shoot();
    std::size_t brighter = 0;
    // The bytes are added as ints, so the sums cannot wrap. A pixel counts when its three channels
    // together gain more than 30, for example 11 each.
    for (std::size_t i = 0; i < night.size(); i += 4)
        if (night[i] + night[i + 1] + night[i + 2] > dark[i] + dark[i + 1] + dark[i + 2] + 30)
            ++brighter;
    // The size divided by 4 is the number of pixels, so more than a fifth of them must be brighter
    // with the beam.
    EXPECT_GT(brighter, night.size() / 4 / 5);
}

}  // namespace
}  // namespace ndtest
