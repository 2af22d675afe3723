/*
 * Checks that anchors, pivot, offset and canvas scale give the expected pixel rectangle, and that
 * hit testing agrees with it. The table test builds a fresh UiFixture per case, sets the screen
 * size, places one image, compares its rectangle and then probes its centre and two points just
 * outside. The second test follows placement through nested parents. Expected values assume a
 * 1280x720 reference size, with y growing upwards from the bottom of the screen.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

using ndtest::Placement;
using ndtest::UiFixture;

// The braces fill anchorMin, anchorMax, pivot, position and size, in that order.
const Placement kBottomLeft{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {10, 20, 0}, {100, 50, 0}};
// The pivot is the top right corner, so negative offsets pull the image inwards. At 1280x720 its
// left edge is 1280 - 10 - 100 = 1170 and its bottom edge is 720 - 20 - 50 = 650.
const Placement kTopRight{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {-10, -20, 0}, {100, 50, 0}};
// With the anchors apart, size is added to the span between them: 1280 - 40 = 1240 wide and 720 -
// 20 = 700 high. The central pivot splits the difference into insets of 20 and 10.
const Placement kStretchInset{{0, 0, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}, {0, 0, 0}, {-40, -20, 0}};
const Placement kBottomBar{{0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}, {0, 0, 0}, {0, 80, 0}};

void expectRect(const nd::UiRect& got, const nd::UiRect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

TEST(Anchoring, CornerAndStretchAnchorsAtSeveralScreens) {
    const float phoneByWidth = 2340.0f / 1280;
    // A match of 0.5 gives the geometric mean of the width scale 2340/1280 and the height scale
    // 1080/720 = 1.5, about 1.656.
    const float phoneBlend = std::sqrt(phoneByWidth * 1.5f);
    struct Case {
        const char* name;
        float width, height, match;
        Placement placement;
        nd::UiRect want;
    };
    const std::vector<Case> cases = {
        {"720p bottom-left", 1280, 720, 0, kBottomLeft, {10, 20, 100, 50}},
        {"720p top-right", 1280, 720, 0, kTopRight, {1170, 650, 100, 50}},
        {"720p stretch", 1280, 720, 0, kStretchInset, {20, 10, 1240, 700}},
        {"720p bottom bar", 1280, 720, 0, kBottomBar, {0, 0, 1280, 80}},
        {"1080p bottom-left", 1920, 1080, 0, kBottomLeft, {15, 30, 150, 75}},
        {"1080p top-right", 1920, 1080, 0, kTopRight, {1755, 975, 150, 75}},
        {"1080p stretch", 1920, 1080, 0, kStretchInset, {30, 15, 1860, 1050}},
        {"1080p bottom bar", 1920, 1080, 0, kBottomBar, {0, 0, 1920, 120}},
        {"phone by height top-right", 2340, 1080, 1, kTopRight, {2175, 975, 150, 75}},
        {"phone by height stretch", 2340, 1080, 1, kStretchInset, {30, 15, 2280, 1050}},
        {"phone by width bottom-left",
         2340,
         1080,
         0,
         kBottomLeft,
         {10 * phoneByWidth, 20 * phoneByWidth, 100 * phoneByWidth, 50 * phoneByWidth}},
        {"phone blended top-right",
         2340,
         1080,
         0.5f,
         kTopRight,
         {2340 - 110 * phoneBlend, 1080 - 70 * phoneBlend, 100 * phoneBlend, 50 * phoneBlend}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiFixture f;
        // Has to follow the fixture, whose constructor sets the size to 1280x720.
        nd::UiSystem::setScreenSize(c.width, c.height);
        nd::GameObject* e = f.image("E", f.canvas("Canvas", 0, c.match), c.placement);
        expectRect(e->getComponent<nd::RectTransform>()->screenRect(), c.want);
        // The hit test places elements the same way.
        EXPECT_EQ(f.ui.hitTest(f.ui.screenCenter(*e)), e);
        // Half a pixel beyond the lower left and upper right corners, where nothing else can be
        // hit.
        EXPECT_EQ(f.ui.hitTest(c.want.min() - glm::vec2(0.5f)), nullptr);
        EXPECT_EQ(f.ui.hitTest(c.want.max() + glm::vec2(0.5f)), nullptr);
    }
}

TEST(Anchoring, ChildrenArePlacedInTheirParentsRect) {
    UiFixture f;
    nd::UiSystem::setScreenSize(1920, 1080);
    // At scale 1.5 the panel is 600x300 pixels; centred on 1920x1080 it starts at (1920 - 600) / 2
    // = 660 and (1080 - 300) / 2 = 390.
    nd::GameObject* panel = f.image("Panel", f.canvas("Canvas"), {.size = {400, 200, 0}});
    nd::GameObject* group = f.world.createObject("Group", panel);  // no rect: covers the panel
    // Pinned to the top left corner of the group: left edge 660 + 15 = 675, top edge 690 - 15 =
    // 675, and 75 pixels lower the bottom edge at 600.
    nd::GameObject* close =
        f.image("Close", group, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {10, -10, 0}, {50, 50, 0}});
    expectRect(nd::UiSystem::screenRect(*panel), {660, 390, 600, 300});
    expectRect(nd::UiSystem::screenRect(*group), {660, 390, 600, 300});
    expectRect(nd::UiSystem::screenRect(*close), {675, 600, 75, 75});
    // Both points lie in the panel. The first is also inside the child, which wins over its
    // ancestor; the second is below the child.
    EXPECT_EQ(f.ui.hitTest({700, 640}), close);
    EXPECT_EQ(f.ui.hitTest({700, 500}), panel);

    nd::UiSystem::setScreenSize(0, 0);  // a minimised window keeps the last size
    EXPECT_EQ(nd::UiSystem::screenSize(), glm::vec2(1920, 1080));
}

}  // namespace
