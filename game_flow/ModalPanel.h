#pragma once
// A panel that waits for the player's answer: a dialog, the mission, the hint panel. One is open
// at a time. A panel shown while another is open waits, hidden, and opens once the ones before
// it have closed, in the order they were shown; however it was shown (a level script, a button,
// a switch), since the rule is kept where the panel comes to life.
//
// While one is open the neighbour stands still (`anyOpen`): a panel covering the view never
// leaves him free to walk up unseen, and the player is held with him. Opening a panel lets go of
// the captured pointer, so that its buttons can be clicked at once; when the last of a run of
// panels closes, the capture comes back if it was on as the first one opened.
//
// The pause panel comes over everything: while it shows (`putAside`) the open panel waits first
// in line and comes back as the level resumes (`bringBack`).
//
// A panel that `stepsAside` (the mission, which can be read again at any time) makes way for any
// other: open when another asks, it is hidden and waits first in line, to come back after it.
//
// Once the level's end has begun (won, lost, the neighbour's catch under way: GameManager's
// `ending`), what is open or waiting goes and no panel opens again over the end's panels; a
// level's later asks are dropped quietly.
//
// Panels are hidden and shown by their objects' active flags as always; `show` and `hide` only
// add the waiting. A panel without the component gets it from `show`.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class ModalPanel : public Component {
public:
    // Shows `panel` now, or once the open panel and those waiting before it have closed.
    static void show(GameObject& panel);
    // Hides `panel`, whether open or waiting.
    static void hide(GameObject& panel);
    // Whether a panel is open now.
    static bool anyOpen();
    // The open panel's object, or null.
    static GameObject* openPanel();
    // Whether `panel` is waiting for its turn.
    static bool waiting(const GameObject& panel);
    // Hides the open panel and every waiting one (the level is ending).
    static void closeAll();
    // While `pause` shows, the open panel is put aside and none opens; back after `bringBack`.
    static void putAside(GameObject& pause);
    static void bringBack();

    bool stepsAside = false;

    // The same for scene events.
    void Show() { show(gameObject()); }
    void Hide() { hide(gameObject()); }

    void onEnable() override;
    void onDisable() override;

private:
    static void openNext();
    static void openStepsAside();
    void hideQuietly();

    static inline Ref<ModalPanel> open_;
    static inline std::vector<Ref<ModalPanel>> waiting_;
    static inline Ref<GameObject> pause_;
    static inline bool relock_ = false;  // the capture was on as this run of panels began
    bool deferring_ = false;
};

}  // namespace nd
