#pragma once
// The player's finishing area: it tells the level (FinishReached); a level that ends with a
// cutscene of its own answers by starting it, any other is won at once.
#include "platform/core/Component.h"

namespace nd {

class LevelCompletePlayer : public Component {
public:
    void onTriggerEnter(const Contact& contact) override;
};

}  // namespace nd
