// A cutscene's neighbour wears the look chosen in the menu: of its five looks the chosen one
// shows when it comes on, the others hide; before any choice they stay as the scene placed them.
#include <gtest/gtest.h>

#include <string>

#include "front_end/ChosenLook.h"
#include "platform/services/StoredSettings.h"

#include "../game_flow/FlowFixture.h"

namespace ndtest {

struct ChosenLookTest : FlowFixture {};

TEST_F(ChosenLookTest, TheCutscenesNeighbourWearsTheChosenLook) {
    struct Row {
        int chosen;  // 0: nothing chosen yet
        int shown;   // the look that shows
    };
    for (const Row row : {Row{0, 1}, Row{4, 4}, Row{1, 1}, Row{5, 5}}) {
        SCOPED_TRACE(row.chosen);
        for (int n = 1; n <= 5; ++n)
            nd::StoredSettings::instance().setInt("Character" + std::to_string(n),
                                                  n == row.chosen ? 1 : 0);
        nd::World& w = engine.world();
        nd::GameObject* actor = w.createObject("NeighbourActor");
        actor->setActive(false);
        nd::GameObject* looks[5];
        for (int n = 1; n <= 5; ++n)
            looks[n - 1] = FlowScenes::child(w, actor, ("Character" + std::to_string(n)).c_str(),
                                             n == 1);
        actor->addComponent<nd::ChosenLook>();
        actor->setActive(true);
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(looks[n - 1]->activeSelf(), n == row.shown) << n;
        w.destroyImmediate(actor);
    }
}

}  // namespace ndtest
