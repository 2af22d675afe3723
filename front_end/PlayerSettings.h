#pragma once
// What a player tunes in the settings panel besides sound and music: captions on or off. Each
// toggle is a pair of buttons of which one shows (the shown one says what is on), stored under
// our own keys and written to disk at once.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

struct StoredKey;

class PlayerSettings : public Component {
public:
    Ref<GameObject> captionsOnButton;
    Ref<GameObject> captionsOffButton;

    void start() override;

    // The shown "on" button pressed: captions go off; the "off" one: they come back.
    void CaptionsOnButton();
    void CaptionsOffButton();

private:
    void showStored();
    static void store(const StoredKey& key, int value);
};

}  // namespace nd
