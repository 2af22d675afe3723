/*
 * Turns finger events into stick movement, look axes and key or button presses, and draws the
 * controls for them. fingerDown gives a finger its role and records it in fingers_; fingerMove and
 * fingerUp act only on fingers found there. The stick is kept here for the caller to read, while
 * look and buttons go straight to the shared TouchControls. Whether the round buttons can be
 * pressed comes from the last full look shown() took at the world, so it has to run before touches
 * are handled for a new scene. Tuning and safe area changes are picked up at the next touch or
 * draw, but a new screen size only through layout().
 */
#include "render/TouchOverlay.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/ui/ControlsAside.h"
#include "platform/core/World.h"
#include "platform/core/GameObject.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "render/UiPainter.h"

namespace nd {
namespace {

struct ButtonPlace {
    const char* label;
    const char* name;
    bool isButton;
    int column, row;  // from the bottom-right corner
};

// The constructor copies this table into buttons_ in order and layout() pairs the two by index, so
// the order must stay the same in both.
constexpr ButtonPlace kButtons[] = {
    {"Fire", "Fire1", true, 0, 0},      {"Jump", "Space", false, 1, 0},
    {"Run", "LeftShift", false, 2, 0},  {"Use", "F", false, 0, 1},
    {"Throw", "T", false, 1, 1},        {"Open", "O", false, 0, 2},
    {"Close", "I", false, 1, 2},
};

// A shown image inside an enabled canvas that takes touches and reaches every screen edge.
bool takesTheScreen(const GameObject& o) {
    const UiImage* image = o.getComponent<UiImage>();
    if (!image || !image->takesTouches()) return false;
    bool inCanvas = false;
    for (const GameObject* p = &o; p && !inCanvas; p = p->parent())
        if (const UiCanvas* c = p->getComponent<UiCanvas>()) inCanvas = c->enabled();
    if (!inCanvas) return false;
    const UiRect r = UiSystem::screenRect(o);
    const glm::vec2 screen = UiSystem::screenSize();
    constexpr float kSlack = 1;  // pixels: rounding of the canvas scale
    // With the slack, an image from 1 to 1279 on a screen 1280 wide still counts as reaching both
    // sides.
    return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= screen.x - kSlack &&
           r.y + r.height >= screen.y - kSlack;
}

}  // namespace

TouchOverlay::TouchOverlay() {
    for (const ButtonPlace& p : kButtons) buttons_.push_back({p.label, p.name, p.isButton});
    shownWhen_ = [](const World& world) { return world.findWithTag("Player") != nullptr; };
    // Gives every control a place at the default 1280x720 before the caller reports a real size.
    layout(screen_);
}

void TouchOverlay::layout(glm::vec2 screen) {
    screen_ = screen;
    tuning_ = TouchControls::instance().tuning();
    insets_ = UiSystem::safeArea();
    const UiRect safe = UiSystem::safeRect();
    // Sizes are written for a screen 720 high: at 1080 the scale is 1.5 and the stick's radius
    // 165.
    scale_ = screen.y / 720.0f;
    radius_ = 110 * scale_;
    // Distances from the corner of the safe area each stands in.
    const auto fromCorner = [&](float x, float y, bool right) {
        return glm::vec2{right ? safe.x + safe.width - x : safe.x + x, safe.y + y};
    };
    // The stick gets leftHanded as its side and the buttons get the opposite, so they stand in
    // opposite corners.
    rest_ = fromCorner(180 * scale_, 180 * scale_, tuning_.leftHanded);
    // A held stick keeps its centre, or the thumb's offset would jump; fingerUp moves it to the
    // new rest place.
    if (!stickHeld_) centre_ = rest_;
    const float b = tuning_.buttonScale;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const ButtonPlace& p = kButtons[i];
        // At 720 high and button scale 1, column 0 is 100 pixels from the safe area's side and
        // column 1 is 230. With a radius of 54 that leaves a gap of 22 between neighbours.
        buttons_[i].centre = fromCorner((100 + 130 * float(p.column)) * b * scale_,
                                        (100 + 130 * float(p.row)) * b * scale_,
                                        !tuning_.leftHanded);
        buttons_[i].radius = 54 * b * scale_;
    }
}

void TouchOverlay::follow() {
    if (TouchControls::instance().tuning() == tuning_ && UiSystem::safeArea() == insets_) return;
    layout(screen_);
}

bool TouchOverlay::onStickSide(glm::vec2 point) const {
    // The middle line belongs to the right half: at 1280 wide, x = 640 is the look area, or the
    // stick when left-handed.
    return tuning_.leftHanded ? point.x >= screen_.x * 0.5f : point.x < screen_.x * 0.5f;
}

void TouchOverlay::setShownWhen(std::function<bool(const World&)> predicate) {
    shownWhen_ = std::move(predicate);
}

