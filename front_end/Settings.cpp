/*
 * At start the two stored toggles are read and applied to their button pairs and to the shared
 * music source. Later presses go through press, which changes the buttons, the source and the
 * stored value together. As both toggles drive one source, the one applied or pressed last decides
 * whether it is enabled.
 */
#include "front_end/Settings.h"

#include "game_flow/MainGameManager.h"
#include "game_flow/StoredKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Settings) {
    r.field("soundOnButton", &Settings::soundOnButton)
        .required()
        .field("soundOffButton", &Settings::soundOffButton)
        .required()
        .field("musicOnButton", &Settings::musicOnButton)
        .required()
        .field("musicOffButton", &Settings::musicOffButton)
        .required()
        .field("bgMusic", &Settings::bgMusic)
        .required()
        .op("SoundOnButton", &Settings::SoundOnButton)
        .op("SoundOffButton", &Settings::SoundOffButton)
        .op("MusicOnButton", &Settings::MusicOnButton)
        .op("MusicOffButton", &Settings::MusicOffButton)
        .op("BackButton", &Settings::BackButton);
}

void Settings::showPair(GameObject& on, GameObject& off, bool isOn) {
    on.setActive(isOn);
    off.setActive(!isOn);
}

void Settings::music(bool playing) { bgMusic->setEnabled(playing); }

void Settings::start() {
    const int sound = StoredKeys::Sound.read();
    const int musicKey = StoredKeys::Music.read();
    // Any value other than 1 or 2 leaves the buttons and the source alone.
    if (sound == kOff || sound == kOn) {
        showPair(*soundOnButton, *soundOffButton, sound == kOn);
        music(sound == kOn);
    }
    // With Sound at 1 and Music at 2, the source is disabled above and enabled again here, so this
    // block must stay second.
    if (musicKey == kOff || musicKey == kOn) {
        showPair(*musicOnButton, *musicOffButton, musicKey == kOn);
        music(musicKey == kOn);
    }
}

void Settings::press(const StoredKey& key, GameObject& on, GameObject& off, bool turnOn) {
    showPair(on, off, turnOn);
    music(turnOn);
    // The write comes before the commit, so the commit covers this press.
    key.write(turnOn ? kOn : kOff);
    StoredKeys::commit();
}

// A button names the state it shows, not the one it leads to: pressing the visible "on" button
// passes false, stores 1 and brings up the "off" button.
void Settings::SoundOnButton() { press(StoredKeys::Sound, *soundOnButton, *soundOffButton, false); }
void Settings::SoundOffButton() { press(StoredKeys::Sound, *soundOnButton, *soundOffButton, true); }
void Settings::MusicOnButton() { press(StoredKeys::Music, *musicOnButton, *musicOffButton, false); }
void Settings::MusicOffButton() { press(StoredKeys::Music, *musicOnButton, *musicOffButton, true); }

void Settings::BackButton() {
    gameObject().setActive(false);
    MainGameManager::instance->SettingPanelAds();
}

}  // namespace nd
