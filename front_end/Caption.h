#pragma once
// One caption: a line that says what a sound tells, shown on the screen's CaptionStrip.
//
// Without `sound` it belongs to a moment: `at` seconds (game time) after its object comes on
// (a cutscene's child comes on with the cutscene) it shows for `seconds`, and an AudioSource on
// its own object plays then, so a cutscene's sound and its caption are one object. With `sound`
// it belongs to that source wherever it is (a fixture of the house, the menu's music): each
// time the source starts playing, the caption shows. Its object going off takes back the
// caption it put up.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class AudioSource;

class Caption : public Component {
public:
    std::string text;
    float at = 0;
    float seconds = 3;
    Ref<AudioSource> sound;

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    Sequence cue();
    void showNow();
    bool wasPlaying_ = false;
};

}  // namespace nd
