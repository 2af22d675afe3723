// The level screen's own controls and read-outs, as scenes/GamePlay.json lays them out, at the
// screen sizes of phones held sideways, with and without a notch or rounded corners (safe-area
// insets), right- and left-handed, at the smallest, usual and largest thumb buttons: every one
// lies inside the safe area and none covers another. It looks at whatever the canvas holds, so
// controls added later are checked the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front_end/TunedControls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

namespace {

using nd::GameObject;

// Looks only at the object itself, not at what it holds, and ignores whether it is active.
bool isControl(const GameObject& o) {
    return o.getComponent<nd::UiButton>() || o.getComponent<nd::UiInputField>();
}

// What is shown together: the canvas as the file leaves it, and each object the file hides,
// shown on its own (a panel, a dialog, a control shown later), with what it holds.
struct Group {
    std::string shownBy;
    std::vector<const GameObject*> items;  // controls, and read-outs that are not a control's label
};

// Visits the children of o but not o itself, so a caller that wants o in the group adds it first.
// insideControl is handed down to every depth, which keeps a button's label from counting as a
// read-out.
void collect(const GameObject& o, bool insideControl, Group& group, std::vector<Group>& groups,
             std::vector<const GameObject*>& hidden) {
    for (const GameObject* child : o.children()) {
        // The subtree is not entered here; it waits in hidden and gets a group of its own, so two
        // panels hidden side by side are not tested against each other.
        if (!child->activeSelf()) {
            hidden.push_back(child);
            continue;
        }
        const bool control = isControl(*child);
        // A control inside another control is still added; only text is held back there.
        if (control || (!insideControl && child->getComponent<nd::UiText>()))
            group.items.push_back(child);
        collect(*child, insideControl || control, group, groups, hidden);
    }
}

// Hidden objects may hold further hidden ones: a hidden panel with a hidden dialog in it gives one
// group for the panel without the dialog, and a later one for the dialog alone.
std::vector<Group> groupsOf(const GameObject& canvas) {
    std::vector<Group> groups;
    std::vector<const GameObject*> hidden;
    groups.push_back({canvas.path() + " as loaded", {}});
    // The group is passed as a reference into groups, so collect must not add to that vector, or
    // the reference would dangle.
    collect(canvas, false, groups.back(), groups, hidden);
    // Walks by index because collect appends to hidden during the loop, which could invalidate
    // iterators. It ends because each object is reached once, through its parent.
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        const GameObject* root = hidden[i];
        Group g{root->path() + " shown", {}};
        if (isControl(*root) || root->getComponent<nd::UiText>()) g.items.push_back(root);
        collect(*root, isControl(*root), g, groups, hidden);
        groups.push_back(std::move(g));
    }
    return groups;
}

// Starts at the parent, so an object is not its own ancestor. The order of the arguments matters,
// which is why the overlap check asks both ways.
bool isAncestor(const GameObject* a, const GameObject* b) {
    for (const GameObject* o = b->parent(); o; o = o->parent())
        if (o == a) return true;
    return false;
}

// The casts drop fractions, so a failure message may show an edge up to a pixel off the value
// compared.
std::string describe(const nd::UiRect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ") " +
           std::to_string(int(r.width)) + "x" + std::to_string(int(r.height));
}

