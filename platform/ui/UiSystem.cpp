/*
 * Lays out UI objects on the screen and routes fingers, drags and typed characters to them. Layout
 * runs from a canvas down the parent chain, each step turning the parent's place into the child's;
 * hit testing uses the same steps, so touches agree with the computed rectangles. A hit is then
 * traced up to the nearest button, field or scroll strip. A system keeps the button each finger
 * holds and the focused field, while screen size, insets and the current system are globals of the
 * process.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiScrollStrip.h"

namespace nd {

namespace {

UiSystem* gCurrent = nullptr;
glm::vec2 gScreen{1280, 720};
ScreenInsets gInsets;

UiRect fullScreen() {
    return {0, 0, gScreen.x, gScreen.y};
}

bool spansParent(const RectTransform& r, int axis) {
    return r.anchorMin[axis] == 0 && r.anchorMax[axis] == 1 && r.sizeDelta[axis] == 0 &&
           r.anchoredPosition[axis] == 0;
}

bool takesTouchAt(const GameObject& object, const UiRect& rect, const UiRect& clip, glm::vec2 p) {
    if (!rect.contains(p) || !clip.contains(p)) return false;
    for (const UiGraphic* g : object.getComponents<UiGraphic>())
        if (g->takesTouches()) return true;
    return false;
}

// Topmost hit in the subtree of `object`, placed at `at`: later children first, then the
// object itself (drawn below its children).
GameObject* hitIn(GameObject& object, const UiPlace& at, UiRect clip, glm::vec2 p) {
    if (!object.activeInHierarchy()) return nullptr;
    if (const UiCanvas* canvas = object.getComponent<UiCanvas>(); canvas && !canvas->enabled())
        return nullptr;
    // The strip narrows the clip for itself and its whole subtree. Nested strips intersect, so a
    // touch must lie in each window above it.
    if (const UiScrollStrip* strip = object.getComponent<UiScrollStrip>();
        strip && strip->isActiveAndEnabled())
        clip = clip.intersect(at.rect);
    const std::vector<GameObject*>& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = hitIn(**it, UiSystem::place(**it, at), clip, p)) return hit;
    return takesTouchAt(object, at.rect, clip, p) ? &object : nullptr;
}

bool insideCanvas(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o->getComponent<UiCanvas>()) return true;
    return false;
}

}  // namespace

// Systems nest: the newest becomes current and remembers the one before, which the destructor puts
// back.
UiSystem::UiSystem(World& world) : world_(world), previous_(gCurrent) {
    gCurrent = this;
}

UiSystem::~UiSystem() {
    if (gCurrent == this) gCurrent = previous_;
}

UiSystem& UiSystem::current() {
    if (!gCurrent) throw std::logic_error("no UI system is running");
    return *gCurrent;
}

UiSystem* UiSystem::currentOrNull() {
    return gCurrent;
}

void UiSystem::setScreenSize(float width, float height) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(width > 0) || !(height > 0)) return;
    gScreen = {width, height};
}

glm::vec2 UiSystem::screenSize() {
    return gScreen;
}

void UiSystem::setSafeArea(ScreenInsets insets) { gInsets = insets; }

ScreenInsets UiSystem::safeArea() { return gInsets; }

UiRect UiSystem::safeRect() {
    const ScreenInsets& i = gInsets;
    // Insets are ignored when one is negative or less than half of the screen would remain on an
    // axis. At 1280 by 720, a left inset of 40 gives x 40 and width 1240; 700 would leave 580,
    // under 640, so the full screen is used.
    const float w = gScreen.x - i.left - i.right, h = gScreen.y - i.top - i.bottom;
    if (!(i.left >= 0 && i.top >= 0 && i.right >= 0 && i.bottom >= 0) || w < gScreen.x * 0.5f ||
        h < gScreen.y * 0.5f)
        return fullScreen();
    return {i.left, i.bottom, w, h};
}

UiPlace UiSystem::canvasPlace(const UiCanvas& canvas) {
    return {fullScreen(), safeRect(), canvas.scaleFactor()};
}

// A place carries two rectangles: rect is the object's own area, inner is what its children are
// laid out in. An object that fills its parent inherits both, so a full-size background under a
// canvas reaches the screen edges while its children are laid out in the safe area. With a left
// inset of 40 on 1280, it gets rect 0 to 1280 and inner 40 to 1280.
UiPlace UiSystem::place(const GameObject& object, const UiPlace& parent) {
    if (const UiCanvas* canvas = object.getComponent<UiCanvas>()) return canvasPlace(*canvas);
    const RectTransform* r = object.getComponent<RectTransform>();
    if (!r) return parent;
    const UiRect placed = r->placeIn(parent.inner, parent.scale);
    UiPlace at{placed, placed, parent.scale};
    if (spansParent(*r, 0)) {
        at.rect.x = parent.rect.x, at.rect.width = parent.rect.width;
        at.inner.x = parent.inner.x, at.inner.width = parent.inner.width;
    }
    if (spansParent(*r, 1)) {
        at.rect.y = parent.rect.y, at.rect.height = parent.rect.height;
        at.inner.y = parent.inner.y, at.inner.height = parent.inner.height;
    }
    return at;
}

UiRect UiSystem::screenRect(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) {
        chain.push_back(o);
        if (o->getComponent<UiCanvas>()) break;
    }
    // Without a canvas in the chain the topmost object is laid out in the full screen at scale 1;
    // otherwise the canvas replaces this start value.
    UiPlace at{fullScreen(), fullScreen(), 1};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) at = place(**it, at);
    return at.rect;
}

glm::vec2 UiSystem::screenCenter(const GameObject& object) {
    return screenRect(object).center();
}

float UiSystem::scaleOf(const GameObject& object) {
    const UiCanvas* canvas = object.getComponentInParent<UiCanvas>();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

GameObject* UiSystem::hitTest(glm::vec2 p) const {
    std::vector<UiCanvas*> canvases;
    for (UiCanvas* c : world_.findObjectsOfType<UiCanvas>())
        if (c->enabled() && !insideCanvas(c->gameObject())) canvases.push_back(c);
    // Draw order; equal sort orders keep creation order, the later one on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->sortOrder < b->sortOrder;
    });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject& root = (*it)->gameObject();
        if (GameObject* hit = hitIn(root, canvasPlace(**it), fullScreen(), p)) return hit;
    }
    return nullptr;
}

Component* UiSystem::touchOwnerAt(glm::vec2 p) const {
    for (GameObject* o = hitTest(p); o; o = o->parent()) {
        // A touch on a button's label climbs to the button. One that is shown but not interactable
        // still owns the touch, so nothing behind it is reached.
        if (UiButton* b = o->getComponent<UiButton>(); b && b->isActiveAndEnabled()) return b;
        if (auto* f = o->getComponent<UiInputField>(); f && f->isActiveAndEnabled()) return f;
        if (o->getComponent<UiCanvas>()) break;
    }
    return nullptr;
}

UiButton* UiSystem::buttonAt(glm::vec2 p) const {
    return dynamic_cast<UiButton*>(touchOwnerAt(p));
}

bool UiSystem::fingerDown(std::int64_t finger, glm::vec2 p) {
    // A finger id landing again without a lift first gives up its old button, otherwise that
    // button's finger count would not return to zero.
    fingerCancel(finger);
    Component* owner = touchOwnerAt(p);
    if (auto* field = dynamic_cast<UiInputField*>(owner); field && field->canEdit()) {
        field->focus();
        return true;
    }
    // Anything else ends the edit first, so a button's handlers see the finished text.
    setFocus(nullptr);
    auto* button = dynamic_cast<UiButton*>(owner);
    if (!button || !button->hold()) return false;
    held_[finger].reset(button);
    return true;
}

void UiSystem::fingerUp(std::int64_t finger) { lift(finger, true); }

void UiSystem::fingerCancel(std::int64_t finger) { lift(finger, false); }

void UiSystem::lift(std::int64_t finger, bool click) {
    const auto it = held_.find(finger);
    if (it == held_.end()) return;
    UiButton* button = it->second.tryGet();
    // Forgotten before letGo, whose handlers may call back into this system.
    held_.erase(it);
    if (button) button->letGo(click);
}

bool UiSystem::tap(glm::vec2 p) {
    // Its own finger id, apart from any real finger that may be down.
    constexpr std::int64_t kTapFinger = -1;
    const bool taken = fingerDown(kTapFinger, p);
    fingerUp(kTapFinger);
    return taken;
}

bool UiSystem::drag(glm::vec2 p, glm::vec2 pixels) {
    for (GameObject* o = hitTest(p); o; o = o->parent()) {
        if (auto* strip = o->getComponent<UiScrollStrip>(); strip && strip->isActiveAndEnabled()) {
            const glm::vec2 before = strip->normalizedPosition();
            strip->drag(pixels);
            // The nearest strip takes the drag even when it cannot move; false then means it did
            // not scroll, and no outer strip is tried.
            return strip->normalizedPosition() != before;
        }
        if (o->getComponent<UiCanvas>()) break;
    }
    return false;
}

bool UiSystem::typeCharacter(char c) {
    UiInputField* field = focused();
    return field && field->typeCharacter(c);
}

void UiSystem::setFocus(UiInputField* field) {
    if (field && !field->canEdit()) return;
    UiInputField* previous = focused();
    if (previous == field) return;
    // The new focus is stored before the old field ends its edit. That endEdit then sees it is no
    // longer the focused field and does not clear the focus just given.
    focused_.reset(field);
    if (field) field->focused_ = true;
    if (previous) previous->endEdit();
}

void UiSystem::dropFocus() {
    focused_.reset();
}

void UiSystem::sceneUnloading() {
    // Fingers do not carry over into the next scene: a kept button they hold lets go too.
    for (auto& [finger, button] : std::map<std::int64_t, Ref<UiButton>>(std::move(held_)))
        if (UiButton* b = button.tryGet()) b->letGo(false);
    // A moved-from map has no guaranteed content, and handlers run above may have added to it.
    held_.clear();
    // Clearing the flag directly drops the focus without raising onEndEdit.
    if (UiInputField* field = focused()) field->focused_ = false;
    focused_.reset();
}

}  // namespace nd
