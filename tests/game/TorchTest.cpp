// The torch's batteries in the levels that stage them (5, 12, 24): the second battery after the
// torch shows that level's exit marker (and level 5's footprints) and lights the torch; a third
// does nothing more; a fourth does it all again. The level's script is a stand-in carrying only
// the markers the player's rows reach, registered under the level script's name while that
// level is not built yet.
#include <gtest/gtest.h>

#include <memory>

#include "InteractionFixture.h"
#include "game_flow/LevelScript.h"
#include "platform/core/Reflection.h"

namespace ndtest {

namespace {

class TorchScript : public nd::Component {
public:
    nd::Ref<nd::GameObject> LevelCompleteMagicEura, footStep, torch_FootStep;
    void start() override { nd::LevelScript::enroll(*this); }
};
// One C++ type per registered name.
template <int N>
class TorchLevelStandIn : public TorchScript {};

// The stand-in registered as `name`, or null when a class of that name is already built (its
// level's own tests then stage this).
template <int N>
const nd::ClassInfo* standIn(const char* name) {
    auto& registry = nd::ClassRegistry::get();
    if (const nd::ClassInfo* known = registry.find(name))
        return known->type == typeid(TorchLevelStandIn<N>) ? known : nullptr;
    auto info = std::make_unique<nd::ClassInfo>();
    info->name = name;
    info->type = typeid(TorchLevelStandIn<N>);
    info->create = [] { return std::unique_ptr<nd::Component>(new TorchLevelStandIn<N>); };
    info->isInstance = [](const nd::Component& c) {
        return dynamic_cast<const TorchLevelStandIn<N>*>(&c) != nullptr;
    };
    using S = TorchScript;
    const std::pair<const char*, nd::Ref<nd::GameObject> S::*> fields[] = {
        {"LevelCompleteMagicEura", &S::LevelCompleteMagicEura},
        {"footStep", &S::footStep},
        {"torch_FootStep", &S::torch_FootStep}};
    for (const auto& [field, member] : fields) {
        nd::FieldInfo f;
        f.name = field;
        f.type = &nd::typeOf<nd::Ref<nd::GameObject>>();
        f.address = [member](void* c) {
            return static_cast<void*>(&(static_cast<S*>(static_cast<nd::Component*>(c))->*member));
        };
        f.label = std::string(name) + "." + field;
        info->fields.push_back(std::move(f));
    }
    return &registry.add(std::move(info));
}

struct TorchLevel {
    int level;
    const nd::ClassInfo* (*script)(const char*);
    const char* className;
    bool footprints;  // level 5 also lights the way out
};

const TorchLevel kTorchLevels[] = {
    {5, &standIn<5>, "Level5_CutScene1", true},
    {12, &standIn<12>, "Level12", false},
    {24, &standIn<24>, "Level24_CutScene1", false},
};

}  // namespace

TEST_F(InteractionFixture, TheSecondBatteryAfterTheTorchStagesTheLevelAndAFourthDoesItAgain) {
    for (const TorchLevel& t : kTorchLevels) {
        SCOPED_TRACE(t.className);
        const nd::ClassInfo* info = t.script(t.className);
        if (!info) continue;  // that level's script is built: its own tests stage the torch
        start(t.level);
        nd::World& w = engine.world();
        nd::GameObject* root = w.createObject("StandInScript");
        auto* s = static_cast<TorchScript*>(root->addComponent(*info));
        nd::GameObject* exit = FlowScenes::child(w, root, "Exit", false);
        nd::GameObject* steps = FlowScenes::child(w, root, "Steps", false);
        nd::GameObject* torchSteps = FlowScenes::child(w, root, "TorchSteps", true);
        s->LevelCompleteMagicEura = exit;
        s->footStep = steps;
        s->torch_FootStep = torchSteps;
        frames(1);
        ASSERT_TRUE(nd::LevelScript::find(t.level, t.className));

        ahead("Torch", 1.2f);
        frames(1);
        use();
        frames(40);
        EXPECT_EQ(torchSteps->activeSelf(), t.level != 5) << "level 5 puts out the torch's trail";
        exit->setActive(false);  // levels 12 and 24 show it at the torch already

        const auto battery = [&] {
            ahead("Battery", 1.1f);
            frames(1);
            use();
            frames(40);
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
