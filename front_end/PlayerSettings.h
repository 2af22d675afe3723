#pragma once
// What a player tunes in the settings panel besides sound and music, each under a key of our
// own (StoredKeys) and written to disk at once: captions on or off, and on the controls panel
// the look sensitivity, the look turned over, the left-handed layout and the size of the thumb
// buttons. Each on/off setting is a pair of buttons of which one shows (the shown one says what
// is on); the two numbers step by their buttons within their range, their read-outs in percent.
// The level screen applies them (TunedControls); the panel only stores and shows them.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

struct StoredKey;
class UiText;

class PlayerSettings : public Component {
public:
    Ref<GameObject> captionsOnButton;
    Ref<GameObject> captionsOffButton;
    Ref<GameObject> invertOnButton;
    Ref<GameObject> invertOffButton;
    Ref<GameObject> leftHandedOnButton;
    Ref<GameObject> leftHandedOffButton;
    Ref<UiText> sensitivityValue;
    Ref<UiText> buttonSizeValue;

    void start() override;

    // The shown "on" button pressed turns its setting off; the "off" one turns it on.
    void CaptionsOnButton();
    void CaptionsOffButton();
    void InvertOnButton();
    void InvertOffButton();
    void LeftHandedOnButton();
    void LeftHandedOffButton();
    void SensitivityDown();
    void SensitivityUp();
    void ButtonSizeDown();
    void ButtonSizeUp();

    // A number the panel steps: its key, its range and its step.
    struct Stepped {
        const StoredKey& key;
        int lowest, highest, step;
    };

private:
    void showStored();
    void store(const StoredKey& key, int value);
    void step(const Stepped& s, int steps);
};

}  // namespace nd
