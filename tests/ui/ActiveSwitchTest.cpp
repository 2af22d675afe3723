// Showing and hiding objects from scene events, and keeping objects out of the way while an
// object shows (a cutscene hides the HUD).
#include <gtest/gtest.h>

#include "platform/ui/ActiveSwitch.h"

#include "UiFixture.h"

namespace ndtest {

TEST(ActiveSwitch, HidesWhileShownAndBringsBackOnlyWhatItHid) {
    UiFixture f;
    nd::GameObject* hud = f.world.createObject("Hud");
    nd::GameObject* already = f.world.createObject("AlreadyHidden");
    already->setActive(false);
    nd::GameObject* scene = f.world.createObject("Cutscene");
    scene->setActive(false);
    auto* s = scene->addComponent<nd::ActiveSwitch>();
    s->hideWhileShown = {hud, already, nullptr};

    callOperation(*s, "Show");
    EXPECT_TRUE(scene->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    callOperation(*s, "Hide");
    EXPECT_FALSE(scene->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(already->activeSelf());  // it was not this switch's to hide

    callOperation(*s, "Toggle");
    EXPECT_TRUE(scene->activeSelf());
    f.world.destroyImmediate(hud);  // gone meanwhile: nothing to bring back
    callOperation(*s, "Toggle");
    EXPECT_FALSE(scene->activeSelf());
}

}  // namespace ndtest
