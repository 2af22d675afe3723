// The keys a player at a computer is shown beside the on-screen controls: only while the mouse
// is captured (a phone's controls stay as they are), and only for the controls shown.
#include <gtest/gtest.h>

#include "app/KeyHints.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/PointerLock.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace {

TEST(KeyHints, EachShownControlSaysItsKeyWhileTheMouseIsCaptured) {
    nd::Engine engine;
    nd::World& world = engine.world();
    nd::UiSystem ui{world};
    engine.addSystem(&ui);
    nd::GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<nd::UiCanvas>();
    // Captures by reference, so each call adds one child to the same canvas; the calls below
    // differ in name, key, kind and whether the object is active.
    const auto control = [&](const char* name, const char* key, bool isButton, bool shown) {
        nd::GameObject* o = world.createObject(name, canvas);
        o->addComponent<nd::RectTransform>()->sizeDelta = {112, 112, 0};
        o->addComponent<nd::UiImage>();
        auto* b = o->addComponent<nd::TouchButton>();
        b->key = key;
        b->isButton = isButton;
        o->setActive(shown);
    };
    control("PickUpButton", "F", false, true);
    control("ThrowButton", "T", false, true);
    control("FireButton", "Fire1", true, true);
    // Hidden but given a key, so if "Space" turned up in the list it would mean inactive controls
    // are being counted.
    control("btnJump", "Space", false, false);

    // The pointer lock belongs to the process, not to this world, so the test sets it free first
    // rather than trust what an earlier test left.
    nd::releasePointerLock();
    EXPECT_TRUE(nd::KeyHints::hints(world).empty()) << "a phone's controls carry no keys";

    nd::lockPointer();
    std::vector<std::string> said;
    for (const auto& h : nd::KeyHints::hints(world)) {
        said.push_back(h.keys);
        EXPECT_GT(h.control.width, 0);
    }
    nd::releasePointerLock();
    // Compares order as well as text: the hints come in the order the controls were created.
    EXPECT_EQ(said, (std::vector<std::string>{"F or E", "Right click", "Left click"}));
    // The engine outlives `ui`, which was declared after it and so is destroyed first; it must not
    // keep a pointer to it.
    engine.removeSystem(&ui);
}

TEST(KeyHints, KeysForEachControl) {
    // With isButton true the name is an input button such as Fire1, not a key; one without a known
    // key gives an empty text.
    const struct {
        const char* control;
        bool isButton;
        const char* keys;
    } cases[] = {{"F", false, "F or E"},  {"T", false, "Right click"}, {"Fire1", true, "Left click"},
                 {"Space", false, "Space"}, {"LeftShift", false, "Shift"}, {"O", false, "O"},
                 {"Other", true, ""}};
    for (const auto& c : cases) EXPECT_EQ(nd::KeyHints::keysFor(c.control, c.isButton), c.keys) << c.control;
}

}  // namespace
