#pragma once
// The small loading screen: time runs again and the level screen is loaded at once. No screen
// opens it by name; a scene that wants a loading picture before the level places it.
#include "platform/core/Component.h"

namespace nd {

class LoadingScene : public Component {
public:
    void start() override;
};

}  // namespace nd
