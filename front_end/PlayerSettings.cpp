#include "front_end/PlayerSettings.h"

#include "front_end/CaptionStrip.h"
#include "game_flow/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(PlayerSettings) {
    r.field("captionsOnButton", &PlayerSettings::captionsOnButton)
        .required()
        .field("captionsOffButton", &PlayerSettings::captionsOffButton)
        .required()
        .op("CaptionsOnButton", &PlayerSettings::CaptionsOnButton)
        .op("CaptionsOffButton", &PlayerSettings::CaptionsOffButton);
}

void PlayerSettings::start() { showStored(); }

void PlayerSettings::showStored() {
    const bool captions = CaptionStrip::wanted();
    captionsOnButton->setActive(captions);
    captionsOffButton->setActive(!captions);
}

void PlayerSettings::store(const StoredKey& key, int value) {
    key.write(value);
    StoredKeys::commit();
}

void PlayerSettings::CaptionsOnButton() {
    store(StoredKeys::captions, 0);
    showStored();
}

void PlayerSettings::CaptionsOffButton() {
    store(StoredKeys::captions, 1);
    showStored();
}

}  // namespace nd
