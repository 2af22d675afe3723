#pragma once
// The level selection: one button per level on a horizontally scrolling strip, every level
// open. A level button stores its level and opens the level screen 5 s later; back returns to
// the main menu 1 s later. The loading overlay covers the screen meanwhile, and only the first
// press counts: a later tap (another level, back) neither loads a second scene nor changes the
// stored choice.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class RectTransform;
class UiButton;

class LevelSelection : public Component {
public:
    static constexpr float kLoadDelay = 5;
    static constexpr float kBackDelay = 1;

    std::vector<Ref<UiButton>> levels;  // element n - 1 is level n
    Ref<GameObject> loading;
    Ref<RectTransform> Content;

    void start() override;

    void btnSelectLevel(int levelNum);
    void btn_back();
    void Back();
    Sequence LoadLoading();

    // Where the strip starts for the highest unlocked level: its x, or none to leave it where
    // the scene placed it.
    static bool stripPosition(int levelUnlock, float& x);

private:
    bool leaving_ = false;
};

}  // namespace nd
