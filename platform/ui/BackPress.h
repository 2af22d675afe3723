#pragma once
// The platform's back action on a screen: while its object shows, back presses `button` (the
// UiButton on its own object when unset), as a tap would. A panel's close control carries one,
// and so does what a screen's back opens (the main menu's quit question). Of several shown, the
// one drawn on top is pressed, so the open panel closes before the screen behind it goes back.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class UiButton;
class World;

class BackPress : public Component {
public:
    Ref<UiButton> button;

    // Presses the topmost shown one's button; false when none shows (or its button cannot be
    // pressed now).
    static bool pressTopmost(World& world);

private:
    UiButton* target() const;
};

}  // namespace nd
