/*
 * Builds the hint list afresh from the world on each draw and paints it straight away, so nothing
 * about the controls is kept between frames. A captured pointer is the precondition: without it
 * the list is empty and drawing stops at once. Sizes are set for a screen 720 pixels high and
 * scale with the height last given to the layout call.
 */
#include "app/KeyHints.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/PointerLock.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/UiSystem.h"
#include "render/UiPainter.h"

namespace nd {

namespace {

constexpr const char* kDrawerControl = "/Canvas/pnGamePlay/playerControls/DrawlBtn";

}  // namespace

std::string KeyHints::keysFor(const std::string& control, bool isButton) {
    // The two kinds of control have separate names: a button called "F" gets no tag, while a key
    // called "F" does.
    if (isButton) return control == "Fire1" ? "Left click" : "";
    if (control == "F") return "F or E";
    if (control == "T") return "Right click";
    if (control == "Space") return "Space";
    if (control == "LeftShift") return "Shift";
    // Other one-character names are their own label; longer ones give an empty string, which
    // hints() drops.
    return control.size() == 1 ? control : "";
}

std::vector<KeyHints::Hint> KeyHints::hints(const World& world) {
    std::vector<Hint> found;
    if (!pointerLocked()) return found;
    for (const TouchButton* b : world.findObjectsOfType<TouchButton>()) {
        if (!b->isActiveAndEnabled()) continue;
        const std::string keys = keysFor(b->key, b->isButton);
        if (!keys.empty()) found.push_back({UiSystem::screenRect(b->gameObject()), keys});
    }
    // The drawer's control is a plain button; the use key opens the drawer too.
    for (GameObject* o : world.resolvePath(kDrawerControl))
        if (o->activeInHierarchy()) found.push_back({UiSystem::screenRect(*o), keysFor("F", false)});
    return found;
}

void KeyHints::draw(UiPainter& painter, const World& world) {
    const std::vector<Hint> shown = hints(world);
    // With no tags, the line about freeing the mouse is left out as well.
    if (shown.empty()) return;
    const float scale = screenHeight_ / 720.0f;
    const float h = 26 * scale, font = 18 * scale;
    for (const Hint& hint : shown) {
        // A tag over the control's top edge, as wide as the control or its words.
        const float w = std::max(hint.control.width, float(hint.keys.size()) * 10 * scale + 16 * scale);
        // Y grows upwards, so the tag straddles the control's top edge. At scale 1, "F or E" needs
        // 6 * 10 + 16 = 76 pixels; over a control 60 wide it starts 8 pixels to the left.
        const UiRect tag{hint.control.x + (hint.control.width - w) / 2,
                         hint.control.y + hint.control.height - h / 2, w, h};
        painter.rect(tag, {0.08f, 0.1f, 0.14f, 0.8f});
        painter.text(tag, hint.keys, font, TextAlignment::MiddleCenter, {1, 0.92f, 0.6f, 1});
    }
    const float width = 340 * scale;
    const UiRect line{(UiSystem::screenSize().x - width) / 2, screenHeight_ - 44 * scale, width, h};
    painter.rect(line, {0.08f, 0.1f, 0.14f, 0.7f});
    painter.text(line, kFreeTheMouse, font, TextAlignment::MiddleCenter, {1, 1, 1, 0.95f});
}

}  // namespace nd
