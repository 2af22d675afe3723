// The level-keyed lookup: a shared component finds a level's script only while that level is
// being played and the script is alive, and every use of an empty lookup does nothing.
#include "game_flow/LevelScript.h"

#include <gtest/gtest.h>

#include "platform/core/Reflection.h"
#include "platform/core/Sequence.h"

#include "../game_flow/FlowFixture.h"

namespace {

// A level script as the level folder writes them: enrolls when it sets its instance.
class StandInLevelScript : public nd::Component {
public:
    nd::Ref<nd::GameObject> marker;
    bool flag = false;
    std::int32_t num = 0;
    float speed = 0;
    int calls = 0;
    int lastArgument = 0;

    void start() override { nd::LevelScript::enroll(*this); }
    void Next() { ++calls; }
    void Take(int n) { lastArgument = n; }
    void Fails() { throw std::runtime_error("stand-in fault"); }
};

}  // namespace

ND_COMPONENT(StandInLevelScript) {
    r.field("marker", &StandInLevelScript::marker)
        .field("flag", &StandInLevelScript::flag)
        .field("num", &StandInLevelScript::num)
        .field("speed", &StandInLevelScript::speed)
        .op("Next", &StandInLevelScript::Next)
        .op("Take", &StandInLevelScript::Take)
        .op("Fails", &StandInLevelScript::Fails);
}

namespace ndtest {

struct LevelScriptTest : FlowFixture {
    StandInLevelScript* script = nullptr;
    nd::GameObject* marker = nullptr;

    LevelScriptTest() {
        scenes.extra = [this](std::string_view scene, nd::World& w) {
            if (scene != "GamePlay") return;
            nd::GameObject* root = scenes.levelRoots.at(2);
            marker = FlowScenes::child(w, root, "marker");
            script = root->addComponent<StandInLevelScript>();
            script->marker = marker;
        };
    }
};

TEST_F(LevelScriptTest, FindsTheScriptOnlyWhileItsLevelIsPlayed) {
    play(3);
    EXPECT_EQ(nd::currentLevel(), 3);
    nd::LevelScript s = nd::LevelScript::find(3, "StandInLevelScript");
    ASSERT_TRUE(s);
    EXPECT_EQ(s.component(), script);
    EXPECT_FALSE(nd::LevelScript::find(4, "StandInLevelScript"));
    EXPECT_FALSE(nd::LevelScript::find(3, "Level3_CutScene1"));  // not built: nothing there
    EXPECT_TRUE(nd::LevelScript::any("StandInLevelScript"));

    s.call("Next");
    s.call("Take", 7);
    s.setActive("marker", false);
    s.setBool("flag", true);
    s.setInt("num", s.getInt("num") + 2);
    s.setFloat("speed", 2.5f);
    EXPECT_EQ(script->calls, 1);
    EXPECT_EQ(script->lastArgument, 7);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(s.getBool("flag"));
    EXPECT_EQ(script->num, 2);
    EXPECT_FLOAT_EQ(s.getFloat("speed"), 2.5f);
    EXPECT_EQ(s.object("marker"), marker);
}

TEST_F(LevelScriptTest, AnEmptyLookupDoesNothingAndLogsNothing) {
    play(5);  // level 3's root is off, so its script never started
    nd::LevelScript s = nd::LevelScript::find(5, "StandInLevelScript");
    EXPECT_FALSE(s);
    s.call("Next");
    s.setActive("marker", false);
    s.setInt("num", 4);
    EXPECT_EQ(s.getInt("num"), 0);
    EXPECT_EQ(s.object("marker"), nullptr);
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

TEST_F(LevelScriptTest, AReloadedScreenLeavesNoScriptBehind) {
    play(3);
    ASSERT_TRUE(nd::LevelScript::find(3, "StandInLevelScript"));
    load("MainMenu");
    EXPECT_FALSE(nd::LevelScript::any("StandInLevelScript"));
}

TEST_F(LevelScriptTest, AFaultInsideTheScriptIsOneErrorLineAndTheCallerGoesOn) {
    play(3);
    nd::LevelScript s = nd::LevelScript::find(3, "StandInLevelScript");
    s.call("Fails");
    ASSERT_EQ(nd::Log::get().errors().size(), 1u);
    EXPECT_NE(nd::Log::get().errors()[0].find("stand-in fault"), std::string::npos);
    // A field name the class does not have is the hook's own fault and throws to its caller.
    EXPECT_THROW(s.getInt("noSuchField"), std::logic_error);
    EXPECT_THROW(s.getInt("flag"), std::logic_error);
}

}  // namespace ndtest
