#pragma once
// Rewarded hints of the level screen. A hint button asks the advertising service for a rewarded
// video with its reward id (HintRewardedAd); the reward dispatch calls the hint of that id when
// the video was watched to its end. A hint outlines the thing to use, may reveal a guide object
// and shows a picture explaining the step; the outline and the revealed objects stay until the
// level ends, the pictures are hidden again whenever the hint panel opens (Reset).
//
//   id  hint                 level  outline  shown                         picture
//    2  KeyHint                1      0       -                             KeyHintImage
//    3  WaterGunHint           2      0       -                             WaterGunHintImage
//    4  NapkinHint             3      0       object 1                      NapkinHintImage
//    5  BottleHint             3      3       object 2                      WaterBottleHintImage
//    6  Level4SavePointHint    4      -       the level-4 script's footStep SavePointHintImage
//    7  TorchHint              5      1       the level-5 script's torch_FootStep TorchHintImage
//    8  CellsHint              5      0       -                             CellsHintImage
//    9  OilPumpHint            6      0       object 1                      OilPumpHintImage
//   10  AppleLvl6Hint          6      3       object 2                      AppleHintImage
//   11  AppleLvl8Hint          8      0       -                             FridgeHintImage
//   12  PlateLvl9Hint          9      0       -                             PlateHintImage
//
// Object numbers index that level's entry of `Levels`. The level screen fills the entry of the
// level being played, and the pictures, from the brief on that level's root (LevelBrief). Each hint uses the level of its row, not
// the level being played. An object the entry does not have is an error line and the rest of
// the hint still happens.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

template <class T>
class RecordBuilder;

class HintsManager : public Component {
public:
    static inline Ref<HintsManager> Instance = instanceRef<HintsManager>("HintsManager.Instance");

    struct LevelsHint {
        std::vector<Ref<GameObject>> Hints;  // what the hints of one level highlight or reveal
        static void reflect(RecordBuilder<LevelsHint>& r);
    };

    std::vector<LevelsHint> Levels;  // entry L - 1 is level L; empty Hints: no hint button
    Ref<GameObject> WrongKeyMsg;
    Ref<GameObject> PickKeyMsg;
    Ref<GameObject> HintBtn;
    Ref<GameObject> YouMissedPan;
    Ref<GameObject> KeyHintImage;
    Ref<GameObject> WaterGunHintImage;
    Ref<GameObject> WaterBottleHintImage;
    Ref<GameObject> NapkinHintImage;
    Ref<GameObject> SavePointHintImage;
    Ref<GameObject> TorchHintImage;
    Ref<GameObject> CellsHintImage;
    Ref<GameObject> AppleHintImage;
    Ref<GameObject> OilPumpHintImage;
    Ref<GameObject> FridgeHintImage;
    Ref<GameObject> PlateHintImage;

    void awake() override { Instance = this; }
    void start() override;

    // A hint button's request: a rewarded video carrying reward id `i`.
    void HintRewardedAd(int i);

    void KeyHint();
    void WaterGunHint();
    void NapkinHint();
    void BottleHint();
    void Level4SavePointHint();
    void TorchHint();
    void CellsHint();
    void OilPumpHint();
    void AppleLvl6Hint();
    void AppleLvl8Hint();
    void PlateLvl9Hint();

    // Hides every hint picture.
    void Reset();

private:
    // One row of the table: outline object `outlined` (or none, -1), show object `revealed`
    // (or none), show `picture`.
    void hint(const char* operation, int level, int outlined, int revealed,
              Ref<GameObject>& picture);
    GameObject& hintObject(int level, int index) const;
    // The eleven picture fields by name, in order; nullptr for a name that is none of them.
    std::array<std::pair<std::string_view, Ref<GameObject>*>, 11> pictures();
    Ref<GameObject>* pictureField(std::string_view name);
};

}  // namespace nd
