#pragma once
// A glowing area the player walks into. In level 7 it hands over the medicine and starts the
// medicine script's second cutscene; in level 11 it shows the password clue and a text box for as
// long as the player stands in it; anywhere else it simply goes out.
#include "platform/core/Component.h"

namespace nd {

class CheckPlayerInMagicEura : public Component {
public:
    Ref<GameObject> CameraLockTextBox;
    Ref<GameObject> MedicineForLevel14;

    void onTriggerEnter(const Contact& contact) override;
    void onTriggerExit(const Contact& contact) override;
};

}  // namespace nd
