#pragma once
// Our own advert provider: no network and no third-party code. Each full-screen format loads for
// a while and is then ready to show; without fill a load ends empty and the format waits for the
// next request. Banners need no loading: with fill they show as soon as they are asked for.
#include <array>

namespace nd {

enum class AdFormat { Interstitial, Rewarded };
enum class AdFill { Ready, None };

class LocalAdProvider {
public:
    static constexpr float kDefaultLoadSeconds = 2.0f;

    // Both formats start loading at once, as an advertising library does when it starts.
    LocalAdProvider();

    // Without fill, adverts already loaded are dropped and no load succeeds.
    void setFill(AdFill fill);
    AdFill fill() const { return fill_; }
    bool fills() const { return fill_ == AdFill::Ready; }
    void setLoadSeconds(float seconds);
    float loadSeconds() const { return loadSeconds_; }

    bool ready(AdFormat format) const { return slot(format).ready; }
    bool loading(AdFormat format) const { return slot(format).loading; }
    // Starts a load unless the format is ready or already loading.
    void request(AdFormat format);
    // Hands out the ready advert and starts loading the next; false when none was ready.
    bool take(AdFormat format);
    // Ends every load now, as if its time had passed.
    void finishLoading();
    void tick(float seconds);

private:
    struct Slot {
        bool ready = false;
        bool loading = false;
        float secondsLeft = 0;
    };
    Slot& slot(AdFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& slot(AdFormat format) const { return slots_[static_cast<int>(format)]; }
    void finish(Slot& s);

    std::array<Slot, 2> slots_{};
    AdFill fill_ = AdFill::Ready;
    float loadSeconds_ = kDefaultLoadSeconds;
};

}  // namespace nd
