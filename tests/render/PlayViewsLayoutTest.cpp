// The moments of level 1 away from plain play, in the real level screen, at the screen sizes of
// phones held sideways: in each dialog the touch overlay's own round buttons never show (they
// are only the fallback of a scene without thumb controls); in the neighbour's attack view and
// the caught view nothing of the level's controls and read-outs (the play panel) shows either.
// The loss panel then stands over the caught view, which stays the picture.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "app/Options.h"
#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "render/TouchOverlay.h"
#include "tests/scenefile/TempFolder.h"

namespace {

struct PlayViews : ::testing::Test {
    sftest::TempFolder dir;
    std::unique_ptr<nd::GameRuntime> runtime;
    std::unique_ptr<nd::Driver> driver;

    void SetUp() override {
        nd::Options options;
        options.headless = true;
        options.seed = 1;
        options.dataDir = (dir.path() / "data").string();
        options.scenesDir = std::string(ND_TEST_SOURCE_DIR) + "/scenes";
        runtime = nd::GameRuntime::create(options);
        ASSERT_NE(runtime, nullptr);
        driver = runtime->makeDriver();
    }
    void TearDown() override { nd::UiSystem::setScreenSize(1280, 720); }

    nd::World& world() { return runtime->engine().world(); }
    void play(const std::string& lines) {
        std::ostringstream out;
        ASSERT_EQ(driver->runScriptText(lines, out).failed, 0) << out.str();
    }
    nd::GameObject* at(const std::string& path) {
        const auto found = world().resolvePath(path);
        return found.size() == 1 ? found.front() : nullptr;
    }

    // The overlay shows no button of its own, at each size; with `panelToo`, nothing of the play
    // panel is drawn within the screen either.
    void expectNoLevelControls(const std::string& moment, bool panelToo = true) {
        nd::GameObject* panel = at("/Canvas/pnGamePlay");
        ASSERT_NE(panel, nullptr);
        for (const glm::vec2 screen : {glm::vec2(960, 540), glm::vec2(1280, 720),
                                       glm::vec2(1920, 1080), glm::vec2(2400, 1080)}) {
            const std::string where = moment + " at " + std::to_string(int(screen.x)) + "x" +
                                      std::to_string(int(screen.y));
            nd::UiSystem::setScreenSize(screen.x, screen.y);
            std::vector<const nd::GameObject*> open{panel};
            while (!open.empty()) {
                const nd::GameObject* o = open.back();
                open.pop_back();
                for (const nd::GameObject* c : o->children()) open.push_back(c);
                if (!panelToo || !o->activeInHierarchy() || !o->getComponent<nd::UiGraphic>())
                    continue;
                const nd::UiRect r = nd::UiSystem::screenRect(*o);
                const nd::UiRect seen = r.intersect({0, 0, screen.x, screen.y});
                EXPECT_FALSE(seen.width > 0.5f && seen.height > 0.5f)
                    << where << ": " << o->path() << " shows";
            }
            nd::TouchOverlay overlay;
            overlay.layout(screen);
            EXPECT_FALSE(overlay.shown(world()) && overlay.buttonsShown())
                << where << ": the overlay's own buttons show";
        }
    }
};

TEST_F(PlayViews, DialogsShowNoFallbackButtonsAndTheCatchNoneOfTheLevelsControls) {
    play("level 1\n"
         "until 12 expect active /Levels/Level01/Dialogs/Dialouge1 true\n");
    expectNoLevelControls("dialog 1", false);

    // Dialog 3 comes after the alarm's cutscene, with the player in play.
    play("tap /Levels/Level01/Dialogs/Dialouge1/btnClose\n"
         "until 2 expect active /Canvas/panelMission true\n"
         "tap /Canvas/panelMission/btnCloseBriefing\n"
         "expect active /Canvas/pnGamePlay/btnPause true\n"
         "walk /House/Places/FireAlarmFront\n"
         "aim /House//FireAlarm\n"
         "until 2 expect active /Canvas/pnGamePlay/playerControls/PickUpButton true\n"
         "tap /Canvas/pnGamePlay/playerControls/PickUpButton\n"
         "until 12 expect active /Levels/Level01/Dialogs/Dialouge3 true\n");
    expectNoLevelControls("dialog 3", false);
    play("tap /Levels/Level01/Dialogs/Dialouge3//btnClose\n"
         "frames 2\n"
         "expect active /Canvas/pnGamePlay/btnPause true\n"
         "expect active /Canvas/pnGamePlay/playerControls/btnJump true\n");

    // Caught: the attack view, then the caught view, then the loss over that view.
    play("restart\n"
         "level 1\n"
         "until 12 expect active /Levels/Level01/Dialogs/Dialouge1 true\n"
         "tap /Levels/Level01/Dialogs/Dialouge1/btnClose\n"
         "until 2 expect active /Canvas/panelMission true\n"
         "tap /Canvas/panelMission/btnCloseBriefing\n"
         // He walks his first goals at the back of his house: the player goes to him.
         "walk /Levels/Level01/Places/EastLawn\n"
         "until 30 expect field /Enemy NeighbourAi.enemyState == CHASE\n"
         "walk /Enemy\n"
         "until 15 expect active /Enemy/AttackCamera true\n"
         "frames 2\n");
    expectNoLevelControls("the attack view");
    EXPECT_EQ(nd::Camera::active(world()), at("/Enemy/AttackCamera")->getComponent<nd::Camera>());

    play("until 6 expect active /Enemy/CaughtAnim true\n");
    expectNoLevelControls("the caught view");
    nd::Camera* caught = at("/Enemy/CaughtAnim/CaughtCamera")->getComponent<nd::Camera>();
    EXPECT_EQ(nd::Camera::active(world()), caught);
    EXPECT_TRUE(at("/Enemy/Character1")->activeInHierarchy()) << "he is shown as he looks";

    play("until 7 expect active /Canvas/pnGameOver true\n"
         "ad close\n"
         "frames 2\n");
    EXPECT_EQ(nd::Camera::active(world()), caught) << "the loss panel stands over the last view";
    EXPECT_FALSE(at("/Canvas/pnGamePlay")->activeInHierarchy());
    EXPECT_EQ(at("/Canvas/pnGameOver/Text")->getComponent<nd::UiText>()->text,
              "The neighbour got you.");
}

}  // namespace
