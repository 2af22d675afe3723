#include "front_end/dialoges.h"

#include "game_flow/GameManager.h"
#include "game_flow/LevelEvents.h"
#include "game_flow/ModalPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {

ND_COMPONENT(dialoges) {
    r.field("Dialouge1", &dialoges::Dialouge1)
        .required()
        .field("Dialouge2", &dialoges::Dialouge2)
        .field("Dialouge3", &dialoges::Dialouge3)
        .field("Dialouge4", &dialoges::Dialouge4)
        .op("Dialoge1On", &dialoges::Dialoge1On)
        .op("Dialoge2On", &dialoges::Dialoge2On)
        .op("Dialoge3On", &dialoges::Dialoge3On)
        .op("Dialoge4On", &dialoges::Dialoge4On)
        .op("Dialogesoff", &dialoges::Dialogesoff);
}

// A dialog is a modal panel: one shown while another panel is open waits for its turn.
void dialoges::shows(Ref<GameObject>& box, bool on, const char* operation) {
    if (!on && !box) return;
    World::guarded(&gameObject(), this, operation,
                   [&] { on ? ModalPanel::show(*box) : ModalPanel::hide(*box); });
}

void dialoges::controls(bool on, const char* operation) {
    // The manager is looked up inside the guarded call, so failing to reach it falls under the
    // same guard as the switch.
    World::guarded(&gameObject(), this, operation,
                   [&] { GameManager::instance->playerControls->setActive(on); });
}

// Dialog `which` shown and the other first three hidden; dialogs 2 to 4 hide the controls first.
// Dialog 4 is left as it is by the others, unless the level answers that it goes too.
void dialoges::open(int which, const char* operation) {
    if (which != 1) controls(false, operation);
    Ref<GameObject>* boxes[] = {&Dialouge1, &Dialouge2, &Dialouge3};
    for (int k = 1; k <= 3; ++k) shows(*boxes[k - 1], k == which, operation);
    if (which == 4)
        shows(Dialouge4, true, operation);
    else if (tellLevel(LevelEvent::DialogShown, operation, this))
        shows(Dialouge4, false, operation);
}

void dialoges::Dialoge1On() { open(1, "Dialoge1On"); }
void dialoges::Dialoge2On() { open(2, "Dialoge2On"); }
void dialoges::Dialoge3On() { open(3, "Dialoge3On"); }
void dialoges::Dialoge4On() { open(4, "Dialoge4On"); }

void dialoges::Dialogesoff() {
    Engine::current().time().timeScale = 1;
    shows(Dialouge1, false, "Dialogesoff");
    shows(Dialouge2, false, "Dialogesoff");
    shows(Dialouge3, false, "Dialogesoff");
    if (tellLevel(LevelEvent::DialogClosed, "Dialogesoff", this))
        shows(Dialouge4, false, "Dialogesoff");
    controls(true, "Dialogesoff");
}

}  // namespace nd
