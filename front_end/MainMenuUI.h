#pragma once
// The main menu: play, the coin read-out and the coin reward video, the settings panel, the
// neighbour panel with its 3D preview, the store pages, and leaving the game behind a question.
// The panels are independent overlays shown and hidden by the operations below.
#include <cstdint>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class StoreLinks;
class UiText;

class MainMenuUI : public Component {
public:
    static constexpr int kCoinReward = 2000;

    static inline Ref<MainMenuUI> instance = instanceRef<MainMenuUI>("MainMenuUI.instance");

    Ref<GameObject> settingsPanel;
    Ref<GameObject> ExitPanel;
    Ref<GameObject> InternetNotConnected;
    Ref<GameObject> ADSNotAvailable;
    Ref<GameObject> ShopPanel;
    Ref<UiText> scores;
    std::int32_t myscore = 0;
    Ref<GameObject> NeighborCamera;
    Ref<GameObject> PreviewNeighborPanel;
    Ref<GameObject> Character1;
    Ref<GameObject> Character2;
    Ref<GameObject> Character3;
    Ref<GameObject> Character4;
    Ref<GameObject> Character5;
    Ref<GameObject> diamondImage;
    // Where the rate and more-games buttons lead (one object of the scene holds both).
    Ref<StoreLinks> storeLinks;

    void awake() override;
    void start() override;

    void btn_Play();
    void PlayButton();
    void SettingButton();
    void btn_rate_Now();
    void btn_More_Fun();
    void EXITPannel();
    void CloseExit();
    // Writes the stored settings to disk, then asks the game to end.
    void GameExit();
    void CoinRewardAd();
    // The reward dispatch's receiver for the coin video: 2000 coins into "score".
    void CoinReward();
    void InternetnotAVAIL();
    void adnotavailable();
    void OffPannel();

    // The neighbour panel.
    void Shop_Pan();
    void PreviewNeighbor_Pan();
    void PreviewBack();
    void ShopBack();
    void Charact_1() { preview(1); }
    void Charact_2() { preview(2); }
    void Charact_3() { preview(3); }
    void Charact_4() { preview(4); }
    void Charact_5() { preview(5); }
    // Chooses the neighbour being previewed (the first of the five models that is seen), then
    // closes the panel. With none in view nothing is stored.
    void SelectCharacter();

private:
    Ref<GameObject>& model(int n);
    void preview(int n);
    void showScore();
};

}  // namespace nd
