#pragma once
// Level 18's hiding place: every time the player walks in, cutscene 2 runs. The player comes
// back into play where they hid, inside the volume; that is not a walk in (counted as one, the
// cutscene would start again the moment it ended, for ever), so an entry counts only once the
// player has walked out since the last one.
#include "platform/core/Component.h"

namespace nd {

class Level18_Cutscene2On : public Component {
public:
    void onTriggerEnter(const Contact& contact) override;
    void onTriggerExit(const Contact& contact) override;

private:
    bool playerInside_ = false;
};

}  // namespace nd
