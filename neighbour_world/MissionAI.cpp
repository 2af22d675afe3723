/*
 * Runs one of six missions, chosen by the `mission` field. At start it sets up what that mission
 * needs, such as hidden controls, a countdown or a count of soldiers, and MissionDone then takes
 * the reports of progress. Wins and losses both go to the GameManager: a countdown that reaches
 * zero loses, a met goal wins, and the bomb mission is decided by the player's distance once its
 * timed sequence has run.
 */
#include "neighbour_world/MissionAI.h"

#include <string>

#include "game_flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiText.h"

namespace nd {

namespace {

// The level's lifecycle: the first GameManager of the running scene.
GameManager& lifecycle(const World& world) {
    // The search comes first, so the shared instance is used only when the world holds no
    // GameManager.
    if (auto* gm = world.findObjectOfType<GameManager>()) return *gm;
    return *GameManager::instance;
}

int countSoldiers(const World& world) { return int(world.findObjectsWithTag("Soldier").size()); }

}  // namespace

void MissionAI::start() {
    switch (mission) {
        case Mission::Mission1: break;
        case Mission::Mission2:
            btnWeapon->setActive(false);
            startCountdown(kShortCountdown);
            invoke("carAction", kActionDelay);
            break;
        case Mission::Mission3:
            // The count taken here overwrites any enemiesToKill value set in the scene.
            enemiesToKill = countSoldiers(gameObject().world());
            moveJoystick->setActive(false);
            break;
        case Mission::Mission4: startCountdown(kLongCountdown); break;
        case Mission::Mission5: btnWeapon->setActive(false); break;
        case Mission::Mission6: enemiesToKill = countSoldiers(gameObject().world()); break;
    }
}

void MissionAI::startCountdown(int seconds) {
    // The timer text's parent is treated as its panel; a text without a parent just skips this
    // step.
    if (GameObject* panel = txtTimer->gameObject().parent()) panel->setActive(true);
    timer = seconds;
    invokeRepeating("timeClock", kFirstTick, 1);
}

// Each tick subtracts before it displays: a timer of 10 first shows 9, and the tick that shows 0
// ends the game.
void MissionAI::timeClock() {
    timer -= 1;
    txtTimer->text = std::to_string(timer);
    if (timer <= 0) lifecycle(gameObject().world()).GameOver();
}

// The "Action" message to the car's volume: every component of its object that has an
// operation of that name; none is needed.
void MissionAI::carAction() {
    GameObject& car = carSpecialCollider->gameObject();
    for (const auto& c : car.components())
        if (c->classInfo().op("Action")) callOperation(*c, "Action");
}

void MissionAI::MissionDone() {
    GameManager& gm = lifecycle(gameObject().world());
    switch (mission) {
        case Mission::Mission1:
        case Mission::Mission2:
        case Mission::Mission4: gm.LevelComplete(); break;
        case Mission::Mission3:
        case Mission::Mission6:
            // The report that brings the count to zero wins: with 3 soldiers, two calls leave 1
            // and the third completes the level.
            if (--enemiesToKill <= 0) gm.LevelComplete();
            break;
        case Mission::Mission5:
            // `once` lets only the first report start the bomb sequence; repeated reports would
            // otherwise place more bombs.
            if (!once) {
                once = true;
                startSequence(placingBomb());
            }
            break;
    }
}

Sequence MissionAI::placingBomb() {
    World& world = gameObject().world();
    if (GameObject* shown = world.find("_Time_Bomb")) shown->setActive(false);
    GameObject* place = world.find("_bombPlacingPosition");
    // Position and rotation are copied before the waits, so the explosion and the distance test
    // use the place where the bomb was set, even if the marker moves later. Without a marker, this
    // object's own pose serves.
    const Vec3 at = place ? place->transform().position() : transform().position();
    const Quat facing = place ? place->transform().rotation() : transform().rotation();
    GameObject* bomb = instantiate(*timeBomb, at, facing);
    bomb->transform().setLocalScale({1, 1, 1});
    bomb->setActive(true);
    placedBomb_.reset(bomb);

    co_await wait(kFuse);
    // The placed bomb goes off (the template stays, so a later scene could place another).
    if (GameObject* placed = placedBomb_.tryGet()) world.destroy(placed);
    instantiate(*explosion, at, facing)->setActive(true);
    std::vector<GameObject*> pieces{explosionObjects.get()};
    // The list grows while it is walked, which visits the whole hierarchy without recursion: a
    // root with two children takes it from 1 entry to 3. The loop uses an index because push_back
    // may reallocate and invalidate iterators. Pieces that already have a Rigidbody keep their own
    // drag.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (GameObject* child : pieces[i]->children()) pieces.push_back(child);
        if (!pieces[i]->getComponent<Rigidbody>()) pieces[i]->addComponent<Rigidbody>()->drag = 1;
    }

    co_await wait(kAfterBlast);
    GameObject* player = world.findWithTag("Player");
    if (!player) co_return;
    // The distance is measured after the second wait, so the player can still move until then. A
    // distance exactly equal to kBlastRadius counts as survival.
    if (glm::length(player->transform().position() - at) < kBlastRadius) {
        pnBlood->setActive(true);
        lifecycle(world).GameOver();
    } else {
        lifecycle(world).LevelComplete();
    }
}

// timeClock and carAction are registered under the same names that start passes to invokeRepeating
// and invoke, so rename them together.
ND_COMPONENT(MissionAI) {
    r.field("mission", &MissionAI::mission)
        .field("enemiesToKill", &MissionAI::enemiesToKill)
        .field("btnWeapon", &MissionAI::btnWeapon)
        .field("carSpecialCollider", &MissionAI::carSpecialCollider)
        .field("txtTimer", &MissionAI::txtTimer)
        .field("timer", &MissionAI::timer)
        .field("moveJoystick", &MissionAI::moveJoystick)
        .field("timeBomb", &MissionAI::timeBomb)
        .field("explosion", &MissionAI::explosion)
        .field("explosionObjects", &MissionAI::explosionObjects)
        .field("pnBlood", &MissionAI::pnBlood)
        .field("once", &MissionAI::once)
        .op("MissionDone", &MissionAI::MissionDone)
        .op("timeClock", &MissionAI::timeClock)
        .op("carAction", &MissionAI::carAction);
}

}  // namespace nd
