/*
 * Shows one full-screen advert at a time, when the provider has one to give, and keeps the box
 * banner request apart from it. A reward passes through three steps: the countdown reaches zero,
 * close() marks the reward due, and the next lateUpdate() calls onEarned_.
 */
#include "platform/services/AdService.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/CommandLine.h"

namespace nd {

namespace {
AdService* gCurrent = nullptr;
}

AdService::AdService(const Time& clock) : clock_(clock), previous_(gCurrent) { gCurrent = this; }

AdService::~AdService() {
    // If a newer service has taken over, it stays current.
    if (gCurrent == this) gCurrent = previous_;
}

AdService* AdService::currentOrNull() { return gCurrent; }

void AdService::ShowInterstitial() {
    if (showing()) return;
    if (!provider_.take(AdFormat::Interstitial)) return;
    overlay_.emplace(AdFormat::Interstitial, kInterstitialSeconds);
    ++interstitialsShown_;
}

void AdService::ShowRewarded(int rewardId) {
    if (showing()) return;
    // Runs before the provider is asked, so a request is reported even when no advert follows.
    if (onRequested_) onRequested_(rewardId);
    if (!provider_.take(AdFormat::Rewarded)) return;
    overlay_.emplace(AdFormat::Rewarded, kRewardedSeconds);
    ++rewardedShown_;
}

void AdService::ShowBoxBanner(int positionCode) {
    // Checked before the cast to the enum; a refused code leaves the earlier request in place.
    if (positionCode < 0 || positionCode > 8) {
        Log::get().error("box banner position " + std::to_string(positionCode) +
                         " is not one of 0 to 8");
        return;
    }
    boxRequested_ = static_cast<BoxBannerPosition>(positionCode);
}

// The request is kept while the provider does not fill, so the banner returns once it does.
std::optional<BoxBannerPosition> AdService::boxBannerShown() const {
    if (!provider_.fills()) return std::nullopt;
    return boxRequested_;
}

void AdService::watchToEnd() {
    if (overlay_) overlay_->watchToEnd();
}

void AdService::close() {
    if (!overlay_) return;
    // Closing before the countdown ends forfeits the reward.
    if (overlay_->rewarded() && overlay_->watched()) rewardDue_ = true;
    overlay_.reset();
}

void AdService::lateUpdate(float) {
    // The clock's unscaled step is used, not the argument, so time scaling does not stretch the
    // countdown.
    const float seconds = clock_.unscaledDeltaTime;
    if (rewardDue_) deliverReward();
    provider_.tick(seconds);
    if (overlay_) overlay_->tick(seconds);
}

void AdService::deliverReward() {
    // Cleared first, so a reward that falls due during the callback is not wiped out afterwards.
    rewardDue_ = false;
    if (onEarned_) World::guarded(nullptr, nullptr, "OnRewardedFinished", onEarned_);
}

bool applyAdsOption(const CommandLine& commandLine, AdService& ads) {
    const std::optional<std::string> value = commandLine.value("--ads");
    // Without the option the current fill setting stays as it is.
    if (!value) return true;
    if (*value == "ready" || *value == "none") {
        ads.setFill(*value == "ready" ? AdFill::Ready : AdFill::None);
        return true;
    }
    Log::get().error("--ads takes ready or none, not '" + *value + "'");
    return false;
}

}  // namespace nd
