/*
 * Connects one engine to the advert service, the reward dispatch, the app events and, if given,
 * the script driver.
 */
#include "game_flow/GameFlow.h"

#include "game_flow/AppLife.h"
#include "game_flow/GameFlowCommands.h"
#include "game_flow/RewardDispatch.h"
#include "platform/core/Engine.h"
#include "platform/services/AdService.h"

namespace nd {

void installGameFlow(Engine& engine, AdService& ads, Driver* driver) {
    // Drops a reward request left from before, so the callbacks wired below start with none
    // pending.
    RewardDispatch::forgetRequest();
    engine.addSystem(&ads);
    ads.setRewardRequested(&RewardDispatch::rewardRequested);
    ads.setRewardEarned(&RewardDispatch::OnRewardedFinished);
    installAppLife();
    if (driver) addGameFlowCommands(*driver);
}

}  // namespace nd
