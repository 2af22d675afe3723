/*
 * Holds the player's progress in fields that mirror the stored settings. Load fills them from
 * StoredKeys; each setter changes one field and calls Save, which writes all eight and commits.
 * The fields must therefore be loaded before a setter runs. The score differs: the stored value
 * wins over the field, both in Score() and in Save.
 */
#include "game_flow/Preferences.h"

#include "game_flow/StoredKeys.h"
#include "platform/core/Reflection.h"
#include "platform/services/StoredSettings.h"

namespace nd {

ND_COMPONENT(Preferences) { Preferences::reflectFields(r); }

void Preferences::reflectFields(ClassBuilder<Preferences>& r) {
    r.field("_level", &Preferences::_level)
        .field("_levelUnlock", &Preferences::_levelUnlock)
        .field("_score", &Preferences::_score)
        .field("_rateUs", &Preferences::_rateUs)
        .field("_SwordSelected", &Preferences::_SwordSelected)
        .field("_Sword1Unlock", &Preferences::_Sword1Unlock)
        .field("_Sword2Unlock", &Preferences::_Sword2Unlock)
        .field("_control", &Preferences::_control)
        .op("Load", &Preferences::Load)
        .op("Save", &Preferences::Save)
        .op("Reset", &Preferences::Reset);
}

// Loaded at once as well as before the first frame: a setter used in between (a level chosen
// before the first screen has run a frame) would otherwise save the constructor values over the
// stored progress.
void Preferences::awake() {
    // Unlike MainGameManager, the newest component takes over the handle, so later callers use the
    // copy that woke last.
    Instance = this;
    Load();
}

void Preferences::start() { Load(); }

void Preferences::Load() {
    _level = StoredKeys::level.read();
    _levelUnlock = StoredKeys::levelUnlock.read();
    _score = StoredKeys::score.read();
    _rateUs = StoredKeys::rateUs.read();
    _control = StoredKeys::control.read();
    _SwordSelected = StoredKeys::swordSelected.read();
    _Sword1Unlock = StoredKeys::sword1Unlock.read();
    _Sword2Unlock = StoredKeys::sword2Unlock.read();
}

void Preferences::Save() {
    // Takes in a score that was stored without going through this object. With 150 stored and 100
    // in the field, saving a new level would otherwise put the score back to 100.
    _score = StoredKeys::score.readOr(_score);
    StoredKeys::level.write(_level);
    StoredKeys::levelUnlock.write(_levelUnlock);
    StoredKeys::score.write(_score);
    StoredKeys::rateUs.write(_rateUs);
    StoredKeys::control.write(_control);
    StoredKeys::swordSelected.write(_SwordSelected);
    StoredKeys::sword1Unlock.write(_Sword1Unlock);
    StoredKeys::sword2Unlock.write(_Sword2Unlock);
    StoredKeys::commit();
}

void Preferences::Reset() {
    StoredSettings::instance().deleteAll();
    StoredKeys::commit();
    // Without this reload the fields would keep the old progress, and the next setter's Save would
    // write it back.
    Load();
}

int Preferences::Score() const { return StoredKeys::score.readOr(_score); }

void Preferences::setLevel(int v) {
    _level = v;
    Save();
}

void Preferences::setLevelUnlock(int v) {
    _levelUnlock = v;
    Save();
}

void Preferences::setScore(int v) {
    _score = v;
    // Must come before Save, which rereads the score from the store. Setting 200 over a stored 150
    // without this write would turn _score back into 150.
    StoredKeys::score.write(v);
    Save();
}

void Preferences::setRateUs(int v) {
    _rateUs = v;
    Save();
}

void Preferences::setSwordSelected(int v) {
    _SwordSelected = v;
    Save();
}

void Preferences::setSword1Unlock(int v) {
    _Sword1Unlock = v;
    Save();
}

void Preferences::setSword2Unlock(int v) {
    _Sword2Unlock = v;
    Save();
}

void Preferences::setControl(int v) {
    _control = v;
    Save();
}

}  // namespace nd
