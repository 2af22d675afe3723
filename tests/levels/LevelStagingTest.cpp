// What the level scripts' staging does to the house itself: a lamp put out goes dark whole, its
// light, its bulb's glare and the bulb and shade that were drawn bright whatever the light.
#include <gtest/gtest.h>

#include "levels/LevelStaging.h"
#include "platform/effects/Glow.h"
#include "platform/effects/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "tests/core/Probes.h"

namespace ndtest {

TEST(LevelStaging, ALampPutOutLosesItsLightItsGlareAndItsGlowingParts) {
    EngineFixture f;
    nd::GameObject* lamp = f.world.createObject("KitchenLamp");
    nd::Light* light = lamp->addComponent<nd::Light>();
    nd::GameObject* bulb = f.world.createObject("Bulb", lamp);
    auto* bulbMesh = bulb->addComponent<nd::MeshRenderer>();
    bulbMesh->receivesLight = false;
    bulbMesh->isStatic = true;
    nd::Glow* glare = bulb->addComponent<nd::Glow>();
    nd::GameObject* shade = f.world.createObject("Shade", lamp);
    auto* shadeMesh = shade->addComponent<nd::MeshRenderer>();
    shadeMesh->receivesLight = false;
    nd::GameObject* cord = f.world.createObject("Cord", lamp);
    auto* cordMesh = cord->addComponent<nd::MeshRenderer>();
    nd::GameObject* script = f.world.createObject("Script");
    auto* scriptPart = script->addComponent<nd::MeshRenderer>();
    f.frames(1);

    const std::uint64_t staticSet = nd::MeshRenderer::staticSetVersion();
    nd::staging::putOut(*scriptPart, "test", nd::Ref<nd::GameObject>(lamp));

    EXPECT_FALSE(light->enabled());
    EXPECT_FALSE(glare->enabled());
    EXPECT_TRUE(bulbMesh->receivesLight);
    EXPECT_TRUE(shadeMesh->receivesLight);
    EXPECT_TRUE(cordMesh->receivesLight) << "a part lit as ever stays so";
    EXPECT_TRUE(bulbMesh->enabled() && shadeMesh->enabled()) << "the lamp is still there";
    EXPECT_NE(nd::MeshRenderer::staticSetVersion(), staticSet)
        << "the merged static parts are built again with the bulb dark";
}

}  // namespace ndtest
