// What the renderer shows of a scene, one feature at a time, checked on the pixels: a grey wall
// 5 m ahead of the camera under a white ambient light (so every lit colour shows as it is), and
// one thing added in front of it.
#include <functional>

#include <gtest/gtest.h>

#include "Offscreen.h"
#include "PaintedHouse.h"
#include "platform/core/Engine.h"
#include "platform/effects/Glow.h"
#include "platform/effects/OutlineHighlight.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/RenderSettings.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "render/Screenshot.h"

namespace ndtest {
namespace {

using Pixels = std::vector<std::uint8_t>;
constexpr int kW = Offscreen::kWidth, kH = Offscreen::kHeight;
// The wall's colour is 128/255 in each channel and the ambient light is white, so an untouched
// wall pixel reads back as 128.
const glm::ivec3 kGrey{128, 128, 128};

// Pixels are four bytes each in rows of kW, so (5, 5) starts at byte (5 * kW + 5) * 4. The alpha
// byte is left out, and x and y must lie inside the picture.
glm::ivec3 at(const Pixels& px, int x, int y) {  // y from the top
    const std::size_t i = (std::size_t(y) * kW + std::size_t(x)) * 4;
    return {px[i], px[i + 1], px[i + 2]};
}
glm::ivec3 centre(const Pixels& px) { return at(px, kW / 2, kH / 2); }
int count(const Pixels& px, const std::function<bool(glm::ivec3)>& is) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) n += is(at(px, x, y));
    return n;
}
// The tolerance holds for each channel on its own, not for the sum, and takes up rounding in the
// blending.
bool near(glm::ivec3 a, glm::ivec3 b, int tolerance = 3) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec3(tolerance)));
}

// A fresh scene for one picture. The order of the members matters: the engine has to exist before
// the reference to its world, and the world before the UI system built on it.
struct Wall {
    nd::Engine engine;
    nd::World& world = engine.world();
    nd::UiSystem ui{world};
    nd::Camera* camera = nullptr;

    // The ambient light is a global setting, not part of this world, so the destructor has to put
    // it back or the next scene would start with it. The wall is 0.2 m thick around z = 5, which
    // puts its face at z = 4.9.
    Wall() {
        nd::RenderSettings::setAmbientSkyColor({1, 1, 1, 1});
        addPart(world, nullptr, "Wall", nd::MeshShape::Box, {0, 0, 5}, {20, 20, 0.2f},
                {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1});
        camera = world.createObject("Camera")->addComponent<nd::Camera>();
    }
    ~Wall() { nd::RenderSettings::reset(); }
    // The engine's frame comes first so that components and UI are up to date when the renderer
    // draws; the pixels are then read back from the same window's context.
    Pixels shoot(Offscreen& gl) {
        engine.frame(1.0f / 60);
        gl.renderer->render(world, kW, kH);
        return nd::readPixels(gl.window->gl(), kW, kH);
    }
};

// One feature: `add` changes the plain scene before its picture is taken, and `holds` judges that
// picture, with the untouched wall's picture at hand for comparison.
struct Case {
    const char* name;
    std::function<void(Wall&)> add;
    std::function<bool(const Pixels& shown, const Pixels& plain)> holds;
};

