#pragma once
// Lets scene content show and hide objects. A panel's open and close buttons bind Show and Hide
// of the ActiveSwitch on the panel (it acts on its own object, so it is reached even while that
// object is hidden). `hideWhileShown` are objects kept out of the way while this object shows
// (a cutscene hides the HUD): hidden when it shows, and those of them it hid shown again when it
// hides.
#include <vector>

#include "platform/core/Component.h"

namespace nd {

class ActiveSwitch : public Component {
public:
    std::vector<Ref<GameObject>> hideWhileShown;

    void Show();
    void Hide();
    void Toggle();

    void onEnable() override;
    void onDisable() override;

private:
    std::vector<Ref<GameObject>> hidden_;
};

}  // namespace nd
