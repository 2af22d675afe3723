// Waypoints, glowing areas, finishing areas and oil: what each does for the body that arrives,
// level by level.
#include <gtest/gtest.h>

#include "VerbsFixture.h"
#include "neighbour_world/CheckPlayerInMagicEura.h"
#include "neighbour_world/CheckPoint.h"
#include "neighbour_world/LevelCompleteEnemy.h"
#include "neighbour_world/LevelCompletePlayer.h"
#include "neighbour_world/OilCheckOnFloor.h"
#include "neighbour_world/oilpour.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "player/CameraRaysDetected.h"

namespace ndtest {

struct WorldTriggersTest : VerbsFixture {};

// One chain of two links is played through per row. The counter column is null where no count is
// checked, and the test then skips script(), which throws when the level has no live script of
// that name.
TEST_F(WorldTriggersTest, ACheckpointChimesRevealsTheNextLinkCountsAndGoesOut) {
    struct Row {
        int level;
        const char* counter;  // the script counting passes, or null
        bool chimes;
    };
    const Row rows[] = {{8, "Level8", true},   {16, "Level16", true}, {17, "Level17", true},
                        {21, "Level21", true}, {22, "Level22", true}, {18, nullptr, true},
                        {5, nullptr, true},    {25, nullptr, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        play(row.level);
        nd::GameObject* first = make("Link1");
        nd::GameObject* second = make("Link2", "Untagged", false);
        auto* link = first->addComponent<nd::CheckPoint>();
        link->NextCheckPoint = second;
        auto* chime = first->addComponent<nd::AudioSource>();
        chime->clip = "chime";
        // With playOnAwake off, a playing chime can come only from the checkpoint. The fixture
        // registers the clip as 1.6 s long, so it is still sounding when isPlaying() is read
        // straight after the entry.
        chime->playOnAwake = false;

        link->onTriggerEnter(touching(neighbour));  // only the player counts
        EXPECT_FALSE(second->activeSelf());

        link->onTriggerEnter(touching(playerBody));
        EXPECT_TRUE(second->activeSelf());
        EXPECT_EQ(chime->isPlaying(), row.chimes);
        if (row.counter) {
            EXPECT_EQ(script(row.counter).integer("num"), 1);
        }
        // Stepping out and back in within its 0.8 s counts it twice.
        seconds(0.5f);
        EXPECT_TRUE(first->activeSelf());
        link->onTriggerEnter(touching(playerBody));
        if (row.counter) {
            EXPECT_EQ(script(row.counter).integer("num"), 2);
        }
        // 0.5 s and 0.4 s make 0.9 s since the first entry but only 0.4 s since the second. The
        // link being out by now shows that the 0.8 s run from the first entry and that coming back
        // in does not restart them.
        seconds(0.4f);
        EXPECT_FALSE(first->activeSelf());
        // The message after << is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(nd::Log::get().errors().empty()) << nd::Log::get().errors().front();
    }
}

// This link has neither a NextCheckPoint nor an AudioSource. It must still count the pass, and the
// absence of both must not be logged as an error.
TEST_F(WorldTriggersTest, TheLastLinkOfAChainHasNoNextOne) {
    play(8);
    auto* link = make("Last")->addComponent<nd::CheckPoint>();
    link->onTriggerEnter(touching(playerBody));
    EXPECT_EQ(script("Level8").integer("num"), 1);
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

// Levels 7 and 11 have effects of their own and keep the area on. Levels 14 and 5 take the general
// path, where the area just goes out, and level 14 does so even though its root carries the
// medicine script.
TEST_F(WorldTriggersTest, AGlowingAreaByLevel) {
    for (int level : {7, 11, 14, 5}) {
        SCOPED_TRACE(level);
        play(level);
        nd::GameObject* areaObject = make("MagicEura");
        auto* area = areaObject->addComponent<nd::CheckPlayerInMagicEura>();
        nd::GameObject* box = make("CameraLockTextBox", "Untagged", false);
        nd::GameObject* medicine = make("Medicine", "Untagged", false);
        nd::GameObject* hand = make("HandMedicine");
        area->CameraLockTextBox = box;
        area->MedicineForLevel14 = medicine;
        interactions->object("HandObject") = hand;
        controller->boolean("NoItemPose") = false;
        nd::GameObject* clue = nullptr;
        // The new clue goes into the script's slot and the local variable in one assignment. In
        // the other levels clue stays null and is not read.
        if (level == 11) script("Level11").object("PasswordText") = clue = make("Clue", "Untagged", false);

        area->onTriggerEnter(touching(neighbour));
        EXPECT_TRUE(areaObject->activeSelf());
        area->onTriggerEnter(touching(playerBody));
        if (level == 7) {
            EXPECT_TRUE(medicine->activeSelf());
            EXPECT_FALSE(hand->activeSelf());
            EXPECT_TRUE(controller->boolean("NoItemPose"));
            EXPECT_EQ(script("Level14_CutScene1").called("CutScene2On"), 1);
            EXPECT_TRUE(areaObject->activeSelf());
        } else if (level == 11) {
            EXPECT_TRUE(clue->activeSelf());
            EXPECT_TRUE(box->activeSelf());
            // The box was opened by the player but closes when the neighbour leaves: entering
            // checks who it is, leaving does not.
            area->onTriggerExit(touching(neighbour));  // whatever leaves
            EXPECT_FALSE(box->activeSelf());
            EXPECT_TRUE(areaObject->activeSelf());
        } else {
            EXPECT_FALSE(areaObject->activeSelf());
            EXPECT_FALSE(medicine->activeSelf());
            EXPECT_TRUE(hand->activeSelf());
        }
    }
}

// A row with a script expects the exit to call op on it and leave the win to that script. A row
// without one expects the win panel at once. Level 14 is in the second group although its root has
// a script.
TEST_F(WorldTriggersTest, ThePlayersFinishingAreaWinsOrStartsTheLevelsEnding) {
    struct Row {
        int level;
        const char* script;
        const char* op;
    };
    const Row rows[] = {{7, "Level14_CutScene1", "CutScene3"}, {10, "Level10", "CutScene2"},
                        {17, "Level17", "CutScene2"},          {23, "Level23", "CutScene3"},
                        {25, "Level25", "CountTrigger"},       {4, nullptr, nullptr},
                        {14, nullptr, nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        play(row.level);
        auto* exit = make("Exit")->addComponent<nd::LevelCompletePlayer>();
        exit->onTriggerEnter(touching(neighbour));
        frames(1);
        EXPECT_FALSE(won());
        exit->onTriggerEnter(touching(playerBody));
        // Entering twice shows that the exit keeps no memory of the first entry: the script is
        // called 2 times, and a level that wins directly still ends up won.
        exit->onTriggerEnter(touching(playerBody));
        frames(1);
        if (row.script) {
            EXPECT_FALSE(won());
            EXPECT_EQ(script(row.script).called(row.op), 2);
        } else {
            EXPECT_TRUE(won());
        }
    }
}

// Level 7 hands its ending to a script, so with that script gone the exit must not fall back to
// winning. The fixture's levelScripts is refilled only when the level screen is built, so script()
// is not used again after the removal.
TEST_F(WorldTriggersTest, ALevelScriptThatIsNotThereLeavesTheExitDoingNothing) {
    play(7);
    script("Level14_CutScene1").gameObject().world().destroyImmediate(
        &script("Level14_CutScene1").gameObject());
    make("Exit")->addComponent<nd::LevelCompletePlayer>()->onTriggerEnter(touching(playerBody));
    frames(1);
    EXPECT_FALSE(won());
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

TEST_F(WorldTriggersTest, TheNeighbourWinsByVolumeOrBodyAndTheCameraRaysLose) {
    play(5);
    auto* area = make("Goal")->addComponent<nd::LevelCompleteEnemy>();
    // The player is tried through both handlers before the neighbour, so neither way in may win
    // for the wrong body.
    area->onTriggerEnter(touching(playerBody));
    area->onCollisionEnter(touching(playerBody));
    frames(1);
    EXPECT_FALSE(won());
    area->onCollisionEnter(touching(neighbour));
    frames(1);
    EXPECT_TRUE(won());

    // Playing the level again clears the win from the first half, so the losing panel is judged
    // from a fresh start.
    play(5);
    auto* rays = make("Rays")->addComponent<nd::CameraRaysDetected>();
    rays->onTriggerEnter(touching(neighbour));
    frames(1);
    EXPECT_FALSE(lost());
    rays->onTriggerEnter(touching(playerBody));
    frames(1);
    EXPECT_TRUE(lost());
}

// The angle from straight down is the difference between the pitch and 90. With a start angle of
// 60, pitches 30 and 150 are exactly 60 away and still pour, while 29.9 gives 60.1 and 150.5 gives
// 60.5, which do not. The rows run in order on one can, so the oil is also seen switching on and
// back off.
TEST_F(WorldTriggersTest, OilPoursWithinItsStartAngleOfStraightDown) {
    play(6);
    nd::GameObject* can = make("OilPump");
    auto* pour = can->addComponent<nd::oilpour>();
    nd::GameObject* oil = make("Oil", "Untagged", false);
    pour->Oil = oil;
    pour->OilStartAngle = 60;
    // Pitch about x from level (forward = +z) toward straight down (pitch 90).
    struct Row {
        float pitch;
        bool pours;
    };
    for (const Row row : {Row{0, false}, Row{29.9f, false}, Row{30, true}, Row{90, true},
                          Row{120, true}, Row{150, true}, Row{150.5f, false}, Row{-90, false}}) {
        SCOPED_TRACE(row.pitch);
        can->transform().setEulerAngles({row.pitch, 0, 0});
        frames(1);
        EXPECT_EQ(oil->activeSelf(), row.pours);
    }
    // A zero vector has no direction and must come back as exactly 0. The next check uses a vector
    // of length 5, so the input need not be a unit vector.
    EXPECT_EQ(nd::oilpour::angleFromDown({0, 0, 0}), 0);
    EXPECT_NEAR(nd::oilpour::angleFromDown({0, 5, 0}), 180, 1e-9);
}

TEST_F(WorldTriggersTest, OilOnTheFloorLeavesASlickAndInLevelsSixAndEighteenMovesTheMarkers) {
    for (int level : {6, 18, 5}) {
        SCOPED_TRACE(level);
        play(level);
        auto* stream = make("Oil")->addComponent<nd::OilCheckOnFloor>();
        nd::GameObject* slick = make("OilMesh", "Untagged", false);
        stream->OilMesh = slick;
        nd::GameObject* pourHere = make("MagicEuraForOil");
        nd::GameObject* hideHere = make("PlayerHideMagicEura", "Untagged", false);
        // For level 5 this holds a name that level has no script for. The level != 5 test below
        // keeps it from reaching script(), which would throw.
        const char* name = level == 6 ? "Level6_CutScene1" : "Level18_CutScene1";
        if (level != 5) {
            script(name).object("MagicEuraForOil") = pourHere;
            script(name).object("PlayerHideMagicEura") = hideHere;
        }
        // Anything not tagged "Floor" changes nothing.
        stream->onParticleCollision(touching(make("Table")));
        // The tag here is "floor" in lower case, so the comparison with "Floor" has to respect
        // case.
        stream->onParticleCollision(touching(make("Wall", "floor")));
        EXPECT_FALSE(slick->activeSelf());
        EXPECT_TRUE(pourHere->activeSelf());

        nd::GameObject* floor = make("Floor", "Floor");
        stream->onParticleCollision(touching(floor));
        // Particles hit many times, so the second hit must change nothing more: the dialog count
        // stays at 1. In level 5 the slick appears, but the markers and the dialog are left alone.
        stream->onParticleCollision(touching(floor));
        EXPECT_TRUE(slick->activeSelf());
        const bool marked = level != 5;
        EXPECT_EQ(pourHere->activeSelf(), !marked);
        EXPECT_EQ(hideHere->activeSelf(), marked);
        EXPECT_EQ(dialogs->called("Dialoge3On"), marked ? 1 : 0);
    }
}

// A carried pump's slick is set down where the oil first lands, lying flat however the spout
// it hung from was tipped.
TEST_F(WorldTriggersTest, ACarriedSlickLiesFlatWhereTheOilFirstLands) {
    play(5);
    nd::GameObject* spout = make("Spout");
    spout->transform().setEulerAngles({60, 0, 20});
    nd::GameObject* slick = make("OilSlick", "Untagged", false);
    // Hung from a spout tipped by 60 and 20 degrees, a slick that kept that tilt would have an
    // up().y of about 0.47 (cos 60 times cos 20). The final check of 1 therefore proves the tilt
    // was removed. The null parent shows that the slick no longer moves with the spout.
    slick->setParent(spout, false);
    auto* stream = make("Oil")->addComponent<nd::OilCheckOnFloor>();
    stream->OilMesh = slick;
    stream->PlaceSlickAtHit = true;
    stream->onParticleCollision(touching(make("Floor", "Floor")));
    EXPECT_TRUE(slick->activeSelf());
    EXPECT_EQ(slick->parent(), nullptr);
    EXPECT_NEAR(slick->transform().up().y, 1, 1e-4f);
}

}  // namespace ndtest
