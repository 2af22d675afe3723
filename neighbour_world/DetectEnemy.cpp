/*
 * Decides what happens when a thrown or fired object touches something: contact with the neighbour
 * goes to reachNeighbour(), any other contact to miss(), and both branch on the current level. A
 * hit makes the neighbour flee, stuns him for a while or lifts him in a bubble. The bubble path
 * runs from capture() through update() and two timed sequences to release(), which gives back what
 * capture() took away. The neighbour's AI is driven by field name through Peer, and Enemy
 * remembers him between these steps.
 */
#include "neighbour_world/DetectEnemy.h"

#include "game_flow/GameManager.h"
#include "game_flow/LevelScript.h"
#include "neighbour_world/Peer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/IncreaseBubbleSize.h"

namespace nd {

namespace {

// The neighbour's brain: the one on the body that was reached (or above it), else the level's.
Peer brainOf(const GameObject* body, const World& world) {
    if (Peer p = Peer::above(body, "NeighbourAi")) return p;
    return Peer::find(world, "NeighbourAi");
}

// The neighbour object itself: the one carrying its brain, else the body reached.
GameObject& neighbourOf(GameObject& body, const World& world) {
    if (Peer p = brainOf(&body, world)) return p.component()->gameObject();
    return body;
}

// A trigger collider only reports contacts; clearing the flag makes the capsule block other
// bodies.
void makeSolid(GameObject& neighbour) {
    if (auto* capsule = neighbour.getComponent<CapsuleCollider>()) capsule->isTrigger = false;
}

// The two distances are kept equal, as staging::setChaseDistances() also does.
void chaseFrom(const Peer& brain, float distance) {
    brain.setFloat("chase_Distance", distance);
    brain.setFloat("current_Chase_Distance", distance);
}

void flee(const Peer& brain) {
    brain.setFloat("runSpeed", 2);
    chaseFrom(brain, 20);
    brain.setBool("isEnemyFeelFear", true);
}

Animator* animatorOf(GameObject& neighbour) {
    if (auto* a = neighbour.getComponent<Animator>()) return a;
    return neighbour.getComponentInChildren<Animator>(true);
}

void stun(GameObject& neighbour, const Peer& brain) {
    Peer::on(&neighbour, "NeighbourAi").setBool("GotHit", true);
    brain.setFloat("walkSpeed", 0);
    brain.setFloat("runSpeed", 0);
    if (Animator* a = animatorOf(neighbour)) a->setTrigger("Hit");
}

void dialog(const World& world, const char* which) { Peer::find(world, "dialoges").call(which); }

}  // namespace

void DetectEnemy::onTriggerEnter(const Contact& contact) {
    if (!contact.other) return;
    // The test is on the tag alone, so walls, floor and even the player count as a miss.
    if (contact.other->compareTag("Enemy"))
        reachNeighbour(*contact.other);
    else
        miss();
}

void DetectEnemy::reachNeighbour(GameObject& body) {
    // The copy's or shot's own sound, when it carries one: a knock, a splash.
    if (auto* sound = gameObject().getComponent<AudioSource>()) sound->play();
    World& world = gameObject().world();
    GameObject& neighbour = neighbourOf(body, world);
    const Peer brain = brainOf(&body, world);
    switch (const int level = currentLevel()) {
        case 2:
            // Despite its name the flag records that the neighbour was reached. miss() returns at
            // once when it is set, so an object that bounces off him onto the floor is not
            // punished.
            isTouchPlayer = true;
            LevelScript::find(2, "Level2_CutScene1").call("OpenDoorsMain");
            makeSolid(neighbour);
            flee(brain);
            break;
        case 3:
            Log::get().error("Bottle hit");
            // Kept for AfterBottleHit(), which falls back on it when the level script cannot be
            // found after the wait.
            Enemy.reset(&neighbour);
            stun(neighbour, brain);
            startSequence(AfterBottleHit());
            makeSolid(neighbour);
            isTouchPlayer = true;
            LevelScript::find(3, "Level3_CutScene1").setActive("throwWater_FootStep", false);
            break;
        case 7:
        case 15:
            isTouchPlayer = true;
            makeSolid(neighbour);
            brain.setFloat("runSpeed", 2);
            chaseFrom(brain, 20);
            LevelScript::find(level, level == 7 ? "Level7_CutScene1" : "Level15_CutScene1")
                .call("OpenDoorsMain");
            brain.setBool("isEnemyFeelFear", true);
            break;
        case 9:
            isTouchPlayer = true;
            Enemy.reset(&neighbour);
            stun(neighbour, brain);
            startSequence(AfterPanHit());
            if (LevelScript s = LevelScript::find(9, "Level9"))
                s.setInt("TimeEnemyHit", s.getInt("TimeEnemyHit") + 1);
            break;
        case 17:
            isTouchPlayer = true;
            LevelScript::find(17, "Level17").setActive("CheckPoints", true);
            chaseFrom(brain, 20);
            dialog(world, "Dialoge3On");
            // Destroyed last, after the work that starts from this object is done.
            world.destroy(&gameObject());
            break;
        case 13:
        case 20:
            // Curled up in the bubble in both levels: the release clears "Falling" in both.
            if (Animator* a = animatorOf(neighbour)) a->setBool("Falling", true);
            capture(neighbour);
            break;
        default: break;
    }
}

void DetectEnemy::miss() {
    if (isTouchPlayer) return;
    const int level = currentLevel();
    if (level == 2 || level == 15) return;  // a miss costs nothing there
    // The world is fetched first because the code below still needs it after this object has been
    // handed to destroy().
    World& world = gameObject().world();
    gameObject().setActive(false);
    // Nothing brings a missed copy back: it goes for good, so throws never pile up.
    world.destroy(&gameObject());
    if (level == 9) {
        Log::get().error("Missed");
        Peer::find(world, "HintsManager").setActive("YouMissedPan", true);
        // In level 9 a miss does not end the game here: the hint is shown and the neighbour's AI
        // is switched off.
        if (LevelScript s = LevelScript::find(9, "Level9"))
            Peer::on(s.object("Enemy"), "NeighbourAi").setEnabled(false);
        return;
    }
    if (level == 3) {
        Peer interactions = Peer::find(world, "PlayerInteractions");
        // The first miss in level 3 finds the flag false, brings out WaterBottle2 and sets the
        // flag. The second finds it true and goes on to GameOver().
        if (!interactions.getBool("SecondChanceLvl3")) {
            LevelScript::find(3, "Level3_CutScene1").setActive("WaterBottle2", true);
            dialog(world, "Dialoge4On");
            interactions.setBool("SecondChanceLvl3", true);
            return;
        }
    }
    // As the neighbour's catch does: a screen without a level's life (the player's test scene)
    // has no level to lose.
    if (GameManager::instance) GameManager::instance->GameOver();
}

Sequence DetectEnemy::AfterBottleHit() {
    Log::get().error("BeforeBottleHit");
    // The code after the wait still uses gameObject(), so the thrown object has to outlive the
    // stun. That is why case 3 leaves it in the scene, unlike case 17.
    co_await wait(kStun);
    Log::get().error("AfterBottleHit");
    World& world = gameObject().world();
    LevelScript script = LevelScript::find(3, "Level3_CutScene1");
    script.call("OpenDoorsMain");
    // When the script exists its Enemy field is used, even if it is unset; the remembered
    // neighbour serves only when there is no script.
    GameObject* neighbour = script ? script.object("Enemy") : Enemy.tryGet();
    Peer::on(neighbour, "NeighbourAi").setBool("GotHit", false);
    const Peer brain = brainOf(neighbour, world);
    brain.setFloat("current_Chase_Distance", 20);
    brain.setFloat("runSpeed", 2);
    brain.setFloat("chase_Distance", 20);
    brain.setBool("isEnemyFeelFear", true);
}

Sequence DetectEnemy::AfterPanHit() {
    Log::get().error("BeforePanHit");
    World& world = gameObject().world();
    {
        // This brain is confined to the block and not carried across the wait; it is looked up
        // afresh afterwards, when the scene may have changed.
        const Peer brain = brainOf(Enemy.tryGet(), world);
        brain.setFloat("walkSpeed", 0);
        brain.setFloat("runSpeed", 0);
    }
    co_await wait(kStun);
    Log::get().error("AfterAfterHit");
    LevelScript script = LevelScript::find(9, "Level9");
    GameObject* neighbour = script ? script.object("Enemy") : Enemy.tryGet();
    Peer::on(neighbour, "NeighbourAi").setBool("GotHit", false);
    const Peer brain = brainOf(neighbour, world);
    // Ends the stun with a walking speed of 0.8 and a running speed of 2. Unlike AfterBottleHit(),
    // it sets no fear and leaves the chase distances alone.
    brain.setFloat("walkSpeed", 0.8f);
    brain.setFloat("runSpeed", 2);
}

// Makes the neighbour a passenger: as a child of the bubble he moves with it, while his AI, his
// navigation agent and gravity are switched off so that none of them pulls against the lift.
// release() must undo each of these.
void DetectEnemy::capture(GameObject& neighbour) {
    Enemy.reset(&neighbour);
    neighbour.setParent(&gameObject(), true);
    Peer::on(&neighbour, "NeighbourAi").setEnabled(false);
    if (auto* agent = neighbour.getComponent<NavMeshAgent>()) agent->setEnabled(false);
    if (auto* body = neighbour.getComponent<Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
    // The seat is optional; without a TransformEnemy child he stays where he was caught.
    if (GameObject* seat = gameObject().findChild("TransformEnemy"))
        neighbour.transform().setPosition(seat->transform().position());
    if (auto* body = gameObject().getComponent<Rigidbody>()) body->isKinematic = true;
    if (auto* growth = gameObject().getComponent<IncreaseBubbleSize>()) growth->setEnabled(false);
    MoveUpward = true;
}

void DetectEnemy::update() {
    if (!MoveUpward) return;
    // Scaled by the frame time, so the height gained depends on kRiseSpeed and kRiseTime and not
    // on the frame rate.
    transform().translate({0, kRiseSpeed * gameObject().world().time().deltaTime, 0});
    // With its sphere off, the rising bubble no longer causes contacts through it that miss()
    // would treat as a failed shot.
    if (auto* volume = gameObject().getComponent<SphereCollider>()) volume->setEnabled(false);
    // update() runs every frame of the rise; without this latch each frame would start another
    // stopMoveUpward().
    if (!rising_) {
        rising_ = true;
        startSequence(stopMoveUpward());
    }
}

Sequence DetectEnemy::stopMoveUpward() {
    co_await wait(kRiseTime);
    // The hold is counted from the end of the rise, so release() comes about kRiseTime plus
    // kHoldTime after the lift began.
    startSequence(BackGiveComponentToEnemy());
    MoveUpward = false;
}

Sequence DetectEnemy::BackGiveComponentToEnemy() {
    co_await wait(kHoldTime);
    release();
}

// Ends the capture. The neighbour may have gone in the meantime, so steps on him are conditional,
// while hiding the bubble and showing the level's exit area happen either way.
void DetectEnemy::release() {
    World& world = gameObject().world();
    GameObject* neighbour = Enemy.tryGet();
    // He must be detached before the loops below, which switch off the renderers of the bubble's
    // direct children and would otherwise hide him too.
    if (neighbour) neighbour->setParent(nullptr, true);
    for (auto* mesh : gameObject().getComponents<MeshRenderer>()) mesh->setEnabled(false);
    for (GameObject* child : gameObject().children())
        for (auto* mesh : child->getComponents<MeshRenderer>()) mesh->setEnabled(false);
    auto* body = neighbour ? neighbour->getComponent<Rigidbody>() : nullptr;
    if (body) body->isKinematic = false;
    const int level = currentLevel();
    if (level == 20) LevelScript::find(20, "Level20_CutScene1").setActive("LevelCompleteMagicEura", true);
    if (level == 13) LevelScript::find(13, "Level13_CutScene1").setActive("LevelCompleteMagicEura", true);
    if (neighbour) {
        const Peer brain = Peer::on(neighbour, "NeighbourAi");
        // The distances and animation are set before the AI is enabled, so it resumes with 100 and
        // not with the values from before the capture.
        chaseFrom(brain, 100);
        if (Animator* a = animatorOf(*neighbour)) {
            a->setBool("Falling", false);
            a->setBool("run", true);
        }
        brain.setEnabled(true);
        // Back on the walkable mesh, wherever the bubble carried it.
        if (auto* agent = neighbour->getComponent<NavMeshAgent>()) agent->setEnabled(true);
        // Gravity returns last, once the agent is on again; isKinematic was already cleared above.
        if (body) body->useGravity = true;
    }
    // The dialog plays only if num was set to 1, and clearing it keeps a further release from
    // repeating it.
    if (num == 1) {
        dialog(world, "Dialoge2On");
        num = 0;
    }
    // update() has normally done this already, but release() can also be reached through the
    // BackGiveComponentToEnemy operation without a rise.
    if (auto* volume = gameObject().getComponent<SphereCollider>()) volume->setEnabled(false);
}

ND_COMPONENT(DetectEnemy) {
    r.field("MoveUpward", &DetectEnemy::MoveUpward)
        .field("Enemy", &DetectEnemy::Enemy)
        .field("isTouchPlayer", &DetectEnemy::isTouchPlayer)
        .field("num", &DetectEnemy::num)
        .op("AfterBottleHit", &DetectEnemy::AfterBottleHit)
        .op("AfterPanHit", &DetectEnemy::AfterPanHit)
        .op("stopMoveUpward", &DetectEnemy::stopMoveUpward)
        .op("BackGiveComponentToEnemy", &DetectEnemy::BackGiveComponentToEnemy);
}

}  // namespace nd
