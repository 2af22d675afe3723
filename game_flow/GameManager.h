#pragma once
// Runs the one level being played: starts it with time running, pauses and resumes, ends it as
// won (LevelComplete) or lost (GameOver), offers a skip paid by a rewarded advert, and leaves
// it (next level, replay, main menu). Only GameOver and LevelComplete end a level, and only the
// first of them has an effect. Once a leave button was pressed, neither has one (an ending would
// stop time, and with it the one-second wait before the next scene loads), and further leave
// buttons do nothing. A level screen that starts under a full-screen advert (the one the level's
// choice asked for) keeps its time stopped until the advert is closed, so that its opening is
// not played unseen behind it.
#include <string>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class LevelManager;
class UiText;

class GameManager : public Component {
public:
    static inline Ref<GameManager> instance = instanceRef<GameManager>("GameManager.instance");

    static constexpr float kLeaveDelay = 1.0f;
    static constexpr float kAudioPauseDelay = 2.0f;

    Ref<GameObject> pnLevelComplete;
    Ref<GameObject> pnGamePlay;
    Ref<GameObject> pnGameOver;
    Ref<GameObject> pnPause;
    Ref<LevelManager> levelManager;
    bool isCompleted = false;
    bool isOver = false;
    Ref<GameObject> levelComp;
    bool Skiped = false;
    Ref<GameObject> GameComp;
    Ref<GameObject> InternetNotAvailable;
    Ref<GameObject> AdsNotAvailable;
    Ref<GameObject> NextBtn;
    Ref<GameObject> playerControls;
    Ref<GameObject> loading;
    // The loss panel's heading and line, told what ended the level.
    Ref<UiText> txtGameOverTitle;
    Ref<UiText> txtGameOver;

    void start() override;
    void update() override;

    // Lost to the neighbour's catch: the loss panel as the scene words it.
    void GameOver();
    // Lost to something else: the loss panel says what (`title`, `line`).
    void GameOver(const std::string& title, const std::string& line);
    void LevelComplete();
    // The neighbour's catch has begun: the loss is on its way.
    void catchBegins();
    // Whether the level's end has begun: won, lost, or the catch under way. No panel that waits
    // for an answer opens from then on (ModalPanel).
    bool ending() const { return isCompleted || isOver || catching_; }
    void btn_pause();
    void btn_resume();
    // The pause panel up and time stopped, without the pause button's advert: the app went to
    // the background, or the platform's back action. Nothing once the level is over, won or
    // being left, or while it is paused already.
    void pauseLevel();
    void btn_Next();
    void btn_Replay();
    void btn_MainMenu();
    void LevelSkip();
    void AdsNotAvai();
    void btn_moreFun() {}
    void Next();
    void Replay();

    // The earned level-skip reward: time runs, both flags clear, the level is won.
    void skipRewardEarned();

    Sequence waitlevelComplete();
    Sequence waitGameOver();
    Sequence lateMenuGo();

private:

    int levelCount() const;
    bool leave();

    bool leaving_ = false;
    bool catching_ = false;
    bool heldForAdvert_ = false;
};

}  // namespace nd