// Besides answering, this refreshes buttonsShown_ and screenTaken_, except when it returns early
// for a held view, which leaves both as they were.
bool TouchOverlay::shown(const World& world) const {
    // A cutscene or the caught view takes the view: the stick and the look area step aside.
    if (ControlsAside::held()) return false;
    bool sceneButtons = false, screenTaken = false;
    // Thumb buttons the scene has count while hidden too (a dialog or a cutscene puts them
    // away): the scene's controls are then the only ones, not the overlay's.
    world.visit([&](GameObject& o) {
        if (!sceneButtons && o.getComponent<TouchButton>()) sceneButtons = true;
        if (!screenTaken && o.activeInHierarchy() && takesTheScreen(o)) screenTaken = true;
    });
    buttonsShown_ = !sceneButtons;
    screenTaken_ = screenTaken;
    if (screenTaken) return false;
    // An empty predicate means the controls are shown.
    return !shownWhen_ || shownWhen_(world);
}

bool TouchOverlay::fingerDown(std::int64_t finger, glm::vec2 point) {
    follow();
    // Buttons are tried before the halves, so a touch on one never moves the stick or the view.
    // Hidden buttons are skipped and the touch falls through to its half.
    for (std::size_t i = 0; buttonsShown_ && i < buttons_.size(); ++i) {
        if (glm::distance(point, buttons_[i].centre) <= buttons_[i].radius) {
            fingers_[finger] = {Role::Button, i};
            press(buttons_[i]);
            return true;
        }
    }
    if (onStickSide(point)) {
        // This finger is not recorded, so its later moves and lift are ignored.
        if (stickHeld_) return false;  // one stick, one thumb
        stickHeld_ = true;
        // The stick floats to where the thumb lands, so it starts at zero instead of jumping.
        centre_ = point;
        fingers_[finger] = {Role::Stick};
        moveStick(point);
        return true;
    }
    fingers_[finger] = {Role::Look};
    return true;
}

void TouchOverlay::fingerMove(std::int64_t finger, glm::vec2 point, glm::vec2 delta) {
    const auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    if (it->second.role == Role::Stick) {
        moveStick(point);
    } else if (it->second.role == Role::Look) {
        // Dividing by the scale makes the same share of the screen turn the view equally: 10
        // pixels at 720 high and 20 at 1440 both give 1. The lower bound avoids a division by
        // zero.
        const float perPixel = kLookPerPixel / std::max(scale_, 0.01f);
        TouchControls& tc = TouchControls::instance();
        tc.setAxis("Mouse X", delta.x * perPixel);
        tc.setAxis("Mouse Y", delta.y * perPixel);
    }
}

void TouchOverlay::fingerUp(std::int64_t finger) {
    const auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    if (it->second.role == Role::Stick) {
        stickHeld_ = false;
        centre_ = rest_;
        stick_ = {0, 0};
    } else if (it->second.role == Role::Button) {
        release(buttons_[it->second.button]);
    }
    fingers_.erase(it);
}

// fingerUp erases the entry it handles, so the loop ends with the stick centred and each held key
// let go.
void TouchOverlay::releaseAll() {
    while (!fingers_.empty()) fingerUp(fingers_.begin()->first);
}

void TouchOverlay::moveStick(glm::vec2 point) {
    glm::vec2 d = (point - centre_) / radius_;
    const float length = glm::length(d);
    // Only longer pulls are shortened, keeping their direction: with radius 110, 55 pixels right
    // gives 0.5 and 220 gives 1. A zero length is never divided by.
    if (length > 1) d /= length;
    stick_ = d;
}

void TouchOverlay::press(Button& b) {
    // Only the first finger on a button presses its key; further ones just raise the count.
    if (b.fingers++ > 0) return;
    TouchControls& tc = TouchControls::instance();
    b.isButton ? tc.pressButton(b.name) : tc.pressKey(b.name);
}

void TouchOverlay::release(Button& b) {
    // The key is let go when the last finger leaves, and a count of zero never goes below it.
    if (b.fingers == 0 || --b.fingers > 0) return;
    TouchControls& tc = TouchControls::instance();
    b.isButton ? tc.releaseButton(b.name) : tc.releaseKey(b.name);
}

void TouchOverlay::draw(UiPainter& painter, const World& world) {
    follow();
    if (!shown(world)) return;
    painter.disc(centre_, radius_, {0, 0, 0, 0.22f});
    painter.disc(centre_, radius_, {1, 1, 1, 0.45f}, true);
    // The stick is at most 1 long, so the knob's centre stays within the ring.
    painter.disc(centre_ + stick_ * radius_, radius_ * 0.42f, {1, 1, 1, 0.55f});
    for (const Button& b : buttons_) {
        if (!buttonsShown_) break;
        const bool held = b.fingers > 0;
        painter.disc(b.centre, b.radius, {0, 0, 0, held ? 0.5f : 0.3f});
        painter.disc(b.centre, b.radius, {1, 1, 1, held ? 0.9f : 0.5f}, true);
        const UiRect box{b.centre.x - b.radius, b.centre.y - b.radius, 2 * b.radius, 2 * b.radius};
        painter.text(box, b.label, 24 * scale_, TextAlignment::MiddleCenter, {1, 1, 1, 0.9f});
    }
}

}  // namespace nd
