// Static volumes moved by game code: the world places them anew at the next step, whichever part
// of their parent chain was changed, and leaves the poses of everything else unread. Shape fields
// edited in place (and told of) or written by name are picked up at the next step too.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

using namespace nd;
using namespace phystest;

namespace {

// A board 2 m deep hangs 2 m in front of its shelf; the ray along +z meets its near face.
// Twenty more boxes stand out of the ray's way and are never touched.
struct MovedStatics : PhysicsFixture {
    GameObject* shelf = object("Shelf", {0, 0, 4});
    GameObject* board = nullptr;
    GameObject* hook = object("Hook", {0, 0, 10});
    GameObject* crate = box("Crate", {30, 0, 0}, {1, 1, 1});

    MovedStatics() {
        board = box("Board", {0, 0, 0}, {2, 2, 2});
        board->setParent(shelf, false);
        board->transform().setLocalPosition({0, 0, 2});
        for (int i = 0; i < 20; ++i) box("Far" + std::to_string(i), {-30, 0, 3.0f * i}, {1, 1, 1});
        step();
    }
    float distance() {
        auto hit = physics.raycast({0, 0, 0}, {0, 0, 1}, 100);
        return hit ? hit->distance : -1;
    }
};

struct MoveCase {
    const char* name;
    std::function<void(MovedStatics&)> change;
    float distance;  // to the board's near face after the next step
    int posesRead;   // during that step
};

const MoveCase kMoves[] = {
    {"NothingChanged", [](MovedStatics&) {}, 5, 0},
    {"OwnPosition", [](MovedStatics& w) { w.board->transform().setLocalPosition({0, 0, 3}); }, 6, 1},
    {"SameValueWrittenAgain",
     [](MovedStatics& w) { w.board->transform().setLocalPosition({0, 0, 2}); }, 5, 1},
    {"ParentMoved", [](MovedStatics& w) { w.shelf->transform().setPosition({0, 0, 8}); }, 9, 1},
    {"ParentTurnedRound",
     [](MovedStatics& w) { w.shelf->transform().setLocalEulerAngles({0, 180, 0}); }, 1, 1},
    {"ParentScaled", [](MovedStatics& w) { w.shelf->transform().setLocalScale({2, 2, 2}); }, 6, 1},
    {"NewParentWithoutKeepingThePose", [](MovedStatics& w) { w.board->setParent(w.hook, false); },
     11, 1},
    {"SomethingElseMoved",
     [](MovedStatics& w) { w.crate->transform().setPosition({30, 5, 0}); }, 5, 1},
    // The changed transforms the world was to hear of are lost: it looks at everything once.
    {"ParentMovedAndTheJournalCleared",
     [](MovedStatics& w) {
         w.shelf->transform().setPosition({0, 0, 8});
         Transform::clearJournal();
     },
     9, 1},
    {"MovedThenDestroyedBesideIt",
     [](MovedStatics& w) {
         w.board->transform().setLocalPosition({0, 0, 3});
         w.crate->transform().setPosition({30, 5, 0});
         w.world.destroyImmediate(w.crate);
     },
     6, 1},
    // Rebuilt, not placed: no pose is counted.
    {"DeeperBoardEditedInPlace",
     [](MovedStatics& w) {
         auto* c = w.board->getComponent<BoxCollider>();
         c->size = {2, 2, 4};
         c->fieldsEdited();
     },
     4, 0},
    {"DeeperBoardWrittenByName",
     [](MovedStatics& w) {
         Component* c = w.board->getComponent<BoxCollider>();
         const FieldInfo* size = ClassRegistry::get().find<BoxCollider>()->field("size");
         *static_cast<Vec3*>(size->address(c)) = {2, 2, 4};
     },
     4, 0},
};

class Moves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Moves, ArePlacedAtTheNextStepAndOnlyTheyAreRead) {
    MovedStatics w;
    ASSERT_NEAR(w.distance(), 5, 1e-4f);
    GetParam().change(w);
    const std::uint64_t before = w.physics.posesRead();
    w.step();
    EXPECT_NEAR(w.distance(), GetParam().distance, 1e-4f);
    EXPECT_EQ(w.physics.posesRead() - before, std::uint64_t(GetParam().posesRead));
    // A further step with nothing changed reads nothing at all.
    const std::uint64_t after = w.physics.posesRead();
    w.step();
    EXPECT_EQ(w.physics.posesRead(), after);
    EXPECT_NEAR(w.distance(), GetParam().distance, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(MovedStatics, Moves, ::testing::ValuesIn(kMoves), CaseName{});

}  // namespace
