/*
 * Turns a back action into a press of the button belonging to the active BackPress drawn highest.
 * The search walks the enabled outermost canvases in draw order, gathers candidates depth first
 * into one list, then reads that list from its end. The first candidate whose button accepts a
 * press ends the search.
 */
#include "platform/ui/BackPress.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"

namespace nd {

ND_COMPONENT(BackPress) { r.field("button", &BackPress::button); }

UiButton* BackPress::target() const {
    if (UiButton* b = button.tryGet()) return b;
    return gameObject().getComponent<UiButton>();
}

namespace {

// Starts at the parent, so an outermost canvas is not inside itself. Nested ones are reached
// through it; listing them as well would collect their objects twice.
bool insideCanvas(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o->getComponent<UiCanvas>()) return true;
    return false;
}

// In draw order: the last one found is drawn on top.
void collect(GameObject& o, std::vector<BackPress*>& found) {
    if (!o.activeInHierarchy()) return;
    if (const UiCanvas* c = o.getComponent<UiCanvas>(); c && !c->enabled()) return;
    if (BackPress* b = o.getComponent<BackPress>(); b && b->isActiveAndEnabled()) found.push_back(b);
    for (GameObject* child : o.children()) collect(*child, found);
}

}  // namespace

bool BackPress::pressTopmost(World& world) {
    std::vector<UiCanvas*> canvases;
    for (UiCanvas* c : world.findObjectsOfType<UiCanvas>())
        if (c->enabled() && !insideCanvas(c->gameObject())) canvases.push_back(c);
    // The order the UI is drawn and hit in: sort order, then creation order.
    std::stable_sort(canvases.begin(), canvases.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->sortOrder < b->sortOrder;
    });
    std::vector<BackPress*> found;
    for (UiCanvas* c : canvases) collect(c->gameObject(), found);
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        UiButton* b = (*it)->target();
        // A candidate that cannot be pressed is passed over, and the one drawn below it gets the
        // turn.
        if (!b || !b->canPress()) continue;
        b->press();
        return true;
    }
    return false;
}

}  // namespace nd
