/*
 * Runs one level from start to leaving: it pauses and resumes, shows the complete or failed panel,
 * stores progress and loads the next scene. Flags decide which event counts: isCompleted and
 * isOver keep a second ending from starting its own panel sequence, and leaving_ blocks endings
 * and further leave buttons once a scene change has begun. Time scale is shared with the whole
 * engine, so each path that stops or restarts it must respect the others. Panels and buttons reach
 * these methods through the reflected operations.
 */
#include "game_flow/GameManager.h"

#include <string>

#include "game_flow/LevelManager.h"
#include "game_flow/MainGameManager.h"
#include "game_flow/ModalPanel.h"
#include "game_flow/Preferences.h"
#include "game_flow/RewardDispatch.h"
#include "game_flow/ScoreScript.h"
#include "game_flow/StoredKeys.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/AdService.h"
#include "platform/services/InternetReachability.h"
#include "platform/ui/UiText.h"

namespace nd {

// The strings passed to invoke in btn_Next and btn_Replay match operation names here, so keep them
// in step when renaming. GameOver is overloaded, and the cast picks the version without arguments.
ND_COMPONENT(GameManager) {
    r.field("pnLevelComplete", &GameManager::pnLevelComplete)
        .field("pnGamePlay", &GameManager::pnGamePlay)
        .field("pnGameOver", &GameManager::pnGameOver)
        .field("pnPause", &GameManager::pnPause)
        .field("levelManager", &GameManager::levelManager)
        .field("isCompleted", &GameManager::isCompleted)
        .field("isOver", &GameManager::isOver)
        .field("levelComp", &GameManager::levelComp)
        .field("Skiped", &GameManager::Skiped)
        .field("GameComp", &GameManager::GameComp)
        .field("InternetNotAvailable", &GameManager::InternetNotAvailable)
        .field("AdsNotAvailable", &GameManager::AdsNotAvailable)
        .field("NextBtn", &GameManager::NextBtn)
        .field("playerControls", &GameManager::playerControls)
        .field("loading", &GameManager::loading)
        .field("txtGameOverTitle", &GameManager::txtGameOverTitle)
        .field("txtGameOver", &GameManager::txtGameOver)
        .op("GameOver", static_cast<void (GameManager::*)()>(&GameManager::GameOver))
        .op("LevelComplete", &GameManager::LevelComplete)
        .op("btn_pause", &GameManager::btn_pause)
        .op("btn_resume", &GameManager::btn_resume)
        .op("btn_Next", &GameManager::btn_Next)
        .op("btn_Replay", &GameManager::btn_Replay)
        .op("btn_MainMenu", &GameManager::btn_MainMenu)
        .op("LevelSkip", &GameManager::LevelSkip)
        .op("AdsNotAvai", &GameManager::AdsNotAvai)
        .op("btn_moreFun", &GameManager::btn_moreFun)
        .op("Next", &GameManager::Next)
        .op("Replay", &GameManager::Replay);
}

namespace {

void setTimeScale(float scale) { Engine::current().time().timeScale = scale; }

void pauseAllAudio(bool paused) { AudioSystem::setPaused(paused); }

}  // namespace

void GameManager::start() {
    instance = this;
    setTimeScale(1);
    pauseAllAudio(false);
    // A level can start underneath the advert shown at level choice. Time is stopped after being
    // set to 1 above, and update() lets it go once the advert is gone.
    if (MainGameManager::instance && MainGameManager::instance->levelChoiceAdvertShowing()) {
        heldForAdvert_ = true;
        setTimeScale(0);
    }
    // A level manager set in the scene wins; the search is only for an unset field.
    if (!levelManager) levelManager = gameObject().world().findObjectOfType<LevelManager>();
    MainGameManager::instance->GamePlayStart();
}

// The level goes on once the advert it started under is closed (unless it was paused, or ended,
// meanwhile: those keep their own stopped time).
void GameManager::update() {
    if (!heldForAdvert_) return;
    if (const AdService* ads = AdService::currentOrNull(); ads && ads->showing()) return;
    // Cleared before the checks below, so the hold ends once even when a pause or an ending keeps
    // time stopped.
    heldForAdvert_ = false;
    const GameObject* pause = pnPause.tryGet();
    if (!ending() && !leaving_ && !(pause && pause->activeSelf())) setTimeScale(1);
}

int GameManager::levelCount() const { return levelManager->levelCount(); }

void GameManager::LevelComplete() {
    if (isCompleted || leaving_) return;
    // The flag is set even when the level is already over, but then no sequence starts: whichever
    // ending came first keeps its panel.
    isCompleted = true;
    ModalPanel::closeAll();
    if (isOver) return;
    startSequence(waitlevelComplete());
}

void GameManager::catchBegins() {
    // Marks the catch without starting an ending; skipRewardEarned clears the mark again.
    catching_ = true;
    ModalPanel::closeAll();
}

void GameManager::GameOver() {
    if (isOver || leaving_) return;
    isOver = true;
    ModalPanel::closeAll();
    if (isCompleted) return;
    startSequence(waitGameOver());
}

void GameManager::GameOver(const std::string& title, const std::string& line) {
    // Checked before the texts are written, so a late call cannot change the panel's words after
    // either ending.
    if (isOver || leaving_ || isCompleted) return;
    if (UiText* t = txtGameOverTitle.tryGet()) t->text = title;
    if (UiText* t = txtGameOver.tryGet()) t->text = line;
    GameOver();
}

Sequence GameManager::waitlevelComplete() {
    Preferences& prefs = *Preferences::Instance;
    const int level = prefs.Level();
    {
        const StoredKeys::CommitTogether
            oneCommit;  // the unlock and the coins reach the disk together
        // Only finishing the newest unlocked level opens another. With 25 levels, finishing 7
        // while 7 is the unlock stores 8; replaying 3 then changes nothing, and finishing 25 has
        // nothing left to open.
        if (level == prefs.LevelUnlock() && level < levelCount()) {
            prefs.setLevelUnlock(level + 1);
            Log::get().error(std::to_string(prefs.LevelUnlock()) + " " + std::to_string(level));
        }
        pnGamePlay->setActive(false);
        pnGameOver->setActive(false);
        pnLevelComplete->setActive(true);
        // After the last level there is no next one, so the game-complete object replaces the
        // usual one and the Next button goes away.
        if (level >= levelCount()) {
            GameComp->setActive(true);
            levelComp->setActive(false);
            NextBtn->setActive(false);
        }
        // LevelSkip sets Skiped when it asks for the rewarded video, so a level completed after
        // that does not ask for this advert as well.
        if (!Skiped) MainGameManager::instance->CompleteBtnAd();
        ScoreScript::instance->Coinsadd();
    }
    setTimeScale(0);
    co_await wait(kAudioPauseDelay);
    pauseAllAudio(true);
}

Sequence GameManager::waitGameOver() {
    pnGameOver->setActive(true);
    pnGamePlay->setActive(false);
    MainGameManager::instance->FailBtnAd();
    setTimeScale(0);
    // This co_await is what makes the function a coroutine; without one it would be a plain
    // function that returns no Sequence.
    co_await wait(0);
}

void GameManager::btn_pause() {
    setTimeScale(0);
    pnGamePlay->setActive(false);
    pnPause->setActive(true);
    // Dialogs are put aside here and brought back by btn_resume, so the two calls belong together.
    ModalPanel::putAside(*pnPause);
    MainGameManager::instance->PauseBtnAd();
}

void GameManager::pauseLevel() {
    // Unlike btn_pause this can arrive at any moment, so it must not cover an ending or a scene
    // change, nor pause twice when the panel is already up. It also asks for no advert.
    if (isOver || isCompleted || leaving_ || pnPause->activeSelf()) return;
    setTimeScale(0);
    pnGamePlay->setActive(false);
    pnPause->setActive(true);
    ModalPanel::putAside(*pnPause);
}

void GameManager::btn_resume() {
    setTimeScale(1);
    pnGamePlay->setActive(true);
    pnPause->setActive(false);
    ModalPanel::bringBack();
    MainGameManager::instance->PausePanelAds();
}

// The first leave button wins; a second tap within the second (the same button again, or
// another panel's) would step the level twice or load two scenes.
bool GameManager::leave() {
    if (leaving_) return false;
    leaving_ = true;
    // Pausing or ending the level has stopped time; it runs again before the delayed scene change.
    setTimeScale(1);
    return true;
}

void GameManager::btn_Next() {
    if (!leave()) return;
    Preferences& prefs = *Preferences::Instance;
    // The new level is stored at once, before the delay. With 25 levels, 24 becomes 25 and 25
    // stays, so Next on the last level loads it again.
    if (prefs.Level() < levelCount()) prefs.setLevel(prefs.Level() + 1);
    loading->setActive(true);
    invoke("Next", kLeaveDelay);
}

void GameManager::btn_Replay() {
    if (!leave()) return;
    loading->setActive(true);
    invoke("Replay", kLeaveDelay);
}

void GameManager::btn_MainMenu() {
    if (!leave()) return;
    loading->setActive(true);
    startSequence(lateMenuGo());
}

Sequence GameManager::lateMenuGo() {
    co_await wait(kLeaveDelay);
    // The menu advert is asked for after the scene load has been requested.
    Engine::current().scenes().load("MainMenu");
    MainGameManager::instance->HomeBtnAd();
}

// Loads the same scene as Replay; the difference is the level number btn_Next has already stored.
void GameManager::Next() { Engine::current().scenes().load("GamePlay"); }

void GameManager::Replay() { Engine::current().scenes().load("GamePlay"); }

void GameManager::LevelSkip() {
    // Without internet only the notice is shown, and Skiped stays as it was.
    if (!internetReachable()) {
        InternetNotAvailable->setActive(true);
        return;
    }
    Skiped = true;
    if (AdService* ads = AdService::currentOrNull()) ads->ShowRewarded(RewardDispatch::kLevelSkip);
}

void GameManager::skipRewardEarned() {
    if (leaving_) return;
    // The ending flags are cleared first because LevelComplete would otherwise return early. After
    // a failed level isOver is true; once it is reset, the normal completion runs, hides the
    // failed panel and can unlock the next level.
    setTimeScale(1);
    isCompleted = false;
    isOver = false;
    catching_ = false;
    LevelComplete();
}

void GameManager::AdsNotAvai() {
    // One operation closes both notices, whichever of them is showing.
    InternetNotAvailable->setActive(false);
    AdsNotAvailable->setActive(false);
}

}  // namespace nd
