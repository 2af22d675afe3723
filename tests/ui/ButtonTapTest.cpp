/*
 * Checks when a tap, or a direct press(), reaches the operation bound to a button. ButtonScene
 * nests the button in a stretched panel on a canvas and binds it to a CallProbe, whose counters
 * the tests read. The first test probes the button's edges and a child image. The second changes a
 * fresh scene per table row and compares a tap with press(), which tells a button that is merely
 * covered from one that is inactive.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/UiText.h"

namespace {

using ndtest::CallProbe;
using ndtest::Placement;
using ndtest::UiFixture;

// A 200x100 button in the middle of a 1280x720 canvas, bound to probe.CountWith(7).
struct ButtonScene : UiFixture {
    // Members are initialised in declaration order and later ones use earlier ones: panel needs
    // root, play needs panel and target, centre needs play. Reordering them would use pointers
    // that are not set yet.
    CallProbe& target = probe();
    nd::GameObject* root = canvas("Canvas");
    nd::GameObject* panel = element("Panel", root, {{0, 0, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}, {}, {}});
    nd::UiButton* play = button("Play", panel, target, 7, {.size = {200, 100, 0}});
    // Taken at construction, so a case that hides the button or changes its parent still taps the
    // original spot.
    glm::vec2 centre = ui.screenCenter(play->gameObject());
};

TEST(ButtonTap, ShownButtonCallsItsBoundOperation) {
    ButtonScene s;
    EXPECT_EQ(s.centre, glm::vec2(640, 360));
    EXPECT_TRUE(s.ui.tap(s.centre));
    EXPECT_EQ(s.target.calls, 1);
    EXPECT_EQ(s.target.lastArg, 7);

    EXPECT_FALSE(s.ui.tap({500, 360})) << "left of the button";
    // The button covers x 540..740 and y 310..410. Its lower bounds belong to it and its upper
    // bounds do not, so two buttons side by side would not both claim the shared edge.
    EXPECT_FALSE(s.ui.tap({740, 360})) << "the right edge is outside";
    EXPECT_TRUE(s.ui.tap({540, 310})) << "the lower-left corner is inside";
    EXPECT_EQ(s.target.calls, 2);

    // A picture inside the button is part of it.
    s.image("Icon", &s.play->gameObject(), {.size = {20, 20, 0}});
    // The icon lies over the centre, yet the button is found from it, as its parent.
    EXPECT_EQ(s.ui.buttonAt(s.centre), s.play);
    EXPECT_TRUE(s.ui.tap(s.centre));
    EXPECT_EQ(s.target.calls, 3);
}

TEST(ButtonTap, HiddenBlockedOrDisabledButtonsDoNothing) {
    struct Case {
        const char* name;
        std::function<void(ButtonScene&)> setup;
        // A row with 0 here and 1 for pressCalls is a covered button: the tap is stopped by what
        // lies on top, while press() skips the hit test.
        int tapCalls;    // after one tap at the button's centre
        int pressCalls;  // after one direct press()
    };
    const std::vector<Case> cases = {
        {"shown", [](ButtonScene&) {}, 1, 1},
        {"object hidden", [](ButtonScene& s) { s.play->gameObject().setActive(false); }, 0, 0},
        {"parent hidden", [](ButtonScene& s) { s.panel->setActive(false); }, 0, 0},
        {"not interactable", [](ButtonScene& s) { s.play->interactable = false; }, 0, 0},
        {"button component off", [](ButtonScene& s) { s.play->setEnabled(false); }, 0, 0},
        {"canvas off",
         [](ButtonScene& s) { s.root->getComponent<nd::UiCanvas>()->setEnabled(false); }, 0, 0},
        {"image on top", [](ButtonScene& s) { s.image("Cover", s.panel, {}); }, 0, 1},
        {"image below",
         [](ButtonScene& s) {
             // Detaching and attaching again puts the button after Back among the panel's
             // children, and the later sibling is hit first.
             s.play->gameObject().setParent(nullptr);
             s.image("Back", s.panel, {});
             s.play->gameObject().setParent(s.panel);  // now the later sibling
         },
         1, 1},
        {"hidden image on top",
         [](ButtonScene& s) { s.image("Cover", s.panel, {})->setActive(false); }, 1, 1},
        {"image on top, not a raycast target",
         [](ButtonScene& s) {
             s.image("Cover", s.panel, {})->getComponent<nd::UiImage>()->raycastTarget = false;
         },
         1, 1},
        {"label on top",
         [](ButtonScene& s) {
             // This element has text but no image, and it lets the tap through.
             s.element("Caption", s.panel, {})->addComponent<nd::UiText>()->text = "Play";
         },
         1, 1},
        {"higher canvas on top",
         [](ButtonScene& s) { s.image("Veil", s.canvas("Overlay", 1), {}); }, 0, 1},
        {"lower canvas made later",
         [](ButtonScene& s) { s.image("Veil", s.canvas("Below", -1), {}); }, 1, 1},
        {"equal canvas made later",
         [](ButtonScene& s) { s.image("Veil", s.canvas("Same", 0), {}); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonScene s;
        c.setup(s);
        s.ui.tap(s.centre);
        EXPECT_EQ(s.target.calls, c.tapCalls);
        // Reset so that the next check counts press() alone.
        s.target.calls = 0;
        s.play->press();
        EXPECT_EQ(s.target.calls, c.pressCalls);
    }
}

}  // namespace
