// The torch's batteries in the levels that stage them (5, 12, 24): the second battery after the
// torch shows that level's exit marker (and level 5's footprints) and lights the torch; a third
// does nothing more; a fourth does it all again. Each level's own script carries the markers,
// set here by name (a level without a footprints field has none).
#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace ndtest {

namespace {

// Sets an object field of `script` by name; false when its class has no such field.
bool setRef(nd::Component& script, std::string_view field, nd::GameObject* object) {
    const nd::FieldInfo* f = script.classInfo().field(field);
    if (!f) return false;
    *static_cast<nd::Ref<nd::GameObject>*>(f->address(&script)) = object;
    return true;
}

struct TorchLevel {
    int level;
    const char* className;
    bool footprints;  // level 5 also lights the way out
};

const TorchLevel kTorchLevels[] = {
    {5, "Level5_CutScene1", true},
    {12, "Level12", false},
    {24, "Level24_CutScene1", false},
};

}  // namespace

TEST_F(InteractionFixture, TheSecondBatteryAfterTheTorchStagesTheLevelAndAFourthDoesItAgain) {
    for (const TorchLevel& t : kTorchLevels) {
        SCOPED_TRACE(t.className);
        const nd::ClassInfo* info = nd::ClassRegistry::get().find(t.className);
        ASSERT_TRUE(info);
        start(t.level);
        nd::World& w = engine.world();
        nd::GameObject* root = w.createObject("StandInScript");
        nd::Component* s = root->addComponent(*info);
        nd::GameObject* exit = FlowScenes::child(w, root, "Exit", false);
        nd::GameObject* steps = FlowScenes::child(w, root, "Steps", false);
        nd::GameObject* torchSteps = FlowScenes::child(w, root, "TorchSteps", true);
        ASSERT_TRUE(setRef(*s, "LevelCompleteMagicEura", exit));
        EXPECT_EQ(setRef(*s, "footStep", steps), t.footprints);
        EXPECT_EQ(setRef(*s, "torch_FootStep", torchSteps), t.footprints);
        frames(1);
        ASSERT_TRUE(nd::LevelScript::find(t.level, t.className));

        ahead("Torch", 1.2f);
        frames(1);
        use();
        frames(40);
        answerPanels();  // the torch's dialog holds the player until its OK
        EXPECT_EQ(torchSteps->activeSelf(), t.level != 5) << "level 5 puts out the torch's trail";
        exit->setActive(false);  // levels 12 and 24 show it at the torch already

        const auto battery = [&] {
            ahead("Battery", 1.1f);
            frames(1);
            use();
            frames(40);
            answerPanels();  // a dialog the batteries brought holds the player until its OK
        };
        battery();
        EXPECT_FALSE(exit->activeSelf()) << "one battery is not two";
        EXPECT_FALSE(shown(pi().TorchLight));
        battery();
        EXPECT_TRUE(exit->activeSelf());
        EXPECT_EQ(steps->activeSelf(), t.footprints);
        EXPECT_TRUE(shown(pi().TorchLight));
        EXPECT_EQ(pi().batterycount, 0);

        exit->setActive(false);
        steps->setActive(false);
        battery();
        EXPECT_EQ(pi().batterycount, 1);
        EXPECT_FALSE(exit->activeSelf()) << "a third battery only counts";
        battery();
        EXPECT_EQ(pi().batterycount, 0);
        EXPECT_TRUE(exit->activeSelf()) << "a fourth stages the level again";
        EXPECT_EQ(steps->activeSelf(), t.footprints);
        EXPECT_TRUE(shown(pi().TorchLight));
        w.destroyImmediate(root);
    }
}

}  // namespace ndtest
