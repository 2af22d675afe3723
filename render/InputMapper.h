#pragma once
// Turns the window's events into the game's input. Touch and mouse share one path: SDL turns
// mouse clicks into finger events (SDL_HINT_MOUSE_TOUCH_EVENTS) and the mouse events a real
// touch produces (which == SDL_TOUCH_MOUSEID) are ignored. A finger lands, in this order, on
// the advert, the game's UI (a tap presses its button or focuses its field; a drag scrolls), or
// the touch controls. With the pointer locked the mouse looks around, its left button is Fire1
// (fire, swing) and its right button the throw key "T". Keys map to their names (WASD and the
// arrows also drive Horizontal / Vertical; E is a second use key beside F).
// Everything goes into TouchControls and StandardInput; the game reads only those.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;

namespace nd {

class AdOverlayView;
class TouchOverlay;
class World;

class InputMapper {
public:
    InputMapper(TouchOverlay& overlay, AdOverlayView& ads) : overlay_(overlay), ads_(ads) {}

    // The drawable's size in pixels (finger positions arrive as fractions of it).
    void setScreen(glm::vec2 pixels) { screen_ = pixels; }
    void handle(const SDL_Event& event, const World& world);
    // Once per frame, before the engine's frame: the stick and the movement keys, summed.
    void writeAxes(const World& world);
    // Focus lost: every finger, key and button is let go.
    void releaseAll();
    // The mouse's own finger is let go (the mouse was just captured for looking).
    void releaseMouseFinger();

    // Scancode to the key's name ("A", "Space", "LeftShift", ...); empty for keys we ignore.
    static std::string keyName(int scancode);
    static constexpr const char* kUseKey = "F";
    static constexpr const char* kSecondUseKey = "E";
    static constexpr const char* kThrowKey = "T";
    // Mouse look units per pixel of mouse movement.
    static constexpr float kMouseLookPerPixel = 0.1f;

private:
    enum class Role { None, Advert, Ui, Controls };
    struct Finger {
        Role role = Role::None;
        glm::vec2 start{0, 0};
        float travelled = 0;
    };
    void fingerDown(std::int64_t id, glm::vec2 p, const World& world);
    void fingerMove(std::int64_t id, glm::vec2 p, glm::vec2 delta);
    void fingerUp(std::int64_t id, glm::vec2 p);
    void key(int scancode, bool down, bool repeat);
    void mouseButton(bool down);
    void mouseThrow(bool down);
    void press(const std::string& name, bool down);
    glm::vec2 toScreen(float x, float y) const { return {x * screen_.x, (1 - y) * screen_.y}; }

    TouchOverlay& overlay_;
    AdOverlayView& ads_;
    glm::vec2 screen_{1280, 720};
    std::map<std::int64_t, Finger> fingers_;
    std::set<std::string> keysDown_;
    std::map<std::string, int> holders_;  // how many keys or buttons hold each name
    bool mouseFire_ = false;
    bool mouseThrow_ = false;
    bool overlayShown_ = false;
};

}  // namespace nd
