// The overlay's own round buttons stand aside when the scene lays out its thumb buttons.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/TouchButton.h"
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

    own->setActive(false);
    overlay.shown(world);
    EXPECT_TRUE(overlay.buttonsShown());
}

}  // namespace
