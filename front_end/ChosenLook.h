#pragma once
// A figure that wears the neighbour the player chose: of its children named "Character1" ..
// "Character5" (the neighbour's looks) it shows the chosen one and hides the others whenever it
// comes on, so a cutscene's neighbour is the one that chases. Before any choice the children
// stay as the scene placed them.
#include "platform/core/Component.h"

namespace nd {

class ChosenLook : public Component {
public:
    void onEnable() override;
};

}  // namespace nd
