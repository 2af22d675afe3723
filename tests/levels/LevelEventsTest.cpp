// What the shared components tell the level being played, and who answers: only that level's
// answers, kept by level number, one per event; a level without an answer leaves the teller to
// do what every other level gets. Every level's script enrolls and is found only at its level.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game_flow/LevelEvents.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelAnswers.h"
#include "platform/core/Reflection.h"

#include "LevelScreenFixture.h"

namespace ndtest {

namespace {

constexpr const char* kScripts[] = {
    "Level1_Cutscene1", "Level2_CutScene1",  "Level3_CutScene1",  "Level4_CutScene1",
    "Level5_CutScene1", "Level6_CutScene1",  "Level7_CutScene1",  "Level8",
    "Level9",           "Level10",           "Level11",           "Level12",
    "Level13_CutScene1", "Level14_CutScene1", "Level15_CutScene1", "Level16",
    "Level17",          "Level18_CutScene1", "Level19_CutScene1", "Level20_CutScene1",
    "Level21",          "Level22",           "Level23",           "Level24_CutScene1",
    "Level25"};

}  // namespace

TEST(LevelEvents, OnlyTheLevelToldAnswersAndSaysWhatItAnswers) {
    struct Row {
        int level;
        nd::LevelEvent event;
        bool answered;
        int reply;
    };
    using E = nd::LevelEvent;
    const Row rows[] = {
        {25, E::CheckpointReached, true, 1},  // silent checkpoints
        {8, E::CheckpointReached, true, 0},   // counted, not silent
        {24, E::CheckpointReached, false, 0},
        {1, E::NeighbourAttacking, true, 1},
        {2, E::NeighbourAttacking, false, 0},
        {10, E::NeighbourCatching, true, 0},
        {9, E::NeighbourCatching, false, 0},
        {2, E::GunFiring, true, 0},
        {13, E::GunFiring, false, 0},
        {0, E::NeighbourAttacking, false, 0},  // no level played
        {26, E::NeighbourAttacking, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << row.level << " event " << int(row.event));
        nd::LevelEventInfo info{row.event};
        EXPECT_EQ(nd::tellLevel(row.level, info), row.answered);
        EXPECT_EQ(info.reply, row.reply);
        EXPECT_EQ(nd::LevelAnswers::has(row.level, row.event), row.answered);
    }
}

TEST(LevelEvents, ALevelAnswersAnEventOnceAndOnlyLevelsOneToTwentyFiveAnswer) {
    nd::LevelAnswers level25(25);
    EXPECT_THROW(level25.on(nd::LevelEvent::FinishReached, nd::answers::yes), std::logic_error);
    for (int level : {0, 26})
        EXPECT_THROW(nd::registerLevelAnswers(level, [](nd::LevelAnswers&) {}), std::logic_error);
    // What was there stays.
    nd::LevelEventInfo checkpoint{nd::LevelEvent::CheckpointReached};
    EXPECT_TRUE(nd::tellLevel(25, checkpoint));
    EXPECT_EQ(checkpoint.reply, 1);
}

struct LevelScriptsTest : LevelScreenFixture {};

// Each level's script is built and reachable by its class name while its level is played, and
// from no other level.
TEST_F(LevelScriptsTest, EveryLevelsScriptEnrollsAndIsFoundOnlyAtItsLevel) {
    for (int level = 2; level <= 25; ++level) {
        const char* name = kScripts[level - 1];
        SCOPED_TRACE(name);
        const nd::ClassInfo* info = nd::ClassRegistry::get().find(name);
        ASSERT_TRUE(info);
        play(level);
        nd::Component* script = scenes.levelRoots[std::size_t(level - 1)]->addComponent(*info);
        frames(1);
        EXPECT_EQ(nd::LevelScript::find(level, name).component(), script);
        EXPECT_FALSE(nd::LevelScript::find(level == 25 ? 24 : level + 1, name));
    }
}

}  // namespace ndtest
