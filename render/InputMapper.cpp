/*
 * Sorts window events into touches, mouse buttons, mouse look and keys, and passes them on as
 * named keys, buttons and axes. A finger gets its role when it lands and keeps it until it lifts,
 * so later moves go to the same receiver even outside its area. Keys and the throw button meet in
 * press(), which counts holders per name. handle() takes events as they come; writeAxes() then
 * combines the stick and the held movement keys once per frame.
 */
#include "render/InputMapper.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include <SDL2/SDL.h>

#include "platform/input/StandardInput.h"
#include "platform/input/TouchControls.h"
#include "platform/services/PointerLock.h"
#include "platform/ui/UiSystem.h"
#include "render/AdOverlayView.h"
#include "render/TouchOverlay.h"

namespace nd {
namespace {

// A finger that moves further than this (pixels) drags instead of tapping.
constexpr float kTapSlop = 12;

// Folds device and finger into one map key, since finger ids may repeat between devices: touch 2,
// finger 5 gives 2 * 1000003 + 5 = 2000011.
std::int64_t fingerKey(SDL_TouchID touch, SDL_FingerID finger) {
    return static_cast<std::int64_t>(touch) * 1000003 + static_cast<std::int64_t>(finger);
}

bool isDown(const std::set<std::string>& keys, const char* a, const char* b) {
    return keys.count(a) || keys.count(b);
}

}  // namespace

std::string InputMapper::keyName(int scancode) {
    const auto sc = static_cast<SDL_Scancode>(scancode);
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return std::string(1, char('A' + (sc - SDL_SCANCODE_A)));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return std::string(1, char('1' + (sc - SDL_SCANCODE_1)));
    switch (sc) {
    case SDL_SCANCODE_0: return "0";
    case SDL_SCANCODE_SPACE: return "Space";
    case SDL_SCANCODE_LSHIFT: return "LeftShift";
    case SDL_SCANCODE_RSHIFT: return "RightShift";
    case SDL_SCANCODE_LCTRL: return "LeftControl";
    case SDL_SCANCODE_ESCAPE: return "Escape";
    case SDL_SCANCODE_RETURN: return "Return";
    case SDL_SCANCODE_TAB: return "Tab";
    case SDL_SCANCODE_UP: return "UpArrow";
    case SDL_SCANCODE_DOWN: return "DownArrow";
    case SDL_SCANCODE_LEFT: return "LeftArrow";
    case SDL_SCANCODE_RIGHT: return "RightArrow";
    default: return {};
    }
}

void InputMapper::handle(const SDL_Event& e, const World& world) {
    const bool locked = pointerLocked();
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // With the pointer locked the mouse is for looking, not a finger.
        if (locked && e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        const std::int64_t id = fingerKey(e.tfinger.touchId, e.tfinger.fingerId);
        // SDL's fractions run down from the top and the game's y runs up, so toScreen flips them:
        // on 1280x720, (0.5, 0.25) becomes (640, 540). The movement's y is negated below for the
        // same reason.
        const glm::vec2 p = toScreen(e.tfinger.x, e.tfinger.y);
        if (e.type == SDL_FINGERDOWN)
            fingerDown(id, p, world);
        else if (e.type == SDL_FINGERUP)
            fingerUp(id, p);
        else
            fingerMove(id, p, {e.tfinger.dx * screen_.x, -e.tfinger.dy * screen_.y});
        return;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !locked) return;
        // Relative motion, as a locked pointer has no useful position: 20 pixels to the right give
        // 2.0.
        TouchControls::instance().setAxis("Mouse X", float(e.motion.xrel) * kMouseLookPerPixel);
        TouchControls::instance().setAxis("Mouse Y", -float(e.motion.yrel) * kMouseLookPerPixel);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        // A press needs the lock, but a release also counts while the button is held, so losing
        // the lock in mid-press can't leave Fire1 stuck.
        if (e.button.button == SDL_BUTTON_LEFT && (locked || mouseFire_))
            mouseButton(e.type == SDL_MOUSEBUTTONDOWN);
        // The right button throws what the hand holds, as the Throw control does.
        if (e.button.button == SDL_BUTTON_RIGHT && (locked || mouseThrow_))
            mouseThrow(e.type == SDL_MOUSEBUTTONDOWN);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(e.key.keysym.scancode, e.type == SDL_KEYDOWN, e.key.repeat != 0);
        return;
    case SDL_TEXTINPUT:
        if (UiSystem* ui = UiSystem::currentOrNull(); ui && ui->focused())
            for (const char* c = e.text.text; *c; ++c) ui->typeCharacter(*c);
        return;
    default: return;
    }
}

// Reports the pointer down before choosing a role, and stores even a finger that nothing took
// (Role::None), so that fingerUp can report the matching pointerUp.
void InputMapper::fingerDown(std::int64_t id, glm::vec2 p, const World& world) {
    StandardInput::instance().pointerDown();
    Finger f;
    f.start = p;
    UiSystem* ui = UiSystem::currentOrNull();
    if (AdOverlayView::showing())
        f.role = Role::Advert;
    else if (ui && ui->hitTest(p)) {
        f.role = Role::Ui;
        ui->fingerDown(id, p);  // holds the button under it until it lifts or drags
    }
    else if (overlay_.shown(world) && overlay_.fingerDown(id, p))
        f.role = Role::Controls;
    fingers_[id] = f;
}