TEST(SceneFeatures, EachFeatureShowsOnThePixels) {
    std::string error;
    Offscreen* gl = Offscreen::get(error);
    ASSERT_NE(gl, nullptr) << error;
    const nd::Color red{1, 0, 0, 1};
    // A 1 m cube around z = 3, between the camera and the wall and over the middle of the picture,
    // so the centre pixel shows what became of it.
    const auto box = [](Wall& w, const nd::Color& c, bool isStatic = false) {
        return addPart(w.world, nullptr, "Box", nd::MeshShape::Box, {0, 0, 3}, {1, 1, 1}, c,
                       isStatic);
    };
    // The lambdas hold `box` and `red` by reference, so this list must not outlive the test body.
    // For the see-through part, half red over grey gives (255 + 128) / 2 = 191.5 in red and 128 /
    // 2 = 64 in the others, hence 192, 64, 64.
    const std::vector<Case> cases = {
        {"the plain wall under white ambient light", [](Wall&) {},
         [](const Pixels& px, const Pixels&) { return near(centre(px), kGrey); }},
        {"a static part in front",
         [&](Wall& w) { box(w, red, true); },
         [](const Pixels& px, const Pixels&) { return near(centre(px), {255, 0, 0}); }},
        {"a moving part in front",
         [&](Wall& w) { box(w, red); },
         [](const Pixels& px, const Pixels&) { return near(centre(px), {255, 0, 0}); }},
        {"a see-through part blends with what is behind",
         [&](Wall& w) { box(w, {1, 0, 0, 0.5f}); },
         [](const Pixels& px, const Pixels&) { return near(centre(px), {192, 64, 64}, 4); }},
        {"an unlit part keeps its colour in the dark",
         [&](Wall& w) {
             // Replaces the white light that Wall set up. The corner pixel must then be black,
             // which proves that the scene is dark and the box's green does not come from light.
             nd::RenderSettings::setAmbientSkyColor({0, 0, 0, 1});
             box(w, {0, 1, 0, 1})->getComponent<nd::MeshRenderer>()->receivesLight = false;
         },
         [](const Pixels& px, const Pixels&) {
             return near(centre(px), {0, 255, 0}) && near(at(px, 5, 5), {0, 0, 0});
         }},
        {"the camera of the highest priority draws",
         [&](Wall& w) {
             addPart(w.world, nullptr, "Behind", nd::MeshShape::Box, {0, 0, -5}, {20, 20, 0.2f},
                     {0, 0, 1, 1});
             // The second camera looks the other way, at the blue wall behind the first one, so a
             // blue centre can come from this camera alone.
             nd::GameObject* back = w.world.createObject("CutsceneCamera");
             back->transform().setEulerAngles({0, 180, 0});
             back->addComponent<nd::Camera>()->priority = 5;
         },
         [](const Pixels& px, const Pixels&) { return near(centre(px), {0, 0, 255}); }},
        {"an outline rings the highlighted object",
         [&](Wall& w) {
             auto* h = box(w, red)->addComponent<nd::OutlineHighlight>();
             h->color = {1, 1, 0, 1};
             h->width = 6;
         },
         [](const Pixels& px, const Pixels&) {
             // The red centre shows that the outline leaves the object's own face uncovered; the
             // count of yellow pixels shows that the ring has some body.
             return near(centre(px), {255, 0, 0}) &&
                    count(px, [](glm::ivec3 c) { return near(c, {255, 255, 0}); }) > 300;
         }},
        {"particles show as soft bright spots",
         [](Wall& w) {
             nd::GameObject* o = w.world.createObject("Smoke");
             o->transform().setPosition({0, 0, 3});
             auto* p = o->addComponent<nd::ParticleSystem>();
             p->emissionRate = 200;
             p->startSpeed = 0.5f;
             p->startSize = 0.3f;
             // Half a second is run ahead because the picture is taken after a single short frame:
             // at 200 a second that makes about 100 particles instead of a few.
             p->simulate(0.5f);
         },
         [](const Pixels& px, const Pixels& plain) {
             // The check on the plain picture makes sure that no wall pixel already passes the red
             // limit, so the bright pixels counted must come from the particles.
             return count(px, [](glm::ivec3 c) { return c.r > 170 && c.b > 160; }) > 200 &&
                    count(plain, [](glm::ivec3 c) { return c.r > 170; }) == 0;
         }},
        {"additive sparks brighten what is behind in their colour, fading over their life",
         [](Wall& w) {
             nd::GameObject* o = w.world.createObject("Sparks");
             o->transform().setPosition({0, 0, 3});
             auto* p = o->addComponent<nd::ParticleSystem>();
             p->emissionRate = 30;
             p->startSpeed = 0.5f;
             p->startSize = 0.3f;
             p->additive = true;
             p->startColour = {1, 0.2f, 0.1f, 1};
             // Same colour with alpha 0, so a spark fades out without changing its hue.
             p->endColour = {1, 0.2f, 0.1f, 0};
             p->simulate(0.5f);
         },
         [](const Pixels& px, const Pixels&) {
             // The sparks add far more red than green, which pulls the two channels apart. Adding
             // light cannot darken the wall's 128, so a pixel below 120 would mean that the sparks
             // were blended over it instead.
             return count(px, [](glm::ivec3 c) { return c.r > 180 && c.r - c.g > 40; }) > 60 &&
                    count(px, [](glm::ivec3 c) { return c.r < 120; }) == 0;
         }},
        {"a pool of light added to a surface, fading to nothing at its rim",
         [](Wall& w) {
             nd::GameObject* o = w.world.createObject("Pool");
             // A tenth of a metre in front of the wall's face at 4.9, so the wall does not hide
             // it.
             o->transform().setPosition({0, 0, 4.8f});
             o->transform().setEulerAngles({-90, 0, 0});  // lying on the wall, facing the eye
             auto* g = o->addComponent<nd::Glow>();
             g->shape = nd::GlowShape::Pool;
             g->colour = {0, 0, 1, 1};
             g->radius = 1;
         },
         [](const Pixels& px, const Pixels&) {
             // Full blue added to 128 runs into the limit of 255 while red and green stay at 128.
             // Blue has its own test, so it is set to 0 in the comparison.
             const glm::ivec3 c = centre(px);
             return c.b > 240 && near(glm::ivec3(c.r, c.g, 0), {128, 128, 0}) &&
                    near(at(px, 5, kH / 2), kGrey);
         }},
        {"a dark pool laid over a surface (a slick) with a crisp rim",
         [](Wall& w) {
             nd::GameObject* o = w.world.createObject("Slick");
             o->transform().setPosition({0, 0, 4.8f});
             o->transform().setEulerAngles({-90, 0, 0});
             auto* g = o->addComponent<nd::Glow>();
             g->shape = nd::GlowShape::Pool;
             g->colour = {0, 0, 0, 1};
             g->radius = 1;
             g->additive = false;
             g->crisp = 0.9f;
         },
         [](const Pixels& px, const Pixels&) {
             // Half way out it is still all but black; beyond its rim the wall is untouched.
             const int halfWay = int(kH * 0.12f);
             // A red value below 20 over a wall of 128 needs an opacity above 1 - 20 / 128, about
             // 0.84, at this point.
             return at(px, kW / 2, kH / 2 - halfWay).r < 20 && near(at(px, 5, kH / 2), kGrey);
         }},
        {"a shaft of light is brightest at its source and fades along its length",
         [](Wall& w) {
             nd::GameObject* o = w.world.createObject("Beam");
             // Starting at x = -1.5 with a length of 3, the shaft ends at +1.5 and lies evenly
             // across the middle of the view. Both ends have the same radius, so a difference in
             // brightness comes from the fading and not from the width.
             o->transform().setPosition({-1.5f, 0, 4.5f});
             o->transform().setEulerAngles({0, 90, 0});  // along +x, across the view
             auto* g = o->addComponent<nd::Glow>();
             g->shape = nd::GlowShape::Shaft;
             g->colour = {1, 0, 0, 1};
             g->radius = 0.3f;
             g->endRadius = 0.3f;
             g->length = 3;
         },
         [](const Pixels& px, const Pixels&) {
             // The trailing underscore keeps the name from hiding the function near(), which the
             // return below calls.
             const glm::ivec3 near_ = at(px, kW / 2 - kW / 8, kH / 2);
             const glm::ivec3 far_ = at(px, kW / 2 + kW / 8, kH / 2);
             // The far point must be dimmer than the near one and yet above the wall's 128, so the
             // light is shown to fade without being gone there.
             return near_.r > far_.r + 20 && far_.r > 140 && near(at(px, kW / 2, 5), kGrey);
         }},
        {"a UI picture and text on top",
         [](Wall& w) {
             nd::GameObject* canvas = w.world.createObject("Canvas");
             canvas->addComponent<nd::UiCanvas>();
             nd::GameObject* panel = w.world.createObject("Panel", canvas);
             auto* place = panel->addComponent<nd::RectTransform>();
             place->sizeDelta = {400, 200, 0};
             panel->addComponent<nd::UiImage>()->colour = {0, 0.5f, 0, 1};
             nd::GameObject* label = w.world.createObject("Label", panel);
             auto* text = label->addComponent<nd::UiText>();
             text->text = "Next Door";
             text->fontSize = 60;
             text->alignment = nd::TextAlignment::MiddleCenter;
             text->colour = {1, 1, 1, 1};
         },
         [](const Pixels& px, const Pixels&) {
             const int white = count(px, [](glm::ivec3 c) { return near(c, {255, 255, 255}, 20); });
             // This point must fall on bare panel, with no letter over it; another text, font size
             // or alignment may need another point.
             return near(at(px, kW / 2, kH / 2 - 25), {0, 128, 0}) && white > 100;
         }},
    };
    // The UI's screen size is global and must match the picture being drawn. It is put back after
    // the loop for the tests that follow.
    nd::UiSystem::setScreenSize(kW, kH);
    Pixels plain;
    {
        // The inner scope ends this Wall, and with it the changed light settings, before the first
        // case builds its own.
        Wall w;
        plain = w.shoot(*gl);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wall w;
        c.add(w);
        const Pixels shown = w.shoot(*gl);
        // An expectation rather than an assertion, so one failing feature does not keep the later
        // ones from being tried.
        EXPECT_TRUE(c.holds(shown, plain))
            << "centre " << centre(shown).r << "," << centre(shown).g << "," << centre(shown).b;
    }
    nd::UiSystem::setScreenSize(1280, 720);
}

}  // namespace
}  // namespace ndtest
