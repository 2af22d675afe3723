#pragma once
// The letter locker in the kitchen, as the levels that lock it (12 and 24) share it: the player
// steps up to the locker, the view goes to the hands at the lock and a text field takes the
// five-letter combination. The lock takes the letters one at a time: step k waits until the
// whole text is exactly the first k letters of the combination (case counts), then turns the
// k-th letter on the lock (a bool of that letter's name on the hands and on the lock) and shows
// the prompt for the next one. So a combination pasted whole, a wrong letter or a lower-case one
// is simply not taken, and the lock never goes back. After the fifth letter the enter control
// shows; it opens the locker.
//
// A level's script holds these fields (the names its scene and the shared hooks use) by
// deriving from LetterLock beside Component, registers them with `LetterLock::reflect(r)` in its
// own table and calls the steps below from its per-frame step and its operations. The
// combination itself is scene content (`Combination`), never a constant of the code.
#include <array>
#include <cstdint>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace nd {

struct LetterLock {
    static constexpr int kLetters = 5;

    Ref<Animator> HandAnimator;  // the hands in the close-up
    Ref<Animator> LockAnimator;  // the lock in the close-up
    Ref<GameObject> LevelUnlockInputField;
    Ref<GameObject> LevelUnlockInputFieldEnter;
    Ref<GameObject> PasswordComplete;
    Ref<GameObject> LetterPrompt2;
    Ref<GameObject> LetterPrompt3;
    Ref<GameObject> LetterPrompt4;
    Ref<GameObject> LetterPrompt5;
    Ref<GameObject> LockOpenningObject;
    Ref<GameObject> PlayerThinhgs;
    Ref<GameObject> KitchenOpenRoomDoor2;
    Ref<GameObject> KitchenClosedRoomDoor;
    Ref<GameObject> DirectionalLight;
    Ref<GameObject> Locker;
    std::string Combination;  // the five letters, upper case
    std::string Password;     // what the field holds, copied every frame of the check
    std::int32_t LetterStep1 = 1;
    std::int32_t LetterStep2 = 0;
    std::int32_t LetterStep3 = 0;
    std::int32_t LetterStep4 = 0;
    std::int32_t LetterStep5 = 0;
    // The dark house: the lamps that go out with the sun, and the sky light left.
    std::vector<Ref<GameObject>> HouseLamps;
    Color DarkAmbient{0.02f, 0.022f, 0.03f, 1};

    // The step that waits (1 to 5), 0 once all five letters are in.
    int waitingStep() const;

    // The opening, while the neighbour is at the locker: the kitchen door open, no locker yet.
    void beforeLocking(Component& script, const char* operation);
    // The player locked in: the kitchen door shut and the locker on its wall.
    void lockIn(Component& script, const char* operation);
    // One frame of the letter check, while the field is shown.
    void checkLetters(Component& script, const char* operation);
    // A level's per-frame step: the letter check, on the frames the field shows.
    void everyFrame(Component& script, const char* operation);
    // The enter control: the lock opens in the close-up; the locker's trigger and close-up object
    // go, the player's own view objects and `enemy` come back.
    void openLock(Component& script, const char* operation, const Ref<GameObject>& enemy);
    // Some seconds after openLock: the kitchen door opens again, the close-up goes and the house
    // turns dark (the sun black, the lamps out).
    void leaveLock(Component& script, const char* operation);

    template <class T>
    static void reflect(ClassBuilder<T>& r) {
        r.field("HandAnimator", &T::HandAnimator)
            .required()
            .field("LockAnimator", &T::LockAnimator)
            .required()
            .field("LevelUnlockInputField", &T::LevelUnlockInputField)
            .required()
            .field("LevelUnlockInputFieldEnter", &T::LevelUnlockInputFieldEnter)
            .required()
            .field("PasswordComplete", &T::PasswordComplete)
            .required()
            .field("LetterPrompt2", &T::LetterPrompt2)
            .required()
            .field("LetterPrompt3", &T::LetterPrompt3)
            .required()
            .field("LetterPrompt4", &T::LetterPrompt4)
            .required()
            .field("LetterPrompt5", &T::LetterPrompt5)
            .required()
            .field("LockOpenningObject", &T::LockOpenningObject)
            .required()
            .field("PlayerThinhgs", &T::PlayerThinhgs)
            .required()
            .field("KitchenOpenRoomDoor2", &T::KitchenOpenRoomDoor2)
            .required()
            .field("KitchenClosedRoomDoor", &T::KitchenClosedRoomDoor)
            .required()
            .field("DirectionalLight", &T::DirectionalLight)
            .required()
            .field("Locker", &T::Locker)
            .required()
            .field("Combination", &T::Combination)
            .field("Password", &T::Password)
            .field("LetterStep1", &T::LetterStep1)
            .field("LetterStep2", &T::LetterStep2)
            .field("LetterStep3", &T::LetterStep3)
            .field("LetterStep4", &T::LetterStep4)
            .field("LetterStep5", &T::LetterStep5)
            .field("HouseLamps", &T::HouseLamps)
            .field("DarkAmbient", &T::DarkAmbient);
    }

private:
    std::array<std::int32_t*, kLetters> steps();
};

}  // namespace nd
