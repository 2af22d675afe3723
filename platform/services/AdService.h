#pragma once
// The advertising service the game asks for adverts: interstitials, rewarded videos with a
// reward callback, a bottom-centre banner and a box banner, served by our local provider.
//
// What the game relies on:
//   ShowInterstitial()     shows a full-screen advert if one is ready, otherwise starts loading
//                          one; returns at once.
//   ShowRewarded(id)       hands the id to the reward-request handler first, then shows a video
//                          if one is ready, otherwise shows nothing and starts loading one.
//                          Only a video watched to its end calls the reward handler, once, on
//                          the main loop (the frame after it was closed); a video closed early,
//                          or never shown, calls nothing.
//   Show/HideBottomBanner, ShowBoxBanner(position code) / HideBoxBanner.
// While a full-screen advert is on screen further ones are not shown, and ShowRewarded does
// not hand on its id: the reward of the video on screen belongs to the id that asked for it.
//
// A System: it counts loading and countdown time in unscaled time (the game may have frozen its
// own time while an advert shows). AdService::currentOrNull() is the service of this process.
#include <functional>
#include <optional>

#include "platform/core/System.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/LocalAdProvider.h"

namespace nd {

struct Time;
class CommandLine;

// Box-banner position codes.
enum class BoxBannerPosition {
    BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3, Centre = 4,
    Top = 5, Bottom = 6, CentreLeft = 7, CentreRight = 8
};

class AdService : public System {
public:
    static constexpr float kInterstitialSeconds = 5.0f;
    static constexpr float kRewardedSeconds = 15.0f;

    using RewardRequested = std::function<void(int rewardId)>;
    using RewardEarned = std::function<void()>;

    explicit AdService(const Time& clock);
    ~AdService() override;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    static AdService* currentOrNull();

    void ShowInterstitial();
    void ShowRewarded(int rewardId);
    void ShowBottomBanner() { bottomRequested_ = true; }
    void HideBottomBanner() { bottomRequested_ = false; }
    // A code outside 0..8 logs an error and shows nothing.
    void ShowBoxBanner(int positionCode);
    void HideBoxBanner() { boxRequested_.reset(); }

    void setRewardRequested(RewardRequested handler) { onRequested_ = std::move(handler); }
    void setRewardEarned(RewardEarned handler) { onEarned_ = std::move(handler); }

    LocalAdProvider& provider() { return provider_; }
    void setFill(AdFill fill) { provider_.setFill(fill); }

    // The full-screen advert on screen, if any, and its two answers.
    const std::optional<AdOverlay>& overlay() const { return overlay_; }
    bool showing() const { return overlay_.has_value(); }
    void watchToEnd();
    // The close control: a rewarded video that was watched to its end earns its reward.
    void close();

    bool bottomBannerShown() const { return bottomRequested_ && provider_.fills(); }
    std::optional<BoxBannerPosition> boxBannerShown() const;

    int interstitialsShown() const { return interstitialsShown_; }
    int rewardedShown() const { return rewardedShown_; }

    void lateUpdate(float) override;

private:
    void deliverReward();

    const Time& clock_;
    LocalAdProvider provider_;
    std::optional<AdOverlay> overlay_;
    RewardRequested onRequested_;
    RewardEarned onEarned_;
    bool rewardDue_ = false;
    bool bottomRequested_ = false;
    std::optional<BoxBannerPosition> boxRequested_;
    int interstitialsShown_ = 0;
    int rewardedShown_ = 0;
    AdService* previous_ = nullptr;
};

// Applies --ads ready|none when given. Any other value logs an error, leaves the fill as it
// was and returns false.
bool applyAdsOption(const CommandLine& commandLine, AdService& ads);

}  // namespace nd
