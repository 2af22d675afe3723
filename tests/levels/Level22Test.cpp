// Level 22's script: the opening (the neighbour off to his bath) and, from the fifth checkpoint
// on, dialog 2 once and the neighbour's distances held at 3 m.
#include "levels/Level22.h"

#include "CountedChainFixture.h"

namespace ndtest {

using Level22Test = CountedChainFixture<nd::Level22, 22>;

TEST_F(Level22Test, TheOpeningThenTheFifthCheckpointShowsDialog2AndHoldsTheDistances) {
    playTheOpening([] {}, [] {});
    passTheFifthCheckpoint(dialogs().Dialouge2, dialogs().Dialouge3);
}

}  // namespace ndtest
