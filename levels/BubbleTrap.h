#pragma once
// The bubble trap, as the levels that set it (13 and 20) share it: the opening hides the player,
// the player's things and the neighbour behind cutscene 1 with the main entrance shut; once the
// cutscene is over the player and the neighbour are back, the entrance stands open (both of its
// door objects gone: the way out once the neighbour is caught) and dialog 1 shows. The catch,
// the lift and the release are the bubble's own (the reactions); the release lights
// `LevelCompleteMagicEura`, the way out, through the level's answers.
//
// A level's script holds these fields by deriving from BubbleTrap beside Component, registers
// them with `BubbleTrap::reflect(r)` in its own table, calls `hideForOpening` from its opening
// and `endOpening` from its `Cutscene1Off` after waiting `Cutscene1Offtime`.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

struct BubbleTrap {
    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;  // the player's things: never back in these levels
    Ref<GameObject> Enemy;
    Ref<GameObject> MainDoor;
    Ref<GameObject> Cutscene1;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> LevelCompleteMagicEura;
    float Cutscene1Offtime = 7;

    // The opening's steps of operation `operation` of `script`.
    void hideForOpening(Component& script, const char* operation);
    // Cutscene 1 over: the entrance open, the player and the neighbour back, dialog 1.
    void endOpening(Component& script, const char* operation);

    template <class T>
    static void reflect(ClassBuilder<T>& r) {
        r.field("Player", &T::Player)
            .required()
            .field("Playerthings", &T::Playerthings)
            .required()
            .field("Enemy", &T::Enemy)
            .required()
            .field("MainDoor", &T::MainDoor)
            .required()
            .field("Cutscene1", &T::Cutscene1)
            .required()
            .field("ClosedMainDoor", &T::ClosedMainDoor)
            .required()
            .field("LevelCompleteMagicEura", &T::LevelCompleteMagicEura)
            .required()
            .field("Cutscene1Offtime", &T::Cutscene1Offtime);
    }
};

}  // namespace nd
