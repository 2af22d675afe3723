/*
 * Draws what AdService reports as showing and tests taps against the same close rectangle it
 * draws. Sizes are given for a screen 720 high and multiplied by scale, and positions count up
 * from the bottom left, so layout has to supply the current screen size before drawing or tapping.
 * With no service, nothing is drawn and taps pass through.
 */
#include "render/AdOverlayView.h"

#include <cmath>
#include <string>

#include "platform/services/AdService.h"
#include "render/UiPainter.h"

namespace nd {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

bool AdOverlayView::showing() {
    const AdService* ads = AdService::currentOrNull();
    return ads && ads->showing();
}

// Taps outside the close control are taken too, so they do not reach what lies under the advert.
// Banners alone take none.
bool AdOverlayView::tap(glm::vec2 point) {
    AdService* ads = AdService::currentOrNull();
    if (!ads || !ads->showing()) return false;
    const UiRect close = closeControl();
    if (close.contains(point)) ads->close();
    return true;
}

UiRect AdOverlayView::closeControl() const {
    // On a 1280 by 720 screen this is a square of 72 at (1184, 624), 24 in from the top right
    // corner. At 1080 high the scale is 1.5 and the side 108.
    const float s = scale(), side = 72 * s;
    return {screen_.x - side - 24 * s, screen_.y - side - 24 * s, side, side};
}

UiRect AdOverlayView::bottomBanner() const {
    const float s = scale(), w = 468 * s, h = 60 * s;
    return {(screen_.x - w) * 0.5f, 0, w, h};
}

UiRect AdOverlayView::boxBanner(BoxBannerPosition position) const {
    const float s = scale(), w = 300 * s, h = 250 * s, m = 10 * s;
    // At 1280 by 720: left 10, right 970, centreX 490, bottom 10, top 460, centreY 235.
    const float left = m, right = screen_.x - w - m, centreX = (screen_.x - w) * 0.5f;
    const float bottom = m, top = screen_.y - h - m, centreY = (screen_.y - h) * 0.5f;
    switch (position) {
    case BoxBannerPosition::BottomLeft: return {left, bottom, w, h};
    case BoxBannerPosition::BottomRight: return {right, bottom, w, h};
    case BoxBannerPosition::TopLeft: return {left, top, w, h};
    case BoxBannerPosition::TopRight: return {right, top, w, h};
    case BoxBannerPosition::Centre: return {centreX, centreY, w, h};
    case BoxBannerPosition::Top: return {centreX, top, w, h};
    case BoxBannerPosition::Bottom: return {centreX, bottom, w, h};
    case BoxBannerPosition::CentreLeft: return {left, centreY, w, h};
    case BoxBannerPosition::CentreRight: return {right, centreY, w, h};
    }
    // Reached only by a value outside the enum, which gets the centre.
    return {centreX, centreY, w, h};
}

void AdOverlayView::draw(UiPainter& painter, const World&) {
    const AdService* ads = AdService::currentOrNull();
    if (!ads) return;
    // Banners go first, so the advert's full-screen backdrop covers them.
    drawBanners(painter, *ads);
    if (ads->showing()) drawAdvert(painter, *ads);
}

void AdOverlayView::drawBanners(UiPainter& painter, const AdService& ads) const {
    const float s = scale();
    const auto banner = [&](const UiRect& r, const char* caption) {
        painter.rect(r, {0.97f, 0.97f, 0.95f, 1});
        painter.rect({r.x, r.y, 6 * s, r.height}, {0.95f, 0.6f, 0.1f, 1});
        painter.text(r, caption, 22 * s, TextAlignment::MiddleCenter, {0.2f, 0.2f, 0.25f, 1});
    };
    if (ads.bottomBannerShown()) banner(bottomBanner(), "Ad - Next Door: play the next level!");
    if (const auto box = ads.boxBannerShown()) banner(boxBanner(*box), "Ad - a game you may like");
}

void AdOverlayView::drawAdvert(UiPainter& painter, const AdService& ads) const {
    // draw calls this only while showing() is true, which the dereference relies on.
    const AdOverlay& ad = *ads.overlay();
    const float s = scale();
    const UiRect screen{0, 0, screen_.x, screen_.y};
    painter.rect(screen, {0.08f, 0.1f, 0.18f, 1});
    painter.disc({screen_.x * 0.5f, screen_.y * 0.58f}, 120 * s, {0.95f, 0.6f, 0.1f, 1});
    painter.text({0, screen_.y * 0.58f - 60 * s, screen_.x, 120 * s}, "AD", 80 * s,
                 TextAlignment::MiddleCenter, {0.08f, 0.1f, 0.18f, 1});
    const std::string title = ad.rewarded() ? "Watch to the end for your reward" : "Advert";
    painter.text({0, screen_.y * 0.25f, screen_.x, 60 * s}, title, 36 * s,
                 TextAlignment::MiddleCenter, kWhite);
    // Rounded up so that a part second still counts: 4.2 shows 5 and 0.3 shows 1. The max keeps a
    // time below zero from showing as negative.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, ad.secondsLeft())));
    const std::string countdown = ad.watched() ? (ad.rewarded() ? "Reward earned" : "Done")
                                               : std::to_string(left) + " s";
    painter.text({0, screen_.y * 0.15f, screen_.x, 50 * s}, countdown, 30 * s,
                 TextAlignment::MiddleCenter, {0.8f, 0.85f, 0.95f, 1});
    const UiRect close = closeControl();
    painter.disc(close.center(), close.width * 0.5f, {1, 1, 1, 0.2f});
    painter.text(close, "X", 40 * s, TextAlignment::MiddleCenter, kWhite);
}

}  // namespace nd
