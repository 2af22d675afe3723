#pragma once
// What the keys and mouse buttons are, for a player at a computer: while the mouse is captured
// for looking, every shown on-screen control carries a small tag with its key (the clicks go to
// the look, not to the controls), and a line at the top says how to free the mouse (Escape,
// which pauses too). A phone never captures a pointer, so its controls look as they always do.
#include <string>
#include <vector>

#include "platform/ui/UiRect.h"
#include "render/ScreenOverlay.h"

namespace nd {

class KeyHints : public ScreenOverlay {
public:
    struct Hint {
        UiRect control;  // the control's place on the screen (pixels, y up)
        std::string keys;
    };
    // The shown controls of `world` and their keys; empty when nothing needs saying.
    static std::vector<Hint> hints(const World& world);
    // "F or E" for the use key "F", and so on; empty for a name no key presses.
    static std::string keysFor(const std::string& control, bool isButton);

    void layout(float screenHeight) { screenHeight_ = screenHeight; }
    void draw(UiPainter& painter, const World& world) override;

    // Escape is the platform's back: it lets the mouse go and pauses the level.
    static constexpr const char* kFreeTheMouse = "Esc pauses and frees the mouse";

private:
    float screenHeight_ = 720;
};

}  // namespace nd
