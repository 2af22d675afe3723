#pragma once
// A screen's controls and read-outs that step aside while something takes the whole view (a
// cutscene, the caught view). `ControlsAside` sits once on the screen's canvas and lists them in
// `controls`; any object carrying `TakesTheView` hides them for as long as it is on, and when the
// last such object goes off they come back: only those it hid, so a control something else hid
// meanwhile stays hidden. A listed control shown while the view is taken (a dialog closing
// brings the controls back) is hidden again within the frame. The touch overlay's stick and look
// area ask `held()` and step aside too.
#include <vector>

#include "platform/core/Component.h"

namespace nd {

class ControlsAside : public Component {
public:
    std::vector<Ref<GameObject>> controls;

    // Whether an object that takes the view is on.
    static bool held();
    // `who` takes the view until it lets go or is gone; the controls of the live screen follow.
    static void take(Component& who);
    static void letGo(Component& who);
    // Whether the live screen holds `control` aside now (it comes back with the view).
    static bool keepsAside(const GameObject& control);

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void apply();
    std::vector<Ref<GameObject>> hidden_;
};

// On a cutscene object (or any view that takes the screen): while it is on, the screen's
// controls step aside.
class TakesTheView : public Component {
public:
    void onEnable() override { ControlsAside::take(*this); }
    void onDisable() override { ControlsAside::letGo(*this); }
    void onDestroy() override { ControlsAside::letGo(*this); }
};

}  // namespace nd
