// Each level brings what the level screen shows for it in its own root: its mission text, its
// hints, its hint pages and pictures and its spawn. The real level screen is played with level
// 1's real root, one level replaced by a small built root, and every other level empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/GameRuntime.h"
#include "app/Options.h"
#include "front_end/HintsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/ui/ControlsAside.h"
#include "platform/ui/UiText.h"
#include "tests/scenefile/TempFolder.h"

namespace {

// A built level of our own: a clue the hint outlines, a page with its button, a picture and a
// spawn on the front path, facing east.
const char* kBuiltRoot = R"({"object": {"name": "Level05", "components": [
  {"class": "LevelBrief", "fields": {"mission": "Find the clue.", "spawn": "Spawn",
   "hints": ["Clue"], "hintPages": ["HintPanel/Level05Page"],
   "hintPictures": ["HintPanel/CellsHintImage"]}}],
 "children": [
  {"name": "Clue", "components": [{"class": "OutlineHighlight", "enabled": false}]},
  {"name": "Spawn", "transform": {"position": [14, 0, -6], "rotation": [0, 90, 0]}},
  {"name": "HintPanel", "children": [
   {"name": "Level05Page", "active": false, "components": [
    {"class": "RectTransform"}, {"class": "UiText", "fields": {"text": "Look for the clue."}}]},
   {"name": "CellsHintImage", "active": false, "components": [{"class": "RectTransform"}]}]}]}})";

struct LevelRoots : ::testing::Test {
    sftest::TempFolder dir;
    std::unique_ptr<nd::GameRuntime> runtime;

    // The one object at an absolute path, shown or hidden.
    nd::GameObject* at(const std::string& path) {
        const auto found = runtime->engine().world().resolvePath(path);
        return found.size() == 1 ? found[0] : nullptr;
    }

    void play(int level) {
        nd::Options options;
        options.headless = true;
        options.seed = 1;
        options.dataDir = (dir.path() / ("data" + std::to_string(level))).string();
        options.scenesDir = std::string(ND_TEST_SOURCE_DIR) + "/scenes";
        runtime = nd::GameRuntime::create(options);
        ASSERT_TRUE(runtime);
        for (int n = 2; n <= 25; ++n) {
            char name[8];
            std::snprintf(name, sizeof name, "Level%02d", n);
            runtime->scenes().addPrefabText(
                name, n == 5 ? kBuiltRoot : R"({"object": {"name": ")" + std::string(name) + "\"}}");
        }
        nd::Log::get().clearErrors();
        ASSERT_TRUE(runtime->startGame(level));
        for (int i = 0; i < 3; ++i) runtime->engine().frame(1.0f / 60);
    }
};

TEST_F(LevelRoots, EachLevelFindsItsOwnMissionHintsAndSpawn) {
    const struct {
        int level;
        const char* mission;      // the start of the panel's text
        const char* hintObject;   // what the level's hint outlines; null: no hint button
        const char* page;         // its first hint page, taken into the hint panel
        const char* picture;      // a picture of its hints, in the panel's picture frame
        float spawnX, spawnZ, yaw;
    } cases[] = {
        {1, "Sneak in, pull the fire alarm", "/Levels/Level01/HintKey",
         "/Canvas/HintPanel/Level01Page", "/Canvas/HintPanel/Pictures/KeyHintImage", 12, -3.2f, 0},
        {5, "Find the clue.", "/Levels/Level05/Clue", "/Canvas/HintPanel/Level05Page",
         "/Canvas/HintPanel/Pictures/CellsHintImage", 14, -6, 90},
        // An empty level: the screen's own line, no hint, the screen's own start in the hall.
        {3, "No mission here yet.", nullptr, nullptr, nullptr, 12, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        play(c.level);
        EXPECT_TRUE(nd::Log::get().errors().empty()) << nd::Log::get().errors().front();

        const std::string text = at("/Canvas/panelMission/txtMission")->getComponent<nd::UiText>()->text;
        EXPECT_EQ(text.rfind(c.mission, 0), 0u) << text;
        // Shown, or held aside by the opening cutscene until it ends.
        const auto shownOrAside = [](nd::GameObject* o) {
            return o->activeSelf() || nd::ControlsAside::keepsAside(*o);
        };
        EXPECT_TRUE(shownOrAside(at("/Canvas/panelMission")));
        nd::GameObject* hintButton = at("/Canvas/pnGamePlay/HintBtn");
        EXPECT_EQ(shownOrAside(hintButton), c.hintObject != nullptr);
        nd::HintsManager& hints = *nd::HintsManager::Instance;
        if (c.hintObject) {
            ASSERT_GE(hints.Levels.size(), std::size_t(c.level));
            ASSERT_EQ(hints.Levels[std::size_t(c.level - 1)].Hints.size(), 1u);
            EXPECT_EQ(hints.Levels[std::size_t(c.level - 1)].Hints[0].tryGet(), at(c.hintObject));
            nd::GameObject* page = at(c.page);
            ASSERT_NE(page, nullptr) << c.page;
            EXPECT_TRUE(page->activeSelf()) << "page 0 is shown inside the panel";
            nd::GameObject* picture = at(c.picture);
            ASSERT_NE(picture, nullptr) << c.picture;
            EXPECT_FALSE(picture->activeSelf());
            const auto pictures = {hints.KeyHintImage.tryGet(), hints.CellsHintImage.tryGet()};
            EXPECT_NE(std::find(pictures.begin(), pictures.end(), picture), pictures.end());
        } else {
            EXPECT_TRUE(hints.Levels.empty());
            EXPECT_EQ(at("/Canvas/HintPanel")->findChild("Level01Page"), nullptr);
        }

        const nd::Transform& player = at("/Player")->transform();
        EXPECT_NEAR(player.position().x, c.spawnX, 0.05f);
        EXPECT_NEAR(player.position().z, c.spawnZ, 0.05f);
        EXPECT_NEAR(nd::quatToEuler(player.rotation()).y, c.yaw, 0.5f);
        runtime->close();
        runtime.reset();
    }
}

}  // namespace
