#include "game_flow/RewardDispatch.h"

#include <array>
#include <string>

#include "game_flow/ComponentByName.h"
#include "game_flow/GameManager.h"
#include "game_flow/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace nd {

namespace {

// Ids 2 to 13, in order. The receivers live above game flow, so they are reached by name.
constexpr std::array<RewardDispatch::Receiver, 12> kReceivers{{
    {"HintsManager", "KeyHint"},
    {"HintsManager", "WaterGunHint"},
    {"HintsManager", "NapkinHint"},
    {"HintsManager", "BottleHint"},
    {"HintsManager", "Level4SavePointHint"},
    {"HintsManager", "TorchHint"},
    {"HintsManager", "CellsHint"},
    {"HintsManager", "OilPumpHint"},
    {"HintsManager", "AppleLvl6Hint"},
    {"HintsManager", "AppleLvl8Hint"},
    {"HintsManager", "PlateLvl9Hint"},
    {"MainMenuUI", "CoinReward"},
}};

void restoreTime() {
    float& scale = Engine::current().time().timeScale;
    if (scale == 0) scale = 1;
}

void dropped(int rewardId, const char* why) {
    Log::get().warning("reward " + std::to_string(rewardId) + " dropped: " + why);
}

}  // namespace

std::optional<RewardDispatch::Receiver> RewardDispatch::receiverOf(int rewardId) {
    if (rewardId < 2 || rewardId > kCoinReward) return std::nullopt;
    return kReceivers[static_cast<std::size_t>(rewardId - 2)];
}

void RewardDispatch::rewardRequested(int rewardId) {
    StoredKeys::Reward.write(rewardId);
    askingScreen_ = Engine::current().scenes().loadCount();
}

bool RewardDispatch::sameScreenAsked() {
    const bool same = askingScreen_ && *askingScreen_ == Engine::current().scenes().loadCount();
    askingScreen_.reset();
    return same;
}

// The id is reset before the effect runs, so an effect that fails cannot leave it pending and
// an effect that asks for a new reward keeps its new id. The store is committed afterwards: the
// player watched a whole video for what the effect wrote (2000 coins go straight into "score").
void RewardDispatch::OnRewardedFinished() {
    const int rewardId = StoredKeys::Reward.read();
    StoredKeys::Reward.write(0);
    if (!sameScreenAsked())
        dropped(rewardId, "the screen that asked for it was left");
    else if (!dispatch(rewardId))
        dropped(rewardId, "nothing on this screen receives it");
    StoredKeys::commit();
}

bool RewardDispatch::dispatch(int rewardId) {
    if (rewardId == kLevelSkip) {
        GameManager* manager = GameManager::instance.tryGet();
        if (!manager) return false;
        restoreTime();
        manager->skipRewardEarned();
        return true;
    }
    const std::optional<Receiver> receiver = receiverOf(rewardId);
    if (!receiver) return rewardId == 0;
    Component* target = ComponentByName::live(receiver->className).component();
    if (!target) return false;
    restoreTime();
    World::guarded(&target->gameObject(), target, "OnRewardedFinished",
                   [&] { callOperation(*target, receiver->operation); });
    return true;
}

}  // namespace nd
