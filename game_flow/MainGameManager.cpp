/*
 * Sends each screen's request for a full-screen advert to the advertising service, and remembers
 * whether the level button's request put one on screen. LevelBtnAd sets that flag before the level
 * screen loads, and levelChoiceAdvertShowing uses it up afterwards, which works because the
 * instance outlives the scene change.
 */
#include "game_flow/MainGameManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"
#include "platform/services/AdService.h"

namespace nd {

ND_COMPONENT(MainGameManager) {
    r.op("LevelBtnAd", &MainGameManager::LevelBtnAd)
        .op("PauseBtnAd", &MainGameManager::PauseBtnAd)
        .op("CompleteBtnAd", &MainGameManager::CompleteBtnAd)
        .op("FailBtnAd", &MainGameManager::FailBtnAd)
        .op("ExitBtnAd", &MainGameManager::ExitBtnAd)
        .op("HomeBtnAd", &MainGameManager::HomeBtnAd)
        .op("FirstLoadingStart", &MainGameManager::FirstLoadingStart)
        .op("MainMenuStart", &MainGameManager::MainMenuStart)
        .op("LevelSelectionStart", &MainGameManager::LevelSelectionStart)
        .op("LoadingStart", &MainGameManager::LoadingStart)
        .op("GamePlayStart", &MainGameManager::GamePlayStart)
        .op("PausePanelAds", &MainGameManager::PausePanelAds)
        .op("CompletePanelAds", &MainGameManager::CompletePanelAds)
        .op("FailPanelAds", &MainGameManager::FailPanelAds)
        .op("ExitPanelAds", &MainGameManager::ExitPanelAds)
        .op("SettingPanelAds", &MainGameManager::SettingPanelAds)
        .op("ShowRewarded", &MainGameManager::ShowRewarded)
        .op("OnWatchVideoReward", &MainGameManager::OnWatchVideoReward);
}

void MainGameManager::awake() {
    // A live instance stays in place; if it has been removed, the handle reads empty and the next
    // component to awake takes over.
    if (instance) return;
    instance = this;
    gameObject().world().keep(&gameObject());
}

// Without an advertising service no advert appears, as when none is ready.
void MainGameManager::showInterstitial() {
    if (AdService* ads = AdService::currentOrNull()) ads->ShowInterstitial();
}

void MainGameManager::LevelBtnAd() {
    showInterstitial();
    const AdService* ads = AdService::currentOrNull();
    // Read after the request, so a press that brings up no advert also clears a flag left by an
    // earlier one.
    levelChoiceAdvert_ = ads && ads->showing();
}

bool MainGameManager::levelChoiceAdvertShowing() {
    const bool asked = levelChoiceAdvert_;
    // Cleared whatever the answer, so a second call gives false until the level button is pressed
    // again.
    levelChoiceAdvert_ = false;
    const AdService* ads = AdService::currentOrNull();
    // The service is asked again because the advert may have closed while the level was loading.
    return asked && ads && ads->showing();
}
void MainGameManager::PauseBtnAd() { showInterstitial(); }
void MainGameManager::CompleteBtnAd() { showInterstitial(); }
void MainGameManager::FailBtnAd() { showInterstitial(); }
void MainGameManager::ExitBtnAd() { showInterstitial(); }
void MainGameManager::HomeBtnAd() { showInterstitial(); }

}  // namespace nd
