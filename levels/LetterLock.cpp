/*
 * Runs a lock that takes its combination letter by letter, and switches the doors, the close-up
 * and the house lights around it. everyFrame runs checkLetters while the input field is active;
 * one flag moving along the LetterStep fields marks the letter that is due. Once the fifth letter
 * has cleared the flags, openLock and then leaveLock end the close-up.
 */
#include "levels/LetterLock.h"

#include <stdexcept>

#include "front_end/dialoges.h"
#include "levels/LevelStaging.h"
#include "neighbour_world/LockOpenningScript.h"
#include "platform/effects/Light.h"
#include "platform/effects/RenderSettings.h"
#include "platform/ui/UiInputField.h"

namespace nd {

using staging::show;

std::array<std::int32_t*, LetterLock::kLetters> LetterLock::steps() {
    return {&LetterStep1, &LetterStep2, &LetterStep3, &LetterStep4, &LetterStep5};
}

int LetterLock::waitingStep() const {
    // The lowest flag holding 1 wins if several are set.
    const std::int32_t flags[kLetters] = {LetterStep1, LetterStep2, LetterStep3, LetterStep4,
                                          LetterStep5};
    for (int k = 0; k < kLetters; ++k)
        if (flags[k] == 1) return k + 1;
    return 0;
}

void LetterLock::checkLetters(Component& script, const char* operation) {
    staging::step(script, operation, [&] {
        auto* field = LevelUnlockInputField->getComponent<UiInputField>();
        if (!field)
            throw std::runtime_error("LevelUnlockInputField: " + LevelUnlockInputField->path() +
                                     " has no UiInputField");
        Password = field->text;
    });
    // Shown on every check, before the text is compared, so it does not depend on a letter being
    // taken.
    show(script, operation, PasswordComplete, true);

    const int k = waitingStep();
    if (k == 0) return;
    // A combination with fewer letters than the lock has steps never opens it.
    if (Combination.size() < std::size_t(kLetters)) return;
    if (Password != Combination.substr(0, std::size_t(k))) return;

    // With k = 3 and a combination of ABCDE, the text had to be ABC and the letter is C, which
    // names the animator bool.
    const std::string letter = Combination.substr(std::size_t(k - 1), 1);
    staging::step(script, operation, [&] {
        // Cleared with the first letter only; later letters leave it alone.
        if (k == 1) HandAnimator->setBool("UnlockLocker", false);
        HandAnimator->setBool(letter, true);
    });
    staging::step(script, operation, [&] { LockAnimator->setBool(letter, true); });

    const auto flags = steps();
    if (k < kLetters) {
        *flags[std::size_t(k - 1)] = 0;
        *flags[std::size_t(k)] = 1;
        // Starts at the second letter's prompt: after k = 2 the flag moves to LetterStep3 and
        // prompts[1] is LetterPrompt3.
        const Ref<GameObject>* prompts[] = {&LetterPrompt2, &LetterPrompt3, &LetterPrompt4,
                                            &LetterPrompt5};
        show(script, operation, *prompts[k - 1], true);
    } else {
        // With every flag at 0, waitingStep returns 0 and later frames stop before this point, so
        // the enter control is switched on once.
        for (std::int32_t* f : flags) *f = 0;
        show(script, operation, LevelUnlockInputFieldEnter, true);
    }
}

void LetterLock::beforeLocking(Component& script, const char* operation) {
    show(script, operation, KitchenOpenRoomDoor2, true);
    show(script, operation, KitchenClosedRoomDoor, false);
    show(script, operation, Locker, false);
}

// Sets the same three objects as beforeLocking, each the other way round; the two door objects are
// always opposite.
void LetterLock::lockIn(Component& script, const char* operation) {
    show(script, operation, KitchenOpenRoomDoor2, false);
    show(script, operation, KitchenClosedRoomDoor, true);
    show(script, operation, Locker, true);
}

void LetterLock::everyFrame(Component& script, const char* operation) {
    // An empty reference, or a field hidden by itself or by a parent, skips the check; the step
    // flags keep their place until it shows again.
    if (GameObject* field = LevelUnlockInputField.tryGet(); field && field->activeInHierarchy())
        checkLetters(script, operation);
}

void LetterLock::openLock(Component& script, const char* operation, const Ref<GameObject>& enemy) {
    staging::step(script, operation, [&] { HandAnimator->setBool("OpenLock", true); });
    staging::step(script, operation, [&] { LockAnimator->setBool("OpenLock", true); });
    staging::step(script, operation, [] { LockOpenningScript::instance->setEnabled(false); });
    show(script, operation, LockOpenningObject, false);
    show(script, operation, PlayerThinhgs, true);
    show(script, operation, enemy, true);
}

void LetterLock::leaveLock(Component& script, const char* operation) {
    show(script, operation, KitchenOpenRoomDoor2, true);
    show(script, operation, KitchenClosedRoomDoor, false);
    // Goes off before PasswordComplete does: while the field shows, everyFrame would switch
    // PasswordComplete on again.
    show(script, operation, LevelUnlockInputField, false);
    staging::step(script, operation, [] {
        LockOpenningScript& lock = *LockOpenningScript::instance;
        lock.HandLock->setActive(false);
        lock.DoorLock->setActive(false);
        lock.setEnabled(false);
    });
    show(script, operation, PasswordComplete, false);
    staging::step(script, operation, [&] {
        auto* sun = DirectionalLight->getComponent<Light>();
        if (!sun)
            throw std::runtime_error("DirectionalLight: " + DirectionalLight->path() +
                                     " has no Light");
        // A black light adds nothing to the scene, though its object stays active.
        sun->color = Color{0, 0, 0, 1};
    });
    for (const Ref<GameObject>& lamp : HouseLamps) staging::putOut(script, operation, lamp);
    RenderSettings::setAmbientSkyColor(DarkAmbient);
    staging::step(script, operation, [] { dialoges::instance->Dialoge2On(); });
}

}  // namespace nd
