#pragma once
// The one object, from the first screen to the end of the run, through which every screen asks
// for a full-screen advert. The first one created becomes `instance` and keeps its object across
// scene loads; a later copy stays in its scene and is never `instance`.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class MainGameManager : public Component {
public:
    static inline Ref<MainGameManager> instance =
        instanceRef<MainGameManager>("MainGameManager.instance");

    void awake() override;

    // Interstitial hooks: each asks the advertising service for a full-screen advert.
    void LevelBtnAd();
    void PauseBtnAd();
    void CompleteBtnAd();
    void FailBtnAd();
    void ExitBtnAd();
    void HomeBtnAd();

    // Whether the advert the level's choice showed still covers the screen; asked once, by the
    // level screen as it starts (its opening waits for that advert's close).
    bool levelChoiceAdvertShowing();

    // Hooks the screens call when they start and when panels open; they do nothing.
    void FirstLoadingStart() {}
    void MainMenuStart() {}
    void LevelSelectionStart() {}
    void LoadingStart() {}
    void GamePlayStart() {}
    void PausePanelAds() {}
    void CompletePanelAds() {}
    void FailPanelAds() {}
    void ExitPanelAds() {}
    void SettingPanelAds() {}
    void ShowRewarded() {}
    void OnWatchVideoReward() {}

private:
    static void showInterstitial();
    bool levelChoiceAdvert_ = false;
};

}  // namespace nd
