// The layout file a real-window test reads to find the controls: only what a click would press
// now, in the window system's pixels, and nothing under a full-screen advert.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/LayoutFile.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollStrip.h"
#include "platform/ui/UiSystem.h"
#include "tests/scenefile/TempFolder.h"

namespace {

struct LayoutScreen : ::testing::Test {
    nd::Engine engine;
    nd::World& world = engine.world();
    nd::UiSystem ui{world};
    nd::GameObject* canvas = nullptr;

    void SetUp() override {
        engine.addSystem(&ui);
        nd::UiSystem::setScreenSize(1280, 720);
        canvas = world.createObject("Canvas");
        canvas->addComponent<nd::UiCanvas>();
    }
    void TearDown() override { nd::UiSystem::setScreenSize(1280, 720); }

    // A shown image, centred at `at` (pixels from the screen's centre, y up), of `size`.
    nd::GameObject* image(const std::string& name, glm::vec2 at, glm::vec2 size,
                          nd::GameObject* parent = nullptr) {
        nd::GameObject* o = world.createObject(name, parent ? parent : canvas);
        auto* r = o->addComponent<nd::RectTransform>();
        r->anchoredPosition = {at.x, at.y, 0};
        r->sizeDelta = {size.x, size.y, 0};
        o->addComponent<nd::UiImage>();
        return o;
    }
    nd::UiButton* button(const std::string& name, glm::vec2 at, glm::vec2 size = {200, 80}) {
        return image(name, at, size)->addComponent<nd::UiButton>();
    }
    static nd::WindowView view(glm::ivec2 window = {1280, 720}) {
        nd::WindowView v;
        v.scene = "Menu";
        v.window = window;
        v.drawable = {1280, 720};
        return v;
    }
    static bool has(const std::string& text, const std::string& line) {
        return text.find(line + "\n") != std::string::npos;
    }
};

TEST_F(LayoutScreen, ListsWhatAClickWouldPressWhereTheWindowSystemCountsIt) {
    button("Play", {300, 200});
    button("Covered", {-300, 0});
    image("Cover", {-300, 0}, {40, 40});  // over the middle of Covered, where a click lands
    button("Off", {0, -200})->interactable = false;
    button("Hidden", {0, 200})->gameObject().setActive(false);
    nd::GameObject* strip = image("Strip", {0, -100}, {1000, 100});
    strip->addComponent<nd::UiScrollStrip>();

    nd::WindowView v = view();
    v.pointerCaptured = true;
    v.timeScale = 0;
    const std::string text = nd::describeLayout(world, v);
    EXPECT_EQ(text.substr(0, text.find("button")),
              "scene Menu\nwindow 1280 720\npaused 0\npointer captured\ntimescale 0\n");
    // Y down from the window's top: the centre 200 px above the middle is 160 px from the top.
    EXPECT_TRUE(has(text, "button /Canvas/Play 940 160 200 80")) << text;
    EXPECT_TRUE(has(text, "strip /Canvas/Strip 640 460 1000 100")) << text;
    for (const char* absent : {"Covered", "Off", "Hidden", "view"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in\n" << text;

    // A window of half the picture's pixels (a high-density display) halves every place.
    EXPECT_TRUE(
        has(nd::describeLayout(world, view({640, 360})), "button /Canvas/Play 470 80 100 40"));
}

TEST_F(LayoutScreen, UnderAnAdvertOnlyItsCloseControl) {
    button("Play", {0, 0});
    nd::WindowView v = view();
    v.advertClose = nd::UiRect{1184, 624, 72, 72};
    v.viewTakesClicks = true;
    const std::string text = nd::describeLayout(world, v);
    EXPECT_TRUE(has(text, "advert-close 1220 60 72 72")) << text;
    EXPECT_EQ(text.find("button"), std::string::npos) << text;
    EXPECT_EQ(text.find("view"), std::string::npos) << text;
}

TEST_F(LayoutScreen, AViewPointNoUiTakesAndThePlayersLook) {
    // The right half's middle is taken by a panel: the point offered lies beside it.
    image("Panel", {320, 0}, {300, 300});
    nd::GameObject* player = world.createObject("Player");
    player->setTag("Player");
    player->transform().setPosition({1.5f, 0, -2});
    player->transform().setEulerAngles({0, 90, 0});
    nd::GameObject* eye = world.createObject("Eye", player);
    eye->setTag("MainCamera");
    eye->transform().setLocalEulerAngles({-12, 0, 0});

    nd::WindowView v = view();
    v.viewTakesClicks = true;
    const std::string text = nd::describeLayout(world, v);
    EXPECT_TRUE(has(text, "player 1.50 0.00 -2.00 90.0 -12.0")) << text;
    const auto at = text.find("view ");
    ASSERT_NE(at, std::string::npos) << text;
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + at, "view %d %d", &x, &y), 2);
    EXPECT_EQ(ui.hitTest({float(x), float(720 - y)}), nullptr) << x << " " << y;
    EXPECT_GT(x, 640) << "on the right half, where looking lives";
}

TEST(LayoutFile, ReplacesItsFileWholeAndSaysWhenItCannot) {
    sftest::TempFolder dir;
    nd::LayoutFile file((dir.path() / "layout.txt").string());
    std::string error;
    ASSERT_TRUE(file.write("scene A\n", error)) << error;
    ASSERT_TRUE(file.write("scene B\n", error)) << error;
    EXPECT_EQ(dir.read("layout.txt"), "scene B\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "layout.txt.tmp"));

    nd::LayoutFile nowhere((dir.path() / "no-such-folder" / "layout.txt").string());
    EXPECT_FALSE(nowhere.write("scene A\n", error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

}  // namespace
