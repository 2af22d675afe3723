/*
 * Extends the level screen so tests can walk up to things and use them. The constructor registers
 * the input and physics systems and stores buildPlayer in `more`, which the base fixture runs once
 * its guidance is in place each time the GamePlay scene is built. A test then calls start() to
 * load a level and face the player, ahead() to put a target in view, and use() to act on it. The
 * accessors dereference live instances, so they are valid only after a level has been loaded.
 */
#pragma once
// The level screen (game flow, guidance) with physics, input and a player built in code the way
// the Player prefab lays it out: body, camera, hands, the seventeen hand models, PlayerInteractions
// with its four controls on the canvas. Targets are made in front of the camera while a level
// is played.
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/input/InputSystem.h"
#include "platform/input/StandardInput.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Camera.h"
#include "player/PlayerInteractions.h"
#include "player/SC_FPSController.h"

#include "LevelScreenFixture.h"

namespace ndtest {

struct InteractionFixture : LevelScreenFixture {
    nd::PhysicsWorld physics;
    nd::InputSystem input;

    InteractionFixture() {
        engine.addSystem(&input);
        engine.addSystem(&physics);
        // These controls are process-wide singletons, so a key left down by an earlier test would
        // otherwise carry over into this one.
        nd::TouchControls::instance().reset();
        nd::StandardInput::instance().reset();
        // A derived test that assigns `more` replaces the player; to add to it, capture the old
        // function and call it first.
        more = [this](nd::World& w) { buildPlayer(w); };
    }
    ~InteractionFixture() override {
        // The engine belongs to a base class and outlives these two members, so it must let go of
        // them before they are destroyed.
        engine.removeSystem(&physics);
        engine.removeSystem(&input);
        nd::TouchControls::instance().reset();
    }

    // Each name serves twice: as the model object's name and as the PlayerInteractions field
    // looked up by reflection.
    static constexpr const char* kModels[] = {
        "HandApple", "HandCocaCola", "HandBubbleGun", "HandLaserGun", "HandWaterGun", "HandFryPan",
        "HandNapkin", "HandMap", "HandTorch", "HandPlates", "HandWaterBottle", "HandMedicine",
        "HandOilPump", "HandStoreKeyWhite", "HandStoreKeyRed", "HandStoreKeyGreen", "HandPowder"};

    void buildPlayer(nd::World& w) {
        nd::GameObject* floor = w.createObject("Floor", nullptr, false);
        // Centred at -0.1 with a height of 0.2, the floor has its top at exactly y = 0.
        floor->transform().setPosition({0, -0.1f, 0});
        floor->addComponent<nd::BoxCollider>()->size = {80, 0.2f, 80};

        // The Player root already exists in the base screen and is added to here, not created.
        nd::GameObject* player = rootNamed(w, "Player");
        player->setTag("Player");
        auto* body = player->addComponent<nd::CharacterController>();
        // Half of the 1.8 height, which puts the capsule's feet at the player's origin.
        body->center = {0, 0.9f, 0};
        body->radius = 0.3f;
        body->height = 1.8f;
        nd::GameObject* eye = FlowScenes::child(w, player, "PlayerCamera");
        eye->setTag("MainCamera");
        eye->transform().setLocalPosition({0, 1.6f, 0});
        auto* camera = eye->addComponent<nd::Camera>();
        nd::GameObject* hands = FlowScenes::child(w, eye, "Hands");
        auto* fps = player->addComponent<nd::SC_FPSController>();
        fps->playerCamera = camera;
        fps->anim = hands->addComponent<nd::Animator>();
        nd::GameObject* reach = FlowScenes::child(w, hands, "Reach");
        auto* pi = player->addComponent<nd::PlayerInteractions>();
        pi->PlayerHandsAnimator = reach->addComponent<nd::Animator>();
        pi->Raycastrange = 10;
        pi->DetectedRange = 2.5f;
        const nd::ClassInfo& info = pi->classInfo();
        for (const char* name : kModels) {
            // The cast is unchecked, so every listed field must really be a Ref to a GameObject.
            nd::GameObject* model = FlowScenes::child(w, reach, name, false);
            *static_cast<nd::Ref<nd::GameObject>*>(info.field(name)->address(pi)) = model;
        }
        // Must follow the loop, which is what fills HandTorch.
        pi->TorchLight = FlowScenes::child(w, pi->HandTorch.get(), "TorchLight", false);
        nd::GameObject* ui = rootNamed(w, "Canvas");
        pi->PickUpButton = FlowScenes::child(w, ui, "PickUpButton", false);
        pi->ThrowButton = FlowScenes::child(w, ui, "ThrowButton", false);
        pi->FireButton = FlowScenes::child(w, ui, "FireButton", false);
        pi->DrawlBtn = FlowScenes::child(w, ui, "DrawlBtn", false);
        nd::GameObject* tv = w.createObject("TV", nullptr, false);
        pi->TVSound = tv->addComponent<nd::AudioSource>();
    }

    nd::PlayerInteractions& pi() { return *nd::PlayerInteractions::instance; }
    nd::SC_FPSController& fps() { return *nd::SC_FPSController::instance; }
    nd::GameObject& player() { return pi().gameObject(); }
    nd::GameObject& model(const char* name) {
        return *engine.world().resolvePath(std::string("/Player/PlayerCamera/Hands/Reach/") + name)[0];
    }
    // Hides the base's path-taking shown() inside this fixture; an unset reference counts as not
    // shown.
    bool shown(const nd::Ref<nd::GameObject>& o) { return o && o->activeSelf(); }

    // The level screen at `level`, the player on the floor at its spawn, facing +x.
    void start(int level) {
        play(level);
        frames(10);
        player().transform().setEulerAngles({0, 90, 0});
        fps().face(90, 0);
    }

    // A target `distance` metres straight ahead of the eye (a 0.3 m box).
    nd::GameObject* ahead(const std::string& tag, float distance = 1.5f,
                          nd::Vec3 size = {0.3f, 0.3f, 0.3f}) {
        // Uses the eye's current pose, so turn the player first. At the default 1.5 the box's near
        // face is 1.35 away, inside the DetectedRange of 2.5.
        nd::GameObject* eye = engine.world().resolvePath("/Player/PlayerCamera")[0];
        nd::GameObject* o = engine.world().createObject(tag + "Target");
        o->setTag(tag);
        o->transform().setPosition(eye->transform().position() +
                                   eye->transform().forward() * distance);
        o->addComponent<nd::BoxCollider>()->size = size;
        o->addComponent<nd::AudioSource>();
        return o;
    }

    // The use key, pressed for one frame.
    void use() {
        nd::TouchControls::instance().pressKey("F");
        // Released before the frame runs, so the key is not still held in later frames.
        nd::TouchControls::instance().releaseKey("F");
        frames(1);
    }
};

}  // namespace ndtest
