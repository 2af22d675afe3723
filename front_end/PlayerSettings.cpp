/*
 * Shows the stored player settings in the panel and writes each change back. A button press goes
 * through store, directly for the on/off settings and by way of step for the two numbers, and
 * store ends by redrawing everything from the stored values. The panel keeps no copy of a setting,
 * so the read-outs follow what was really stored.
 */
#include "front_end/PlayerSettings.h"

#include <algorithm>
#include <string>

#include "front_end/CaptionStrip.h"
#include "game_flow/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiText.h"

namespace nd {

// Every reference is required because showStored uses all eight without a null check.
ND_COMPONENT(PlayerSettings) {
    r.field("captionsOnButton", &PlayerSettings::captionsOnButton)
        .required()
        .field("captionsOffButton", &PlayerSettings::captionsOffButton)
        .required()
        .field("invertOnButton", &PlayerSettings::invertOnButton)
        .required()
        .field("invertOffButton", &PlayerSettings::invertOffButton)
        .required()
        .field("leftHandedOnButton", &PlayerSettings::leftHandedOnButton)
        .required()
        .field("leftHandedOffButton", &PlayerSettings::leftHandedOffButton)
        .required()
        .field("sensitivityValue", &PlayerSettings::sensitivityValue)
        .required()
        .field("buttonSizeValue", &PlayerSettings::buttonSizeValue)
        .required()
        .op("CaptionsOnButton", &PlayerSettings::CaptionsOnButton)
        .op("CaptionsOffButton", &PlayerSettings::CaptionsOffButton)
        .op("InvertOnButton", &PlayerSettings::InvertOnButton)
        .op("InvertOffButton", &PlayerSettings::InvertOffButton)
        .op("LeftHandedOnButton", &PlayerSettings::LeftHandedOnButton)
        .op("LeftHandedOffButton", &PlayerSettings::LeftHandedOffButton)
        .op("SensitivityDown", &PlayerSettings::SensitivityDown)
        .op("SensitivityUp", &PlayerSettings::SensitivityUp)
        .op("ButtonSizeDown", &PlayerSettings::ButtonSizeDown)
        .op("ButtonSizeUp", &PlayerSettings::ButtonSizeUp);
}

namespace {

// Stepped holds a reference to its key, so the key must outlive this constant.
const PlayerSettings::Stepped kLook{StoredKeys::lookSensitivity, StoredKeys::kLookLowest,
                                    StoredKeys::kLookHighest, StoredKeys::kLookStep};
const PlayerSettings::Stepped kButtons{StoredKeys::buttonSize, StoredKeys::kButtonsLowest,
                                       StoredKeys::kButtonsHighest, StoredKeys::kButtonsStep};

std::string percent(const PlayerSettings::Stepped& s) {
    return std::to_string(s.key.readWithin(s.lowest, s.highest)) + "%";
}

void showPair(GameObject& on, GameObject& off, bool isOn) {
    on.setActive(isOn);
    off.setActive(!isOn);
}

}  // namespace

void PlayerSettings::start() { showStored(); }

// For inversion and handedness any value other than 0 counts as on. Captions ask
// CaptionStrip::wanted instead of reading the key here, so panel and strip share one rule.
void PlayerSettings::showStored() {
    showPair(*captionsOnButton, *captionsOffButton, CaptionStrip::wanted());
    showPair(*invertOnButton, *invertOffButton, StoredKeys::invertLook.read() != 0);
    showPair(*leftHandedOnButton, *leftHandedOffButton, StoredKeys::leftHanded.read() != 0);
    sensitivityValue->text = percent(kLook);
    buttonSizeValue->text = percent(kButtons);
}

// The write comes before the refresh, since showStored reads the keys again.
void PlayerSettings::store(const StoredKey& key, int value) {
    key.write(value);
    StoredKeys::commit();
    showStored();
}

// A stored value outside the range (an old or edited file) steps from the nearest end.
void PlayerSettings::step(const Stepped& s, int steps) {
    // Both limits are needed. With a range of 50 to 150 and a step of 10, a stored 300 is first
    // read as 150, so one step down gives 140; clamping only the result would turn 290 into 150.
    // The outer clamp stops a step up from 150 at 150.
    store(s.key, std::clamp(s.key.readWithin(s.lowest, s.highest) + steps * s.step, s.lowest,
                            s.highest));
}

// The handlers store a fixed value instead of flipping the current one, so a repeated press
// changes nothing further.
void PlayerSettings::CaptionsOnButton() { store(StoredKeys::captions, 0); }
void PlayerSettings::CaptionsOffButton() { store(StoredKeys::captions, 1); }
void PlayerSettings::InvertOnButton() { store(StoredKeys::invertLook, 0); }
void PlayerSettings::InvertOffButton() { store(StoredKeys::invertLook, 1); }
void PlayerSettings::LeftHandedOnButton() { store(StoredKeys::leftHanded, 0); }
void PlayerSettings::LeftHandedOffButton() { store(StoredKeys::leftHanded, 1); }

void PlayerSettings::SensitivityDown() { step(kLook, -1); }
void PlayerSettings::SensitivityUp() { step(kLook, 1); }
void PlayerSettings::ButtonSizeDown() { step(kButtons, -1); }
void PlayerSettings::ButtonSizeUp() { step(kButtons, 1); }

}  // namespace nd
