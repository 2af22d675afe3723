// Level 21's script: the opening (the neighbour off to his workshop, the porch door open until
// it ends) and, from the fifth checkpoint on, dialog 3 (not dialog 2) once with the drumming,
// and the neighbour's distances held at 3 m.
#include "levels/Level21.h"

#include "CountedChainFixture.h"

namespace ndtest {

struct Level21Test : CountedChainFixture<nd::Level21, 21> {
    Level21Test() {
        more = [this, staging = more](nd::World& w) {
            staging(w);
            script->MainDoor = FlowScenes::child(w, scenes.levelRoots[20], "MainDoor", true);
            script->Drumming = FlowScenes::child(w, scenes.levelRoots[20], "Drumming", false);
        };
    }
};

TEST_F(Level21Test, TheOpeningThenTheFifthCheckpointShowsDialog3AndHoldsTheDistances) {
    // The porch door stands open while he goes out, and is shut once he has gone.
    playTheOpening([&] { EXPECT_FALSE(on(script->MainDoor)); },
                   [&] { EXPECT_TRUE(on(script->MainDoor)); });
    EXPECT_FALSE(on(script->Drumming));
    passTheFifthCheckpoint(dialogs().Dialouge3, dialogs().Dialouge2);
    EXPECT_TRUE(on(script->Drumming));  // the din that keeps him from hearing the player
}

}  // namespace ndtest
