/*
 * Runs the main menu. Starting it resets sound and time, then fills the coin read-out, and after
 * that button handlers switch panels, load the level selection, open store pages, ask for a
 * rewarded video or quit. The coin figure is re-read from the stored score whenever it is shown.
 * The previewed neighbour is held in no variable: preview leaves one model active, and
 * SelectCharacter later looks for the active model. MainGameManager::instance and
 * Preferences::Instance must be set before start runs, as both are used there unchecked.
 */
#include "front_end/MainMenuUI.h"

#include <string>

#include "front_end/StoreLinks.h"
#include "game_flow/MainGameManager.h"
#include "game_flow/Preferences.h"
#include "game_flow/RewardDispatch.h"
#include "game_flow/StoredKeys.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/AdService.h"
#include "platform/services/Quit.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/UiText.h"

namespace nd {

// Of the registered fields only myscore is not marked required: it is a number that showScore
// overwrites, while the others are references the handlers use without a null check.
ND_COMPONENT(MainMenuUI) {
    r.field("settingsPanel", &MainMenuUI::settingsPanel)
        .required()
        .field("ExitPanel", &MainMenuUI::ExitPanel)
        .required()
        .field("InternetNotConnected", &MainMenuUI::InternetNotConnected)
        .required()
        .field("ADSNotAvailable", &MainMenuUI::ADSNotAvailable)
        .required()
        .field("ShopPanel", &MainMenuUI::ShopPanel)
        .required()
        .field("scores", &MainMenuUI::scores)
        .required()
        .field("myscore", &MainMenuUI::myscore)
        .field("NeighborCamera", &MainMenuUI::NeighborCamera)
        .required()
        .field("PreviewNeighborPanel", &MainMenuUI::PreviewNeighborPanel)
        .required()
        .field("Character1", &MainMenuUI::Character1)
        .required()
        .field("Character2", &MainMenuUI::Character2)
        .required()
        .field("Character3", &MainMenuUI::Character3)
        .required()
        .field("Character4", &MainMenuUI::Character4)
        .required()
        .field("Character5", &MainMenuUI::Character5)
        .required()
        .field("diamondImage", &MainMenuUI::diamondImage)
        .required()
        .field("storeLinks", &MainMenuUI::storeLinks)
        .required()
        .op("btn_Play", &MainMenuUI::btn_Play)
        .op("PlayButton", &MainMenuUI::PlayButton)
        .op("SettingButton", &MainMenuUI::SettingButton)
        .op("btn_rate_Now", &MainMenuUI::btn_rate_Now)
        .op("btn_More_Fun", &MainMenuUI::btn_More_Fun)
        .op("EXITPannel", &MainMenuUI::EXITPannel)
        .op("CloseExit", &MainMenuUI::CloseExit)
        .op("GameExit", &MainMenuUI::GameExit)
        .op("CoinRewardAd", &MainMenuUI::CoinRewardAd)
        .op("CoinReward", &MainMenuUI::CoinReward)
        .op("InternetnotAVAIL", &MainMenuUI::InternetnotAVAIL)
        .op("adnotavailable", &MainMenuUI::adnotavailable)
        .op("OffPannel", &MainMenuUI::OffPannel)
        .op("Shop_Pan", &MainMenuUI::Shop_Pan)
        .op("PreviewNeighbor_Pan", &MainMenuUI::PreviewNeighbor_Pan)
        .op("PreviewBack", &MainMenuUI::PreviewBack)
        .op("ShopBack", &MainMenuUI::ShopBack)
        .op("Charact_1", &MainMenuUI::Charact_1)
        .op("Charact_2", &MainMenuUI::Charact_2)
        .op("Charact_3", &MainMenuUI::Charact_3)
        .op("Charact_4", &MainMenuUI::Charact_4)
        .op("Charact_5", &MainMenuUI::Charact_5)
        .op("SelectCharacter", &MainMenuUI::SelectCharacter);
}

namespace {

void setTimeScale(float scale) { Engine::current().time().timeScale = scale; }

// `which` only completes the log message. An empty address is logged and nothing is opened, so the
// button press has no other effect.
void openStorePage(const std::string& url, const char* which) {
    if (url.empty()) {
        Log::get().error(std::string("no address is set for the ") + which);
        return;
    }
    openUrl(url);
}

}  // namespace

void MainMenuUI::awake() {
    instance = this;
    NeighborCamera->setActive(true);
}

// Unpausing the sound and setting the time scale to 1 undo whatever a previous screen left behind.
// The RateUs count goes up by one each time the menu starts, and the saturating add keeps it from
// wrapping past its largest value.
void MainMenuUI::start() {
    AudioSystem::setPaused(false);
    setTimeScale(1);
    Preferences& prefs = *Preferences::Instance;
    prefs.setRateUs(StoredKeys::saturatingAdd(prefs.RateUs(), 1));
    showScore();
    MainGameManager::instance->MainMenuStart();
}

// myscore is a copy taken for display. Code that changes the stored score has to call this again,
// or the label keeps the old figure.
void MainMenuUI::showScore() {
    myscore = StoredKeys::score.read();
    scores->text = std::to_string(myscore);
}

void MainMenuUI::btn_Play() { Engine::current().scenes().load("LevelSelection"); }

void MainMenuUI::PlayButton() { btn_Play(); }

void MainMenuUI::SettingButton() {
    settingsPanel->setActive(true);
    MainGameManager::instance->SettingPanelAds();
}

void MainMenuUI::btn_rate_Now() { openStorePage(storeLinks->gamePage, "game's store page"); }

void MainMenuUI::btn_More_Fun() { openStorePage(storeLinks->makerPage, "maker's store page"); }

// The diamond image is hidden while the exit question is up, and CloseExit brings it back, so the
// two must stay paired.
void MainMenuUI::EXITPannel() {
    diamondImage->setActive(false);
    ExitPanel->setActive(true);
    MainGameManager::instance->ExitBtnAd();
}

void MainMenuUI::CloseExit() {
    diamondImage->setActive(true);
    ExitPanel->setActive(false);
    setTimeScale(1);
    MainGameManager::instance->ExitPanelAds();
}

void MainMenuUI::GameExit() {
    StoredKeys::commit();
    requestQuit();
}

// No coins are given here: the request carries the kCoinReward id, and the payment is made in
// CoinReward. Without an ad service the press does nothing.
void MainMenuUI::CoinRewardAd() {
    if (AdService* ads = AdService::currentOrNull()) ads->ShowRewarded(RewardDispatch::kCoinReward);
}

void MainMenuUI::CoinReward() {
    StoredKeys::addCoins(kCoinReward);
    showScore();
}

// This and adnotavailable each switch the other notice off, so the two are not left showing
// together. OffPannel clears both.
void MainMenuUI::InternetnotAVAIL() {
    InternetNotConnected->setActive(true);
    ADSNotAvailable->setActive(false);
}

void MainMenuUI::adnotavailable() {
    InternetNotConnected->setActive(false);
    ADSNotAvailable->setActive(true);
}

void MainMenuUI::OffPannel() {
    InternetNotConnected->setActive(false);
    ADSNotAvailable->setActive(false);
}

void MainMenuUI::Shop_Pan() { ShopPanel->setActive(true); }

void MainMenuUI::PreviewNeighbor_Pan() {
    ShopPanel->setActive(false);
    PreviewNeighborPanel->setActive(true);
}

void MainMenuUI::PreviewBack() {
    ShopPanel->setActive(true);
    PreviewNeighborPanel->setActive(false);
}

void MainMenuUI::ShopBack() {
    ShopPanel->setActive(false);
    PreviewNeighborPanel->setActive(false);
}

// Maps a 1-based number to its field, so model(3) gives models[2], which is Character3. There is
// no range check: n must be 1 to 5, and StoredKeys::kNeighbourCount must not exceed the entries of
// this array.
Ref<GameObject>& MainMenuUI::model(int n) {
    Ref<GameObject>* models[] = {&Character1, &Character2, &Character3, &Character4, &Character5};
    return *models[n - 1];
}

// One pass sets every model, so preview(2) activates Character2 and deactivates the rest whatever
// was shown before.
void MainMenuUI::preview(int n) {
    for (int i = 1; i <= StoredKeys::kNeighbourCount; ++i) model(i)->setActive(i == n);
}

// The search has to come before ShopBack: activeInHierarchy also depends on the parents, so a
// model placed under a panel would no longer count once that panel is hidden. The break lets at
// most one neighbour be stored.
void MainMenuUI::SelectCharacter() {
    for (int n = 1; n <= StoredKeys::kNeighbourCount; ++n) {
        if (!model(n)->activeInHierarchy()) continue;
        StoredKeys::chooseNeighbour(n);
        StoredKeys::commit();
        break;
    }
    ShopBack();
}

}  // namespace nd
