#pragma once
// A glowing area the player walks into. It tells the level (GlowingAreaEntered, and
// GlowingAreaLeft when anything leaves): a level may hand over the medicine it holds or show a
// clue with the text box for as long as the player stands in it; in a level without an answer it
// simply goes out.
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
