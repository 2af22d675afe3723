#pragma once
// The hint panel of the level screen: the current level's hint pages, the first of them shown.
// The panel hides itself before its first frame; every later time it is shown, every hint
// picture starts hidden again (HintsManager::Reset), while outlines and revealed guides stay.
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

template <class T>
class RecordBuilder;

class HintPanelManager : public Component {
public:
    static inline Ref<HintPanelManager> Instance =
        instanceRef<HintPanelManager>("HintPanelManager.Instance");

    struct LevelsHint {
        std::vector<Ref<GameObject>> LevelHint;  // the hint pages of one level, in order
        static void reflect(RecordBuilder<LevelsHint>& r);
    };

    bool firstTime = false;
    std::vector<LevelsHint> Hints;  // entry L - 1 is level L

    void start() override;
    void onEnable() override;

    // The pick-ups that change what the panel explains (the torch, the oil pump): page 0 of the
    // current level's pages hidden, page 1 shown. Nothing when the level has fewer pages.
    void nextPage();
};

}  // namespace nd
