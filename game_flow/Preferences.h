#pragma once
// The player's progress in memory, written back to stored settings as a block. Carried by an
// object of the first screen that lives for the whole run; reached through Preferences::Instance.
//
// Coins: "score" has writers that bypass Preferences (the level screen's coin counter, the main
// menu's coin reward). The store is therefore the truth for coins: Score() reads it, and Save
// takes the stored count before it writes the block back, so a Save never puts back an older
// count than the one stored.
#include <cstdint>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

template <class T>
class ClassBuilder;

class Preferences : public Component {
public:
    static inline Ref<Preferences> Instance = instanceRef<Preferences>("Preferences.Instance");

    void awake() override;
    void start() override;

    // Reads the eight keys into the fields ("level", "levelUnlock", "score", "rateUs",
    // "control", "swordSelected", "sword1Unlock", "sword2Unlock").
    void Load();
    // Writes the eight fields to their keys in that order, then commits the store.
    void Save();
    // Deletes every stored key, commits, then loads the defaults.
    void Reset();

    int Level() const { return _level; }
    int LevelUnlock() const { return _levelUnlock; }
    int Score() const;
    int RateUs() const { return _rateUs; }
    int SwordSelected() const { return _SwordSelected; }
    int Sword1Unlock() const { return _Sword1Unlock; }
    int Sword2Unlock() const { return _Sword2Unlock; }
    int Control() const { return _control; }

    // Each stores its value, then saves all eight.
    void setLevel(int v);
    void setLevelUnlock(int v);
    void setScore(int v);
    void setRateUs(int v);
    void setSwordSelected(int v);
    void setSword1Unlock(int v);
    void setSword2Unlock(int v);
    void setControl(int v);

    // The eight fields by their own names, so checks can read what was loaded.
    static void reflectFields(ClassBuilder<Preferences>& r);

private:
    std::int32_t _level = 1;
    std::int32_t _levelUnlock = 1;
    std::int32_t _score = 0;
    std::int32_t _rateUs = 1;
    std::int32_t _SwordSelected = 1;
    std::int32_t _Sword1Unlock = 0;
    std::int32_t _Sword2Unlock = 0;
    std::int32_t _control = 1;
};

}  // namespace nd
