#pragma once
// Shows the banners configured for its panel while the panel is shown: 0.01 s of game time after
// the panel appears (so a panel shown while time stands still asks only once time runs), and
// removes them at once when the panel is hidden.
#include <cstdint>

#include "platform/core/Component.h"

namespace nd {

class BannerHandler : public Component {
public:
    static constexpr float kShowDelay = 0.01f;

    bool bannerBottomCentre = false;
    bool BannerBox = false;
    std::int32_t bannerBoxPos = 0;

    void onEnable() override;
    void onDisable() override;
    void ShowBanners();
};

}  // namespace nd
