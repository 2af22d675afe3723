#pragma once
// The dialog boxes of the level being played: up to four, opened at story moments by the level
// scripts, the neighbour's reactions and the player's pick-ups, closed by the dialogs' close
// control. Every level root carries its own, so `instance` is always the current level's.
//
// Which boxes each operation shows and hides, and whether it hides the on-screen controls
// (GameManager's playerControls), follows the level's answers: a level may keep dialog 4 away
// while dialogs 1 to 3 show, or close dialog 4 with the others. A box a
// level does not have may be left unset: hiding it is nothing, showing it is an error line.
#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class dialoges : public Component {
public:
    static inline Ref<dialoges> instance = instanceRef<dialoges>("dialoges.instance");

    Ref<GameObject> Dialouge1;
    Ref<GameObject> Dialouge2;
    Ref<GameObject> Dialouge3;
    Ref<GameObject> Dialouge4;

    void start() override { instance = this; }

    void Dialoge1On();
    void Dialoge2On();
    void Dialoge3On();
    void Dialoge4On();
    // Bound to the close control: time runs again, dialogs hidden, controls back.
    void Dialogesoff();

private:
    void open(int which, const char* operation);
    void shows(Ref<GameObject>& box, bool on, const char* operation);
    void controls(bool on, const char* operation);
};

}  // namespace nd
