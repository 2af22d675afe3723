#pragma once
// The local advertising provider on screen: the full-screen advert with its countdown and
// close control, and the bottom and box banners where their position codes put them. While the
// advert shows it takes every touch.
#include <glm/vec2.hpp>

#include "platform/ui/UiRect.h"
#include "render/ScreenOverlay.h"

namespace nd {

class AdService;
enum class BoxBannerPosition;

class AdOverlayView : public ScreenOverlay {
public:
    void layout(glm::vec2 screen) { screen_ = screen; }

    // Whether a full-screen advert takes the touches now.
    static bool showing();
    // A tap while the advert shows: the close control closes it. True when the advert took it.
    bool tap(glm::vec2 point);

    UiRect closeControl() const;
    UiRect bottomBanner() const;
    UiRect boxBanner(BoxBannerPosition position) const;

    void draw(UiPainter& painter, const World& world) override;

private:
    void drawAdvert(UiPainter& painter, const AdService& ads) const;
    void drawBanners(UiPainter& painter, const AdService& ads) const;
    float scale() const { return screen_.y / 720.0f; }

    glm::vec2 screen_{1280, 720};
};

}  // namespace nd
