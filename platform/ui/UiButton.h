#pragma once
// A button: raises onClick when pressed while shown and interactable. Its look is the
// UiImage / UiText on it or below it; a touch on any of them reaches the button.
#include "platform/core/Component.h"
#include "platform/core/EventList.h"

namespace nd {

class UiButton : public Component {
public:
    bool interactable = true;
    EventList onClick;

    bool canPress() const;
    // Raises onClick, or does nothing when the button is hidden or not interactable.
    void press();
};

}  // namespace nd
