/*
 * Runs level 11 from its opening, through a typed password, to a chain of five closing cutscenes.
 * update() copies the input field's text into Password while the field is visible, and
 * Check_Password() compares that copy with ComputerPassword. A match calls CutScene2(), which
 * clears the doors and the neighbour at once and starts CutScene2On(). From there each sequence
 * waits out its own time, swaps one cutscene for the next and starts its successor, until
 * CutScene6off() calls LevelComplete().
 */
#include "levels/Level11.h"

#include "front_end/dialoges.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiInputField.h"

namespace nd {

// The level's answers reach PasswordText by the string given here, so the two must stay the same.
// The cutscene times and the two password strings are not marked required; the object references
// are.
ND_COMPONENT(Level11) {
    r.field("Player", &Level11::Player)
        .required()
        .field("Playerthings", &Level11::Playerthings)
        .required()
        .field("Enemy", &Level11::Enemy)
        .required()
        .field("StoreRoomInterior", &Level11::StoreRoomInterior)
        .required()
        .field("Cutscene1", &Level11::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level11::Cutscene1Offtime)
        .field("ClosedLowerRoomDoor", &Level11::ClosedLowerRoomDoor)
        .required()
        .field("ClosedMainDoor", &Level11::ClosedMainDoor)
        .required()
        .field("ClosedLeftUpperRoomDoor", &Level11::ClosedLeftUpperRoomDoor)
        .required()
        .field("ClosedUpperRightRoomDoor", &Level11::ClosedUpperRightRoomDoor)
        .required()
        .field("ClosedUpperMostRightRoomDoor", &Level11::ClosedUpperMostRightRoomDoor)
        .required()
        .field("Cutscene2", &Level11::Cutscene2)
        .required()
        .field("Cutscene2Offtime", &Level11::Cutscene2Offtime)
        .field("Cutscene3", &Level11::Cutscene3)
        .required()
        .field("Cutscene3Offtime", &Level11::Cutscene3Offtime)
        .field("Cutscene4", &Level11::Cutscene4)
        .required()
        .field("Cutscene4Offtime", &Level11::Cutscene4Offtime)
        .field("Cutscene5", &Level11::Cutscene5)
        .required()
        .field("Cutscene5Offtime", &Level11::Cutscene5Offtime)
        .field("Cutscene6", &Level11::Cutscene6)
        .required()
        .field("Cutscene6Offtime", &Level11::Cutscene6Offtime)
        .field("Computer", &Level11::Computer)
        .required()
        .field("MagicEuraLight", &Level11::MagicEuraLight)
        .required()
        .field("LevelUnlockInputField", &Level11::LevelUnlockInputField)
        .required()
        .field("PasswordText", &Level11::PasswordText)
        .required()
        .field("Password", &Level11::Password)
        .field("ComputerPassword", &Level11::ComputerPassword)
        .op("Check_Password", &Level11::Check_Password)
        .op("CutScene2", &Level11::CutScene2)
        .op("Cutscene1Off", &Level11::Cutscene1Off)
        .op("CutScene2On", &Level11::CutScene2On)
        .op("CutScene2off", &Level11::CutScene2off)
        .op("CutScene3off", &Level11::CutScene3off)
        .op("CutScene4off", &Level11::CutScene4off)
        .op("CutScene5off", &Level11::CutScene5off)
        .op("CutScene6off", &Level11::CutScene6off);
}

using staging::show;

void Level11::start() {
    instance = this;
    LevelScript::enroll(*this);
    // Nothing in this script shows the interior again, so it stays hidden as far as the level's
    // own steps go.
    show(*this, "start", StoreRoomInterior, false);
    show(*this, "start", Player, false);
    show(*this, "start", Playerthings, false);
    show(*this, "start", Cutscene1, true);
    startSequence(Cutscene1Off());
}

Sequence Level11::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Player, true);
    show(*this, "Cutscene1Off", Playerthings, true);
    // start() does not hide the computer, the light or the neighbour, so until this point they are
    // in whatever state the level's content gives them. The player and Playerthings, by contrast,
    // were hidden by start().
    show(*this, "Cutscene1Off", Computer, true);
    show(*this, "Cutscene1Off", MagicEuraLight, true);
    show(*this, "Cutscene1Off", Cutscene1, false);
    show(*this, "Cutscene1Off", Enemy, true);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

