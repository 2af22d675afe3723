/*
 * Shows and hides the banners whose flags are set, by way of a delayed call that onEnable starts
 * and onDisable cancels.
 */
#include "game_flow/BannerHandler.h"

#include "platform/core/Reflection.h"
#include "platform/services/AdService.h"

namespace nd {

ND_COMPONENT(BannerHandler) {
    r.field("bannerBottomCentre", &BannerHandler::bannerBottomCentre)
        .field("BannerBox", &BannerHandler::BannerBox)
        .field("bannerBoxPos", &BannerHandler::bannerBoxPos)
        .op("ShowBanners", &BannerHandler::ShowBanners);
}

void BannerHandler::onEnable() { invoke("ShowBanners", kShowDelay); }

void BannerHandler::onDisable() {
    // A panel hidden before its delay has run out still has the call pending; cancelling it first
    // keeps banners from appearing after the hide below.
    cancelInvoke("ShowBanners");
    AdService* ads = AdService::currentOrNull();
    if (!ads) return;
    if (bannerBottomCentre) ads->HideBottomBanner();
    if (BannerBox) ads->HideBoxBanner();
}

void BannerHandler::ShowBanners() {
    AdService* ads = AdService::currentOrNull();
    if (!ads) return;
    if (bannerBottomCentre) ads->ShowBottomBanner();
    if (BannerBox) ads->ShowBoxBanner(bannerBoxPos);
}

}  // namespace nd
