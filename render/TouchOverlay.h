#pragma once
// The on-screen touch controls: a floating movement stick on the left half, a look area on the
// right half and round buttons for the game's keys, sized for thumbs. Each finger keeps the
// role it started with (stick, look, one button) until it lifts, so moving and looking work at
// once. Buttons hold their key while a finger is on them. Positions are screen pixels with y
// up; the layout scales with the screen height.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/TouchControls.h"
#include "platform/ui/UiSystem.h"
#include "render/ScreenOverlay.h"

namespace nd {

class TouchOverlay : public ScreenOverlay {
public:
    struct Button {
        std::string label;
        std::string name;     // the TouchControls key or button
        bool isButton = false;  // Fire1 is a button, the rest are keys
        glm::vec2 centre{0, 0};
        float radius = 0;
        int fingers = 0;
    };

    TouchOverlay();

    // Laid out for the screen, inside the safe area (UiSystem::safeArea), for the player's tuning
    // (TouchControls::tuning: left-handed, the stick sits right and the buttons left; the
    // buttons at their size); laid out again whenever either changes.
    void layout(glm::vec2 screen);
    // Whether the controls are shown for this world; by default while an active object tagged
    // "Player" is in it. A scene that lays out its own thumb buttons (TouchButton, shown or
    // hidden) keeps only the stick and the look area of the overlay; the round buttons are then
    // neither drawn nor pressed: they are the fallback of a scene that has none. While a panel takes the whole screen (a shown UI image that takes touches and
    // covers the screen, as the dim behind the pause, win and loss panels does) nothing of the
    // overlay is shown: every touch belongs to the panel; nor while a view takes the screen (a
    // cutscene: ControlsAside::held).
    void setShownWhen(std::function<bool(const World&)> predicate);
    bool shown(const World& world) const;
    bool buttonsShown() const { return buttonsShown_; }
    // Whether a panel took the whole screen when shown() last looked.
    bool screenTaken() const { return screenTaken_; }

    // True when the overlay took the finger.
    bool fingerDown(std::int64_t finger, glm::vec2 point);
    void fingerMove(std::int64_t finger, glm::vec2 point, glm::vec2 delta);
    void fingerUp(std::int64_t finger);
    void releaseAll();

    // -1..1 on both axes; x right, y forward.
    glm::vec2 stick() const { return stick_; }
    const std::vector<Button>& buttons() const { return buttons_; }
    glm::vec2 stickRest() const { return rest_; }
    float stickRadius() const { return radius_; }

    // Look units per pixel of finger movement at a 720-pixel-high screen.
    static constexpr float kLookPerPixel = 0.1f;

    void draw(UiPainter& painter, const World& world) override;

private:
    enum class Role { Stick, Look, Button };
    struct Finger {
        Role role;
        std::size_t button = 0;
    };
    void moveStick(glm::vec2 point);
    bool onStickSide(glm::vec2 point) const;
    // Lays out again when the tuning or the safe area changed since the last layout.
    void follow();
    void press(Button& b);
    void release(Button& b);

    std::vector<Button> buttons_;
    mutable bool buttonsShown_ = true;  // follows the world each time shown() asks
    mutable bool screenTaken_ = false;
    std::map<std::int64_t, Finger> fingers_;
    std::function<bool(const World&)> shownWhen_;
    glm::vec2 screen_{1280, 720};
    glm::vec2 rest_{0, 0}, centre_{0, 0}, stick_{0, 0};
    float radius_ = 0, scale_ = 1;
    bool stickHeld_ = false;
    ControlTuning tuning_;
    ScreenInsets insets_;
};

}  // namespace nd
