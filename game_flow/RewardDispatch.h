#pragma once
// The rewarded-advert contract of the game: the reward ids, who receives each, and the dispatch
// OnRewardedFinished that turns an earned reward into its effect.
//
//   1       level skip               GameManager::instance (the level is won)
//   2..12   hints of levels 1 to 9   HintsManager (KeyHint, WaterGunHint, ...)
//   13      2000 coins               MainMenuUI.CoinReward
//
// A reward belongs to the screen that asked for it. One that arrives after that screen was left
// (a scene load in between) or whose receiver is gone has no effect at all: nothing is called,
// time is not restored; only the pending id is reset.
#include <cstdint>
#include <optional>

namespace nd {

class RewardDispatch {
public:
    static constexpr int kLevelSkip = 1;
    static constexpr int kCoinReward = 13;

    struct Receiver {
        const char* className;
        const char* operation;
    };
    // The receiver of ids 2 to 13, found by class on the screen; nothing for other ids.
    static std::optional<Receiver> receiverOf(int rewardId);

    // The advertising service's request handler: stores the id under "Reward" and notes the
    // screen that asked.
    static void rewardRequested(int rewardId);
    // The advertising service's reward handler, on the main loop.
    static void OnRewardedFinished();
    // Forgets which screen asked (a new engine starts with nothing asked).
    static void forgetRequest() { askingScreen_.reset(); }

private:
    static bool sameScreenAsked();
    static bool dispatch(int rewardId);

    static inline std::optional<std::uint64_t> askingScreen_;
};

}  // namespace nd
