// Level 21's script: the opening (the neighbour off to his workshop, the porch door open until
// it ends, then back at his drum kit: his round there and his 7 m) and, from the fifth
// checkpoint on, dialog 3 (not dialog 2) once with the drumming, and the neighbour's distances
// held at 3 m.
#include <vector>

#include "levels/Level21.h"

#include "CountedChainFixture.h"

namespace ndtest {

struct Level21Test : CountedChainFixture<nd::Level21, 21> {
    std::vector<nd::GameObject*> round;  // his patrol goals at the kit, in order

    Level21Test() {
        distanceBeforeFifth = nd::Level21::kChaseAtTheDrums;
        more = [this, staging = more](nd::World& w) {
            staging(w);
            nd::GameObject* root = scenes.levelRoots[20];
            script->MainDoor = FlowScenes::child(w, root, "MainDoor", true);
            script->Drumming = FlowScenes::child(w, root, "Drumming", false);
            nd::GameObject* stool = FlowScenes::child(w, root, "AtTheStool");
            nd::GameObject* cymbal = FlowScenes::child(w, root, "ByTheCymbal");
            round = {stool, cymbal, stool};
            for (nd::GameObject* point : round) script->EnemyPatrolPoints.emplace_back(point);
        };
    }
};

TEST_F(Level21Test, TheOpeningThenTheFifthCheckpointShowsDialog3AndHoldsTheDistances) {
    // The porch door stands open while he goes out, and is shut once he has gone.
    // Back in play he keeps to his round at the kit and hears only who comes within 7 m.
    playTheOpening([&] { EXPECT_FALSE(on(script->MainDoor)); },
                   [&] {
                       EXPECT_TRUE(on(script->MainDoor));
                       ASSERT_EQ(ai->patrolPoints.size(), round.size());
                       for (std::size_t i = 0; i < round.size(); ++i)
                           EXPECT_EQ(ai->patrolPoints[i].tryGet(), round[i]);
                       EXPECT_FLOAT_EQ(ai->current_Chase_Distance, nd::Level21::kChaseAtTheDrums);
                   });
    EXPECT_FALSE(on(script->Drumming));
    passTheFifthCheckpoint(dialogs().Dialouge3, dialogs().Dialouge2);
    EXPECT_TRUE(on(script->Drumming));  // the din that keeps him from hearing the player
}

}  // namespace ndtest