void InputMapper::fingerMove(std::int64_t id, glm::vec2 p, glm::vec2 delta) {
    const auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    Finger& f = it->second;
    // Keeps the greatest distance from the start, not the current one: a finger that strays 20
    // pixels and comes back is still a drag, and its lift presses nothing.
    f.travelled = std::max(f.travelled, glm::length(p - f.start));
    if (f.role == Role::Controls) {
        overlay_.fingerMove(id, p, delta);
    } else if (f.role == Role::Ui && f.travelled > kTapSlop) {
        if (UiSystem* ui = UiSystem::currentOrNull()) {
            ui->fingerCancel(id);
            ui->drag(f.start, delta);
        }
    }
}

void InputMapper::fingerUp(std::int64_t id, glm::vec2 p) {
    const auto it = fingers_.find(id);
    // An id that is not in the map was already let go, for example by releaseAll(), so its late
    // lift must not report a second pointerUp.
    if (it == fingers_.end()) return;
    const Finger f = it->second;
    fingers_.erase(it);
    StandardInput::instance().pointerUp();
    if (f.role == Role::Controls) {
        overlay_.fingerUp(id);
    } else if (f.role == Role::Advert) {
        ads_.tap(p);
    } else if (f.role == Role::Ui) {
        if (UiSystem* ui = UiSystem::currentOrNull())
            f.travelled <= kTapSlop ? ui->fingerUp(id) : ui->fingerCancel(id);
    }
}

void InputMapper::mouseButton(bool down) {
    // Acts on changes only, which keeps pointerDown and pointerUp paired.
    if (down == mouseFire_) return;
    mouseFire_ = down;
    TouchControls& tc = TouchControls::instance();
    if (down) {
        tc.pressButton("Fire1");
        StandardInput::instance().pointerDown();
    } else {
        tc.releaseButton("Fire1");
        StandardInput::instance().pointerUp();
    }
}

void InputMapper::mouseThrow(bool down) {
    if (down == mouseThrow_) return;
    mouseThrow_ = down;
    press(kThrowKey, down);
}

// A key the keyboard and a mouse button (or two keys) share is held while any of them is.
void InputMapper::press(const std::string& name, bool down) {
    // With the T key and the right button both down the count is 2; letting one go leaves 1 and
    // the key stays pressed, and releaseKey comes at 0. The floor at zero keeps a stray release
    // from cancelling the next press.
    int& holders = holders_[name];
    const int before = holders;
    holders = std::max(0, holders + (down ? 1 : -1));
    TouchControls& tc = TouchControls::instance();
    if (before == 0 && holders > 0) tc.pressKey(name);
    if (before > 0 && holders == 0) tc.releaseKey(name);
}

void InputMapper::key(int scancode, bool down, bool repeat) {
    UiSystem* ui = UiSystem::currentOrNull();
    if (ui && ui->focused()) {
        // Typing: Backspace and Enter edit the field, nothing reaches the game.
        if (down && scancode == SDL_SCANCODE_BACKSPACE) ui->typeCharacter('\b');
        if (down && scancode == SDL_SCANCODE_RETURN) ui->typeCharacter('\n');
        return;
    }
    const std::string name = keyName(scancode);
    if (name.empty() || repeat) return;
    // Drops a press of a key already down and a release of one whose press was never recorded
    // (made while typing, or cleared by releaseAll), so each holder counted in press() is taken
    // off once.
    if (down ? !keysDown_.insert(name).second : !keysDown_.erase(name)) return;
    if (down && name == "Escape") releasePointerLock();
    press(name, down);
    // E uses too, where a desktop player's hand rests beside WASD.
    if (name == kSecondUseKey) press(kUseKey, down);
}

void InputMapper::writeAxes(const World& world) {
    const bool shown = overlay_.shown(world);
    // Runs once, on the frame the controls disappear, so fingers still resting on them don't keep
    // steering or pressing.
    if (overlayShown_ && !shown) overlay_.releaseAll();
    overlayShown_ = shown;
    const auto keyAxis = [&](const char* plusA, const char* plusB, const char* minusA,
                             const char* minusB) {
        // Two keys for one direction count once, and opposite directions cancel: D with RightArrow
        // gives 1, D with A gives 0.
        return float(isDown(keysDown_, plusA, plusB)) - float(isDown(keysDown_, minusA, minusB));
    };
    const glm::vec2 stick = overlay_.stick();
    TouchControls& tc = TouchControls::instance();
    // The clamp keeps stick and keys together within full deflection: 0.6 from the stick plus D
    // makes 1.6, written as 1.
    tc.setAxis("Horizontal",
               std::clamp(stick.x + keyAxis("D", "RightArrow", "A", "LeftArrow"), -1.0f, 1.0f));
    tc.setAxis("Vertical",
               std::clamp(stick.y + keyAxis("W", "UpArrow", "S", "DownArrow"), -1.0f, 1.0f));
}

// Once the pointer is locked, handle() ignores the mouse's finger events, its lift included, so
// the finger has to be ended here or it would stay in the map.
void InputMapper::releaseMouseFinger() {
    const std::int64_t id = fingerKey(SDL_MOUSE_TOUCHID, 0);
    if (!fingers_.count(id)) return;
    if (fingers_[id].role == Role::Controls) overlay_.fingerUp(id);
    fingers_.erase(id);
    StandardInput::instance().pointerUp();
}

void InputMapper::releaseAll() {
    overlay_.releaseAll();
    // The UI is told before the map is cleared, because the ids it must cancel are stored there.
    if (UiSystem* ui = UiSystem::currentOrNull())
        for (const auto& [id, f] : fingers_)
            if (f.role == Role::Ui) ui->fingerCancel(id);
    fingers_.clear();
    keysDown_.clear();
    holders_.clear();
    mouseFire_ = false;
    mouseThrow_ = false;
    TouchControls::instance().reset();
    StandardInput::instance().releaseAll();
}

}  // namespace nd
