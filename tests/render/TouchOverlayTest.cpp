// The overlay's own round buttons stand aside when the scene lays out its thumb buttons, and the
// whole overlay goes while a panel takes the screen.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "render/TouchOverlay.h"

namespace {

TEST(TouchOverlay, SceneThumbButtonsReplaceTheOverlaysOwn) {
    nd::Engine engine;
    nd::World& world = engine.world();
    world.createObject("Player")->setTag("Player");
    nd::TouchOverlay overlay;
    overlay.layout({1280, 720});
    const glm::vec2 jump = overlay.buttons()[1].centre;
    nd::TouchControls& tc = nd::TouchControls::instance();
    tc.reset();
    const auto held = [&](const char* key) {
        tc.sample();
        return tc.getKey(key);
    };

    ASSERT_TRUE(overlay.shown(world));
    EXPECT_TRUE(overlay.buttonsShown());
    overlay.fingerDown(1, jump);
    EXPECT_TRUE(held("Space"));
    overlay.fingerUp(1);
    EXPECT_FALSE(held("Space"));

    nd::GameObject* own = world.createObject("btnJump");
    own->addComponent<nd::TouchButton>()->key = "Space";
    ASSERT_TRUE(overlay.shown(world));
    EXPECT_FALSE(overlay.buttonsShown());
    overlay.fingerDown(2, jump);  // the right half: looking, not the old button
    EXPECT_FALSE(held("Space"));
    overlay.fingerUp(2);

    // Hidden (a dialog or a cutscene puts the scene's controls away), they are still the
    // scene's controls: the overlay's own do not come in their place.
    own->setActive(false);
    overlay.shown(world);
    EXPECT_FALSE(overlay.buttonsShown());
    world.destroyImmediate(own);
    overlay.shown(world);
    EXPECT_TRUE(overlay.buttonsShown());
}

// The level screen's shape: thumb buttons on the play panel, and a panel with a dim that is
// shown in its place (the win, loss and pause panels; the play panel is hidden meanwhile).
TEST(TouchOverlay, HidesWhileAPanelTakesTheScreen) {
    struct Case {
        const char* what;
        nd::Vec3 anchorMax, sizeDelta;  // of the dim, anchored from the bottom-left corner
        bool raycastTarget, canvasEnabled;
        bool overlayShown;
    };
    const Case cases[] = {
        {"a full-screen dim", {1, 1, 0}, {0, 0, 0}, true, true, false},
        {"a dim larger than the screen", {1, 1, 0}, {40, 40, 0}, true, true, false},
        {"a card in the middle (hint panel)", {0.5f, 0.5f, 0}, {640, 440, 0}, true, true, true},
        {"a dim short of the right edge", {0.9f, 1, 0}, {0, 0, 0}, true, true, true},
        {"a full-screen shade that lets touches through", {1, 1, 0}, {0, 0, 0}, false, true, true},
        {"a full-screen dim on a switched-off canvas", {1, 1, 0}, {0, 0, 0}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nd::Engine engine;
        nd::World& world = engine.world();
        nd::UiSystem ui{world};
        engine.addSystem(&ui);
        nd::UiSystem::setScreenSize(1280, 720);
        world.createObject("Player")->setTag("Player");
        nd::GameObject* canvas = world.createObject("Canvas");
        canvas->addComponent<nd::UiCanvas>()->setEnabled(c.canvasEnabled);
        nd::GameObject* play = world.createObject("pnGamePlay", canvas);
        nd::GameObject* jump = world.createObject("btnJump", play);
        jump->addComponent<nd::TouchButton>()->key = "Space";
        nd::GameObject* panel = world.createObject("pnLevelComplete", canvas);
        auto* r = panel->addComponent<nd::RectTransform>();
        r->anchorMin = {0, 0, 0};
        r->anchorMax = c.anchorMax;
        r->pivot = {0, 0, 0};
        r->anchoredPosition = {-c.sizeDelta.x / 2, -c.sizeDelta.y / 2, 0};
        r->sizeDelta = c.sizeDelta;
        panel->addComponent<nd::UiImage>()->raycastTarget = c.raycastTarget;
        panel->setActive(false);

        nd::TouchOverlay overlay;
        overlay.layout({1280, 720});
        ASSERT_TRUE(overlay.shown(world));
        EXPECT_FALSE(overlay.buttonsShown());

        // The panel comes up in place of the play panel and its thumb buttons.
        play->setActive(false);
        panel->setActive(true);
        EXPECT_EQ(overlay.shown(world), c.overlayShown);

        // It closes: the stick and the look area are back, the round buttons still aside.
        panel->setActive(false);
        play->setActive(true);
        EXPECT_TRUE(overlay.shown(world));
        EXPECT_FALSE(overlay.buttonsShown());
    }
}

}  // namespace
