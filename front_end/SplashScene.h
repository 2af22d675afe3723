#pragma once
// The first screen of a run. Its scene also carries the two objects every later screen relies
// on (Preferences and MainGameManager, kept for the whole run). It shows the title for 11 s of
// game time, records the first run under "OneTimeOpen" and opens the main menu.
#include "platform/core/Component.h"

namespace nd {

class SplashScene : public Component {
public:
    static constexpr float kTitleTime = 10;        // until the first run is recorded
    static constexpr float kLastWait = 1;          // then until the main menu loads
    static constexpr float kShowNecessaryDelay = 3;

    void start() override;

    Sequence lateStart();
    // Timed call "ShowNecessary": the advert hook object's first-screen hook.
    void ShowNecessary();
};

}  // namespace nd
