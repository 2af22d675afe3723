// A screen's controls and read-outs step aside while any view that takes the screen is on (a
// cutscene, the caught view) and come back when the last one goes: only those they hid, and
// a control shown meanwhile goes again.
#include <gtest/gtest.h>

#include "platform/ui/ControlsAside.h"

#include "UiFixture.h"

namespace ndtest {

TEST(ControlsAside, StepAsideWhileAnyViewIsOnAndComeBackWhenTheLastGoes) {
    UiFixture f;
    nd::GameObject* canvas = f.world.createObject("Canvas");
    nd::GameObject* pause = f.world.createObject("btnPause", canvas);
    nd::GameObject* coins = f.world.createObject("Coins", canvas);
    nd::GameObject* already = f.world.createObject("PickUpButton", canvas);
    already->setActive(false);
    auto* aside = canvas->addComponent<nd::ControlsAside>();
    aside->controls = {pause, coins, already, nullptr};
    const auto view = [&](const char* name) {
        nd::GameObject* o = f.world.createObject(name);
        o->setActive(false);
        o->addComponent<nd::TakesTheView>();
        return o;
    };
    nd::GameObject* cutscene = view("Cutscene1");
    nd::GameObject* caught = view("CaughtView");
    const auto shown = [&] { return std::pair{pause->activeSelf(), coins->activeSelf()}; };

    f.engine.frame(1.0f / 60);
    EXPECT_FALSE(nd::ControlsAside::held());
    EXPECT_EQ(shown(), std::pair(true, true));

    cutscene->setActive(true);
    EXPECT_TRUE(nd::ControlsAside::held());
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_TRUE(nd::ControlsAside::keepsAside(*pause));
    EXPECT_FALSE(nd::ControlsAside::keepsAside(*already));
    caught->setActive(true);
    cutscene->setActive(false);
    EXPECT_EQ(shown(), std::pair(false, false)) << "another view still takes the screen";

    pause->setActive(true);  // a dialog closing brings a control back meanwhile
    f.engine.frame(1.0f / 60);
    EXPECT_FALSE(pause->activeSelf());

    caught->setActive(false);
    EXPECT_FALSE(nd::ControlsAside::held());
    EXPECT_EQ(shown(), std::pair(true, true));
    EXPECT_FALSE(already->activeSelf()) << "it was not theirs to hide";

    // A view removed while on (its scene going) lets go by being gone.
    cutscene->setActive(true);
    EXPECT_EQ(shown(), std::pair(false, false));
    f.world.destroyImmediate(cutscene);
    f.engine.frame(1.0f / 60);
    EXPECT_FALSE(nd::ControlsAside::held());
    EXPECT_EQ(shown(), std::pair(true, true));
}

}  // namespace ndtest
