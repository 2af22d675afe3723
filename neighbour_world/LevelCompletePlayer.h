#pragma once
// The player's finishing area: it wins the level, or in the levels that end with a cutscene of
// their own it starts that cutscene (level 25 counts a goodbye on every entry).
#include "platform/core/Component.h"

namespace nd {

class LevelCompletePlayer : public Component {
public:
    void onTriggerEnter(const Contact& contact) override;
};

}  // namespace nd
