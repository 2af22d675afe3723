#pragma once
// The mission panel of the level screen: open with the current level's mission text when the
// level starts, closed and reopened by its two buttons.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace nd {

class UiText;

class MissionUI : public Component {
public:
    Ref<UiText> txtMission;
    Ref<GameObject> panelMission;
    std::vector<std::string> missions;  // element L - 1 is level L's mission

    void start() override;

    void btnCloseBriefing();
    void btnOpenBriefing();
};

}  // namespace nd
