/*
 * Takes the current level's hint objects and pictures from its brief, then serves hints on
 * request. Each named hint passes fixed numbers to the shared hint method, which outlines one
 * object, activates another and shows a picture, each step optional except the picture. Two hints
 * also send an event to the level first. One table of picture fields serves both the name lookup
 * at start and the hiding in Reset.
 */
#include "front_end/HintsManager.h"

#include <array>
#include <stdexcept>
#include <string>

#include "game_flow/LevelBrief.h"
#include "game_flow/LevelEvents.h"
#include "game_flow/LevelScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"
#include "platform/effects/OutlineHighlight.h"
#include "platform/services/AdService.h"

namespace nd {

void HintsManager::LevelsHint::reflect(RecordBuilder<LevelsHint>& r) {
    r.field("Hints", &LevelsHint::Hints);
}

ND_COMPONENT(HintsManager) {
    r.field("Levels", &HintsManager::Levels)
        .field("WrongKeyMsg", &HintsManager::WrongKeyMsg)
        .required()
        .field("PickKeyMsg", &HintsManager::PickKeyMsg)
        .required()
        .field("HintBtn", &HintsManager::HintBtn)
        .required()
        .field("YouMissedPan", &HintsManager::YouMissedPan)
        .field("KeyHintImage", &HintsManager::KeyHintImage)
        .field("WaterGunHintImage", &HintsManager::WaterGunHintImage)
        .field("WaterBottleHintImage", &HintsManager::WaterBottleHintImage)
        .field("NapkinHintImage", &HintsManager::NapkinHintImage)
        .field("SavePointHintImage", &HintsManager::SavePointHintImage)
        .field("TorchHintImage", &HintsManager::TorchHintImage)
        .field("CellsHintImage", &HintsManager::CellsHintImage)
        .field("AppleHintImage", &HintsManager::AppleHintImage)
        .field("OilPumpHintImage", &HintsManager::OilPumpHintImage)
        .field("FridgeHintImage", &HintsManager::FridgeHintImage)
        .field("PlateHintImage", &HintsManager::PlateHintImage)
        .op("HintRewardedAd", &HintsManager::HintRewardedAd)
        .op("KeyHint", &HintsManager::KeyHint)
        .op("WaterGunHint", &HintsManager::WaterGunHint)
        .op("NapkinHint", &HintsManager::NapkinHint)
        .op("BottleHint", &HintsManager::BottleHint)
        .op("Level4SavePointHint", &HintsManager::Level4SavePointHint)
        .op("TorchHint", &HintsManager::TorchHint)
        .op("CellsHint", &HintsManager::CellsHint)
        .op("OilPumpHint", &HintsManager::OilPumpHint)
        .op("AppleLvl6Hint", &HintsManager::AppleLvl6Hint)
        .op("AppleLvl8Hint", &HintsManager::AppleLvl8Hint)
        .op("PlateLvl9Hint", &HintsManager::PlateLvl9Hint)
        .op("Reset", &HintsManager::Reset);
}

// The current level's hint objects and pictures come from the brief on its root.
void HintsManager::start() {
    const int level = currentLevel();
    if (LevelBrief* brief = LevelBrief::current.tryGet(); brief && level >= 1) {
        levelEntry(Levels, level).Hints = brief->hints;
        // Pictures are matched to fields by object name, so renaming one in the scene breaks its
        // link. The throw happens inside that picture's own guard, and the loop goes on to the
        // next one.
        for (const Ref<GameObject>& picture : brief->hintPictures)
            World::guarded(&gameObject(), this, "start", [&] {
                Ref<GameObject>* field = pictureField(picture->name());
                if (!field)
                    throw std::runtime_error(picture->path() +
                                             " is named after no hint picture of HintsManager");
                *field = picture;
            });
    }
    // Tested after the brief has been copied in, so hints set directly in Levels count as well.
    // The range check comes first because level - 1 is used as an index; a level below 1 hides the
    // button too.
    const bool hasHints = level >= 1 && level <= int(Levels.size()) &&
                          !Levels[std::size_t(level - 1)].Hints.empty();
    if (!hasHints) HintBtn->setActive(false);
}

Ref<GameObject>* HintsManager::pictureField(std::string_view name) {
    for (auto& [fieldName, field] : pictures())
        if (fieldName == name) return field;
    return nullptr;
}

// The pointers lead to this component's own fields, so writing through them in start changes the
// members. A new picture field needs a row here and a larger array size, here and in the header;
// without the row, start rejects its name and Reset leaves it showing.
std::array<std::pair<std::string_view, Ref<GameObject>*>, 11> HintsManager::pictures() {
    return {{{"KeyHintImage", &KeyHintImage},
             {"WaterGunHintImage", &WaterGunHintImage},
             {"WaterBottleHintImage", &WaterBottleHintImage},
             {"NapkinHintImage", &NapkinHintImage},
             {"SavePointHintImage", &SavePointHintImage},
             {"TorchHintImage", &TorchHintImage},
             {"CellsHintImage", &CellsHintImage},
             {"AppleHintImage", &AppleHintImage},
             {"OilPumpHintImage", &OilPumpHintImage},
             {"FridgeHintImage", &FridgeHintImage},
             {"PlateHintImage", &PlateHintImage}}};
}

// No internet check: a hint asked for with no video ready simply gives nothing.
void HintsManager::HintRewardedAd(int i) {
    if (AdService* ads = AdService::currentOrNull()) ads->ShowRewarded(i);
}

// Only the upper bounds are checked, so callers must pass a level of at least 1 and an index of at
// least 0. For level 3 and index 3, Levels needs three entries and the third needs four objects;
// otherwise it throws and the caller's guard ends that step.
GameObject& HintsManager::hintObject(int level, int index) const {
    if (level > int(Levels.size()) || index >= int(Levels[std::size_t(level - 1)].Hints.size()))
        throw std::runtime_error("HintsManager.Levels has no hint object " +
                                 std::to_string(index) + " for level " + std::to_string(level));
    return *Levels[std::size_t(level - 1)].Hints[std::size_t(index)];
}

// The three steps are guarded separately, so a missing outline object or component still leaves
// the reveal and the picture to run. A negative number skips its step, which also keeps -1 from
// reaching hintObject.
void HintsManager::hint(const char* operation, int level, int outlined, int revealed,
                        Ref<GameObject>& picture) {
    if (outlined >= 0)
        World::guarded(&gameObject(), this, operation, [&] {
            GameObject& o = hintObject(level, outlined);
            auto* highlight = o.getComponent<OutlineHighlight>();
            if (!highlight) throw std::runtime_error(o.path() + " has no OutlineHighlight");
            highlight->setEnabled(true);
        });
    if (revealed >= 0)
        World::guarded(&gameObject(), this, operation,
                       [&] { hintObject(level, revealed).setActive(true); });
    World::guarded(&gameObject(), this, operation, [&] { picture->setActive(true); });
}

void HintsManager::KeyHint() { hint("KeyHint", 1, 0, -1, KeyHintImage); }
void HintsManager::WaterGunHint() { hint("WaterGunHint", 2, 0, -1, WaterGunHintImage); }
void HintsManager::NapkinHint() { hint("NapkinHint", 3, 0, 1, NapkinHintImage); }
// Outlines object 3 and reveals object 2, while NapkinHint uses 0 and 1 of the same entry, so the
// order of hints in the level 3 brief matters and it needs four of them.
void HintsManager::BottleHint() { hint("BottleHint", 3, 3, 2, WaterBottleHintImage); }
void HintsManager::CellsHint() { hint("CellsHint", 5, 0, -1, CellsHintImage); }
void HintsManager::OilPumpHint() { hint("OilPumpHint", 6, 0, 1, OilPumpHintImage); }
void HintsManager::AppleLvl6Hint() { hint("AppleLvl6Hint", 6, 3, 2, AppleHintImage); }
void HintsManager::AppleLvl8Hint() { hint("AppleLvl8Hint", 8, 0, -1, FridgeHintImage); }
void HintsManager::PlateLvl9Hint() { hint("PlateLvl9Hint", 9, 0, -1, PlateHintImage); }

// The level lights the trail to the save point and to the torch.
void HintsManager::Level4SavePointHint() {
    // With -1 for both objects, the hint call only shows the picture; whatever else happens is up
    // to the level's handling of the event.
    tellLevel(LevelEvent::HintRewarded, "Level4SavePointHint", this);
    hint("Level4SavePointHint", 4, -1, -1, SavePointHintImage);
}

void HintsManager::TorchHint() {
    // Unlike the save point hint, this one also outlines an object, the second in the level 5
    // entry.
    tellLevel(LevelEvent::HintRewarded, "TorchHint", this);
    hint("TorchHint", 5, 1, -1, TorchHintImage);
}

// Pictures a level screen does not carry are left alone.
void HintsManager::Reset() {
    // Walks the same table as the name lookup, and touches only the pictures: outlines and
    // revealed objects keep their state.
    for (auto& [name, picture] : pictures())
        if (GameObject* o = picture->tryGet()) o->setActive(false);
}

}  // namespace nd
