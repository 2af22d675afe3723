/*
 * Checks that ambient light belongs to the loaded scene, and that lighting components can be
 * reached by name through reflection. A stub scene source builds one root object for a requested
 * name, and loadNow replaces the scene at once, without a frame. RenderSettings holds static state
 * shared between tests, so the fixture resets it before each one.
 */
#include <gtest/gtest.h>

#include "platform/core/Reflection.h"
#include "platform/effects/Light.h"
#include "platform/effects/OutlineHighlight.h"
#include "platform/effects/SceneLighting.h"
#include "tests/core/Probes.h"

using namespace nd;

namespace {

struct OneRoomScene : SceneSource {
    Color ambient{0.5f, 0.1f, 0.1f, 1};
    bool has(std::string_view) const override { return true; }
    bool build(std::string_view name, World& w) override {
        GameObject* root = w.createObject(std::string(name), nullptr, false);
        // A scene under another name, such as "Dark", gets no SceneLighting, so its ambient colour
        // can only be the default.
        if (name == "Lit") root->addComponent<SceneLighting>()->ambientSkyColor = ambient;
        return true;
    }
};

struct LightingTest : ::testing::Test, ndtest::EngineFixture {
    OneRoomScene scenes;
    void SetUp() override {
        RenderSettings::reset();
        engine.scenes().setSource(&scenes);
    }
};

TEST_F(LightingTest, ASceneSetsTheAmbientColourAndTheNextSceneStartsFromTheDefault) {
    ASSERT_TRUE(engine.scenes().loadNow("Lit"));
    EXPECT_EQ(RenderSettings::ambientSkyColor(), scenes.ambient);
    ASSERT_TRUE(engine.scenes().loadNow("Dark"));
    EXPECT_EQ(RenderSettings::ambientSkyColor(), RenderSettings::kDefaultAmbientSkyColor);

    // A level script darkens the lit scene; the darkness does not outlive it.
    ASSERT_TRUE(engine.scenes().loadNow("Lit"));
    // Overrides the colour behind the component's back; loading "Dark" must drop it, and "Lit"
    // must then bring back its own.
    RenderSettings::setAmbientSkyColor({0.41568628f, 0.41568628f, 0.41568628f, 0});
    ASSERT_TRUE(engine.scenes().loadNow("Dark"));
    EXPECT_EQ(RenderSettings::ambientSkyColor(), RenderSettings::kDefaultAmbientSkyColor);
    ASSERT_TRUE(engine.scenes().loadNow("Lit"));
    EXPECT_EQ(RenderSettings::ambientSkyColor(), scenes.ambient);
}

TEST_F(LightingTest, SceneFilesReachTheFieldsByName) {
    const ClassInfo* light = ClassRegistry::get().find("Light");
    ASSERT_NE(light, nullptr);
    for (const char* f : {"type", "color", "intensity", "range", "spotAngle"})
        EXPECT_NE(light->field(f), nullptr) << f;
    const FieldInfo* type = light->field("type");
    // Asserted, not just expected, because the next line reads index 2.
    ASSERT_EQ(type->type->enumValues.size(), 3u);
    EXPECT_EQ(type->type->enumValues[2].first, "Spot");
    const ClassInfo* outline = ClassRegistry::get().find("OutlineHighlight");
    ASSERT_NE(outline, nullptr);
    EXPECT_NE(outline->field("color"), nullptr);
    EXPECT_NE(outline->field("width"), nullptr);

    // Created in a live world, the component is enabled at once and shows with no frame run.
    auto* o = world.createObject("Can")->addComponent<OutlineHighlight>();
    EXPECT_TRUE(o->isShown());
    o->setEnabled(false);
    EXPECT_FALSE(o->isShown());
}

}  // namespace