TEST(LevelScreenLayout, EveryControlAndReadOutIsOnScreenAndUncovered) {
    nd::SceneLibrary library(std::filesystem::path(ND_SOURCE_DIR) / "scenes");
    nd::Engine engine;
    std::vector<nd::SceneError> errors;
    nd::SceneFileLoader loader(engine.world(), library, errors);
    ASSERT_TRUE(loader.loadText("scenes/GamePlay.json", library.sceneText("GamePlay")->json));
    ASSERT_TRUE(errors.empty()) << errors.front().text();
    const GameObject* canvas = nullptr;
    for (const GameObject* root : loader.roots())
        if (root->getComponent<nd::UiCanvas>() && root->name() == "Canvas") canvas = root;
    ASSERT_NE(canvas, nullptr);
    const std::vector<Group> groups = groupsOf(*canvas);
    // With no items the loops below would have nothing to compare and the test would pass without
    // checking anything.
    ASSERT_FALSE(groups.front().items.empty()) << "the level screen shows no control at all";

    nd::TunedControls* tuned = nullptr;
    // Searches exactly two levels below the canvas; moving the tuned object higher or deeper in
    // the scene makes the assertion below fail.
    for (const GameObject* o : canvas->children())
        for (const GameObject* c : o->children())
            if (auto* t = c->getComponent<nd::TunedControls>()) tuned = t;
    ASSERT_NE(tuned, nullptr) << "the thumb controls are not tuned";
    // No engine frame runs in this test, so awake is called by hand, before the first tuning can
    // move anything.
    tuned->awake();  // takes the controls' authored places

    struct Insets {
        const char* what;
        nd::ScreenInsets px;  // at 1280x720, scaled with the screen
    };
    const Insets insets[] = {{"no notch", {}},
                             {"a notch on the left", {80, 0, 0, 0}},
                             {"a notch on the right, rounded corners", {24, 16, 90, 24}}};
    const nd::ControlTuning tunings[] = {{1, false, false, 1},    {1, false, true, 1},
                                         {1, false, false, 0.8f}, {1, false, true, 1.2f},
                                         {1, false, false, 1.2f}};
    // Five tunings, three insets and four screens make 60 layouts, each checked for every group.
    // The groups are gathered once; only the rectangles are read anew.
    for (const nd::ControlTuning& tuning : tunings)
    for (const Insets& notch : insets)
    for (const glm::vec2 screen : {glm::vec2(960, 540), glm::vec2(1280, 720), glm::vec2(1920, 1080),
                                   glm::vec2(2400, 1080)}) {
        nd::UiSystem::setScreenSize(screen.x, screen.y);
        // Insets scale with the height alone: a left inset of 80 becomes 60 at 960x540, and 120 at
        // both 1920x1080 and 2400x1080.
        const float k = screen.y / 720;
        nd::UiSystem::setSafeArea({notch.px.left * k, notch.px.top * k, notch.px.right * k,
                                   notch.px.bottom * k});
        tuned->applyTuning(tuning);
        const nd::UiRect safe = nd::UiSystem::safeRect();
        const std::string at = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) +
                               ", " + notch.what + (tuning.leftHanded ? ", left-handed" : "") +
                               ", buttons at " + std::to_string(int(tuning.buttonScale * 100)) +
                               "%";
        for (const Group& g : groups) {
            for (std::size_t i = 0; i < g.items.size(); ++i) {
                const nd::UiRect r = nd::UiSystem::screenRect(*g.items[i]);
                // Half a pixel of slack absorbs rounding: with the safe area starting at x 80, a
                // control at 79.6 passes and one at 79.4 fails.
                EXPECT_TRUE(r.x >= safe.x - 0.5f && r.y >= safe.y - 0.5f &&
                            r.x + r.width <= safe.x + safe.width + 0.5f &&
                            r.y + r.height <= safe.y + safe.height + 0.5f)
                    << at << ", " << g.shownBy << ": " << g.items[i]->path() << " at "
                    << describe(r) << " runs out of the safe area " << describe(safe);
                // Starting at i + 1 compares each pair once and no item with itself.
                for (std::size_t j = i + 1; j < g.items.size(); ++j) {
                    // A control lies over the one that holds it by design, so such pairs are not
                    // overlaps.
                    if (isAncestor(g.items[i], g.items[j]) || isAncestor(g.items[j], g.items[i]))
                        continue;
                    const nd::UiRect s = nd::UiSystem::screenRect(*g.items[j]);
                    const nd::UiRect both = r.intersect(s);
                    // Both sides must exceed the slack, so neighbours that share an edge pass: a
                    // common strip of 40 by 0.3 is accepted, one of 40 by 2 is not.
                    EXPECT_FALSE(both.width > 0.5f && both.height > 0.5f)
                        << at << ", " << g.shownBy << ": " << g.items[i]->path() << " at "
                        << describe(r) << " and " << g.items[j]->path() << " at " << describe(s)
                        << " overlap";
                }
            }
        }
    }
    // Screen size, safe area and tuning are shared beyond this test's engine, so they are put back
    // for the tests that follow. The last ASSERT comes before the loops, so an early exit cannot
    // skip this after a layout was set.
    nd::UiSystem::setScreenSize(1280, 720);
    nd::UiSystem::setSafeArea({});
    nd::TouchControls::instance().setTuning({});
}

}  // namespace
