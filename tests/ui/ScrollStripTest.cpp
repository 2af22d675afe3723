/*
 * Checks that a scroll strip moves its content within limits and that content outside the window
 * takes no touches. ListScene puts a list three times as high as the window inside it, with
 * vertical scrolling alone. The tests move the list by normalised position, by a drag on the strip
 * and by a drag through the UiSystem, then read back the position or tap the button at the list's
 * end. A vertical position of 1 is the top and 0 the bottom.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/UiScrollStrip.h"

namespace {

using ndtest::CallProbe;
using ndtest::UiFixture;

// A 200x100 window (pixels 0..200 x 300..400) onto a 200x300 list, which starts at its top.
// The list's last button sits at its bottom, below the window, out of sight.
struct ListScene : UiFixture {
    CallProbe& target = probe();
    nd::GameObject* root = canvas("Canvas");
    nd::GameObject* window =
        image("Window", root, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 300, 0}, {200, 100, 0}});
    nd::UiScrollStrip* strip = window->addComponent<nd::UiScrollStrip>();
    nd::GameObject* list =
        element("List", window, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {}, {200, 300, 0}});
    nd::UiButton* last = button("Last", list, target, 5,
                                {{0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0}, {}, {200, 50, 0}});

    ListScene() {
        strip->content = list;
        strip->horizontal = false;
    }
};

TEST(ScrollStrip, NormalizedPositionReadsAndMovesTheContent) {
    ListScene s;
    EXPECT_EQ(s.strip->normalizedPosition(), glm::vec2(0, 1)) << "top; the width fits";
    // The list is as wide as the window, so the 0.3 has no effect and reads back as 0. Vertically
    // the list overhangs by 300 - 100 = 200 units, which is its offset at the bottom.
    s.strip->setNormalizedPosition({0.3f, 0});
    EXPECT_EQ(s.strip->normalizedPosition(), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(s.list->getComponent<nd::RectTransform>()->anchoredPosition.y, 200);
    s.strip->setNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(s.strip->normalizedPosition().y, 0.5f);
    // Values out of range are clamped, here to 1.
    s.strip->setNormalizedPosition({0, 7});
    EXPECT_FLOAT_EQ(s.strip->normalizedPosition().y, 1);
}

TEST(ScrollStrip, DragFollowsTheFingerWithinBothEnds) {
    for (float screenScale : {1.0f, 1.5f}) {
        SCOPED_TRACE(screenScale);
        ListScene s;
        nd::UiSystem::setScreenSize(1280 * screenScale, 720 * screenScale);
        // Drags are given in pixels: at scale 1.5, 75 pixels are 50 canvas units. That is a
        // quarter of the 200-unit overhang, so the position drops from 1 to 0.75.
        s.strip->drag({30, 50 * screenScale});  // finger up: the list moves up
        EXPECT_FLOAT_EQ(s.strip->normalizedPosition().y, 0.75f);
        EXPECT_FLOAT_EQ(s.list->getComponent<nd::RectTransform>()->anchoredPosition.x, 0)
            << "not a horizontal strip";
        s.strip->drag({0, 10000});
        EXPECT_FLOAT_EQ(s.strip->normalizedPosition().y, 0);
        s.strip->drag({0, -10000});
        EXPECT_FLOAT_EQ(s.strip->normalizedPosition().y, 1);
        // With both axes off, a drag leaves the content where it is.
        s.strip->vertical = false;
        s.strip->drag({0, 100});
        EXPECT_FLOAT_EQ(s.strip->normalizedPosition().y, 1);
    }
}

TEST(ScrollStrip, ContentTakesTouchesOnlyInsideTheWindow) {
    ListScene s;
    const glm::vec2 lastAt = s.ui.screenCenter(s.last->gameObject());
    // The list hangs from the window's top at 400 down to 100, so its 50-high last button is
    // centred at 125, below the window's lower edge at 300.
    EXPECT_EQ(lastAt, glm::vec2(100, 125));
    EXPECT_EQ(s.ui.hitTest(lastAt), nullptr);
    EXPECT_FALSE(s.ui.tap(lastAt));

    // The first argument is where the finger is and the second how far it moves. 200 is exactly
    // the overhang, so the button's centre rises from 125 to 325, inside the window.
    EXPECT_TRUE(s.ui.drag({100, 350}, {0, 200}));  // through the window
    // False because the content could not move any further.
    EXPECT_FALSE(s.ui.drag({100, 350}, {0, 200})) << "already at the bottom";
    EXPECT_FALSE(s.ui.drag(lastAt, {0, -200})) << "not on the strip";
    EXPECT_EQ(s.ui.screenCenter(s.last->gameObject()), glm::vec2(100, 325));
    EXPECT_TRUE(s.ui.tap(s.ui.screenCenter(s.last->gameObject())));
    EXPECT_EQ(s.target.lastArg, 5);
}

}  // namespace
