#pragma once
// What the level screen reads from a level's own root: the mission text, where the player
// starts, what the level's hints outline or reveal, its hint pages and its hint pictures. The
// screen's shared components keep their per-level lists (MissionUI.missions,
// HintsManager.Levels, HintPanelManager.Hints, LevelManager.playerSpawns), but the level screen
// leaves them empty: when a level starts, the entry of that level is filled from the brief on
// its root. So levels are built side by side, each in its own root file.
//
// A root without a brief is an empty level (one still being built): the screen loads, the player
// stays at the screen's own start, the mission panel shows what its text element holds, there is
// no hint button, and one warning line says so.
#include <string>
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class LevelBrief : public Component {
public:
    // The brief of the level being played, set when LevelManager activates its root; empty for
    // an empty level and outside the level screen.
    static inline Ref<LevelBrief> current = instanceRef<LevelBrief>("LevelBrief.current");

    std::string mission;                     // the mission panel's text
    Ref<GameObject> spawn;                   // where the player starts (position and rotation)
    std::vector<Ref<GameObject>> hints;      // object k: the k-th thing the level's hints use
    std::vector<Ref<GameObject>> hintPages;  // the hint panel's pages, page 0 first
    // The hint pictures, each named after the HintsManager picture field it fills
    // ("KeyHintImage", ...).
    std::vector<Ref<GameObject>> hintPictures;

    // A hint page's "Show me" button: the level screen's HintsManager asks for the rewarded
    // video of reward id `i` (HintsManager.HintRewardedAd). The page's button names the level's
    // root, so the root file stands on its own.
    void HintRewardedAd(int i);
};

// Element `level` - 1 of `list`, made to exist: the list grows with default entries.
template <class T>
T& levelEntry(std::vector<T>& list, int level) {
    if (int(list.size()) < level) list.resize(std::size_t(level));
    return list[std::size_t(level - 1)];
}

}  // namespace nd
