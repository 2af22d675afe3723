#pragma once
// The settings panel: the "Sound" and "Music" toggles, each a pair of buttons of which one is
// shown, both acting on the one background music source and both remembered in stored
// settings (1 = off, 2 = on, 0 = never set: the panel stays as the scene placed it). The stored
// toggles apply when the panel's component first starts; "Music" is applied last, so it
// decides whether the music plays whenever it was ever set. A press is written to disk at once,
// so a toggle survives the game being stopped without a clean exit.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class AudioSource;
struct StoredKey;

class Settings : public Component {
public:
    static constexpr int kOff = 1;
    static constexpr int kOn = 2;

    Ref<GameObject> soundOnButton;
    Ref<GameObject> soundOffButton;
    Ref<GameObject> musicOnButton;
    Ref<GameObject> musicOffButton;
    Ref<AudioSource> bgMusic;

    void start() override;

    void SoundOnButton();
    void SoundOffButton();
    void MusicOnButton();
    void MusicOffButton();
    void BackButton();

private:
    static void showPair(GameObject& on, GameObject& off, bool isOn);
    void press(const StoredKey& key, GameObject& on, GameObject& off, bool turnOn);
    void music(bool playing);
};

}  // namespace nd