void Level11::update() {
    // A missing field and a hidden one both end the update here. activeInHierarchy() also counts
    // the parents, so a field that is itself on but sits under a hidden parent is not read.
    // Password then keeps the last text copied.
    GameObject* field = LevelUnlockInputField.tryGet();
    if (!field || !field->activeInHierarchy()) return;
    staging::step(*this, "update", [&] {
        Password = staging::componentOn<UiInputField>(LevelUnlockInputField, "UiInputField").text;
    });
}

// The whole text, byte for byte: other capitals or a space more are another password. A level
// whose content gives no password opens to nothing, not to an empty text.
void Level11::Check_Password() {
    // What is compared is the copy made by the last update() that saw the field visible, not the
    // field itself. With ComputerPassword "Abc", a typed "abc" or "Abc " does nothing: the text
    // stays in the field and the player can try again.
    if (!ComputerPassword.empty() && Password == ComputerPassword) CutScene2();
}

// All of this happens before the delay in CutScene2On(), while the player is still shown: the
// doors are gone and the neighbour is out of play during that time. Hiding the field also stops
// update() from copying text.
void Level11::CutScene2() {
    show(*this, "CutScene2", LevelUnlockInputField, false);
    show(*this, "CutScene2", ClosedLowerRoomDoor, false);
    show(*this, "CutScene2", ClosedMainDoor, false);
    show(*this, "CutScene2", ClosedLeftUpperRoomDoor, false);
    show(*this, "CutScene2", ClosedUpperRightRoomDoor, false);
    show(*this, "CutScene2", ClosedUpperMostRightRoomDoor, false);
    show(*this, "CutScene2", Enemy, false);
    startSequence(CutScene2On());
}

Sequence Level11::CutScene2On() {
    // With the default times the win comes about 22.5 seconds after the right password: 1.5 here,
    // 5 for Cutscene2 and 4 for each of Cutscene3 to Cutscene6.
    co_await wait(kCutScene2Delay);
    show(*this, "CutScene2On", Player, false);
    show(*this, "CutScene2On", Playerthings, false);
    show(*this, "CutScene2On", Cutscene2, true);
    startSequence(CutScene2off());
}

Sequence Level11::CutScene2off() {
    co_await wait(Cutscene2Offtime);
    // Leaving the glowing area hides only the lock box, so a password clue once shown stays up
    // until this line takes it away, after Cutscene2 has had its time.
    show(*this, "CutScene2off", PasswordText, false);
    show(*this, "CutScene2off", Cutscene2, false);
    show(*this, "CutScene2off", Cutscene3, true);
    startSequence(CutScene3off());
}

Sequence Level11::CutScene3off() {
    co_await wait(Cutscene3Offtime);
    show(*this, "CutScene3off", Cutscene3, false);
    show(*this, "CutScene3off", Cutscene4, true);
    startSequence(CutScene4off());
}

Sequence Level11::CutScene4off() {
    co_await wait(Cutscene4Offtime);
    show(*this, "CutScene4off", Cutscene4, false);
    show(*this, "CutScene4off", Cutscene5, true);
    startSequence(CutScene5off());
}

Sequence Level11::CutScene5off() {
    co_await wait(Cutscene5Offtime);
    show(*this, "CutScene5off", Cutscene5, false);
    show(*this, "CutScene5off", Cutscene6, true);
    startSequence(CutScene6off());
}

Sequence Level11::CutScene6off() {
    co_await wait(Cutscene6Offtime);
    // Cutscene6 is left showing when the level is won; unlike the earlier ones it has no successor
    // to make room for.
    staging::step(*this, "CutScene6off", [] { GameManager::instance->LevelComplete(); });
}

}  // namespace nd
