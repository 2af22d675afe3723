#pragma once
// A full-screen advert on screen: what it is, its countdown and whether it was watched to its
// end. The renderer draws it with its close control; headless runs answer it through the
// automation driver.
#include "platform/services/LocalAdProvider.h"

namespace nd {

class AdOverlay {
public:
    AdOverlay(AdFormat format, float seconds);

    AdFormat format() const { return format_; }
    bool rewarded() const { return format_ == AdFormat::Rewarded; }
    float secondsLeft() const { return secondsLeft_; }
    // The countdown has run out: a rewarded video has earned its reward.
    bool watched() const { return secondsLeft_ <= 0; }

    void tick(float seconds);
    void watchToEnd() { secondsLeft_ = 0; }

private:
    AdFormat format_;
    float secondsLeft_;
};

}  // namespace nd
