#pragma once
// A button: raises onClick when pressed while shown and interactable. Its look is the
// UiImage / UiText on it or below it; a touch on any of them reaches the button.
//
// A finger on it holds it: isHeld() is true from the finger landing until it lifts, onDown is
// raised when the first finger lands and onUp when the last one lets go (or the button is
// hidden or made not interactable while held). A finger that lifts from a held button presses
// it (onClick), so a tap is a landing and a lift at once. A TouchButton on the same object
// holds a key of the touch controls for as long as the button is held.
#include "platform/core/Component.h"
#include "platform/core/EventList.h"

namespace nd {

class UiButton : public Component {
public:
    bool interactable = true;
    EventList onClick;
    EventList onDown;
    EventList onUp;

    bool canPress() const;
    // Raises onClick, or does nothing when the button is hidden or not interactable.
    void press();

    bool isHeld() const { return fingers_ > 0; }
    // A finger lands on it (nothing when it cannot be pressed); false when it was not taken.
    bool hold();
    // A finger lets go; with `click`, a button still pressable is pressed.
    void letGo(bool click);

    void update() override;
    void onDisable() override;

private:
    void released();
    int fingers_ = 0;
};

}  // namespace nd
