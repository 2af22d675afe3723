#include "neighbour_world/DetectEnemy.h"

#include "game_flow/GameManager.h"
#include "game_flow/LevelEvents.h"
#include "neighbour_world/Peer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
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

Animator* animatorOf(GameObject& neighbour) {
    if (auto* a = neighbour.getComponent<Animator>()) return a;
    return neighbour.getComponentInChildren<Animator>(true);
}

}  // namespace

Peer DetectEnemy::brain(const GameObject* neighbour) const {
    return brainOf(neighbour, gameObject().world());
}

void DetectEnemy::makeSolid(GameObject& neighbour) {
    if (auto* capsule = neighbour.getComponent<CapsuleCollider>()) {
        capsule->isTrigger = false;
        capsule->fieldsEdited();
    }
}

void DetectEnemy::chaseFrom(const Peer& brain, float distance) {
    brain.setFloat("chase_Distance", distance);
    brain.setFloat("current_Chase_Distance", distance);
}

void DetectEnemy::flee(GameObject& neighbour) const {
    const Peer b = brain(&neighbour);
    b.setFloat("runSpeed", 2);
    chaseFrom(b, 20);
    b.setBool("isEnemyFeelFear", true);
}

// While he is hit his brain rests (GotHit) and no longer hands its speeds to his legs, so his
// legs are stopped here too, or he would run on at his old speed through the stun and catch the
// player in the middle of it; his brain gives them their speed back once he is let go.
void DetectEnemy::stun(GameObject& neighbour) {
    Enemy.reset(&neighbour);
    const Peer b = brain(&neighbour);
    Peer::on(&neighbour, "NeighbourAi").setBool("GotHit", true);
    b.setFloat("walkSpeed", 0);
    b.setFloat("runSpeed", 0);
    if (b)
        if (auto* legs = b.component()->gameObject().getComponent<NavMeshAgent>()) legs->speed = 0;
    if (Animator* a = animatorOf(neighbour)) a->setTrigger("Hit");
}

Sequence DetectEnemy::afterStun(std::function<void()> recover) {
    co_await wait(kStun);
    recover();
}

void DetectEnemy::curlUp(GameObject& neighbour) {
    if (Animator* a = animatorOf(neighbour)) a->setBool("Falling", true);
}

void DetectEnemy::discard() {
    gameObject().setActive(false);
    // Nothing brings a missed copy back: it goes for good, so throws never pile up.
    gameObject().world().destroy(&gameObject());
}

void DetectEnemy::onTriggerEnter(const Contact& contact) {
    if (!contact.other) return;
    // The test is on the tag alone, so walls, floor and even the player count as a miss.
    if (contact.other->compareTag("Enemy"))
        reachNeighbour(*contact.other);
    else
        miss();
}

// What reaching him does is the level's answer; any other level does nothing.
void DetectEnemy::reachNeighbour(GameObject& body) {
    // The copy's or shot's own sound, when it carries one: a knock, a splash.
    if (auto* sound = gameObject().getComponent<AudioSource>()) sound->play();
    LevelEventInfo reached{LevelEvent::NeighbourReached, {}, this,
                           &neighbourOf(body, gameObject().world())};
    tellLevel(reached);
}

// A miss loses the level, unless the level answers it.
void DetectEnemy::miss() {
    if (isTouchPlayer) return;
    LevelEventInfo missed{LevelEvent::Missed, {}, this};
    if (tellLevel(missed)) return;
    discard();
    // As the neighbour's catch does: a screen without a level's life (the player's test scene)
    // has no level to lose.
    if (GameManager::instance)
        GameManager::instance->GameOver("Missed!", "You missed, and he heard it.");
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

void DetectEnemy::release() {
    World& world = gameObject().world();
    GameObject* neighbour = Enemy.tryGet();
    if (neighbour) neighbour->setParent(nullptr, true);
    for (auto* mesh : gameObject().getComponents<MeshRenderer>()) mesh->setEnabled(false);
    for (GameObject* child : gameObject().children())
        for (auto* mesh : child->getComponents<MeshRenderer>()) mesh->setEnabled(false);
    auto* body = neighbour ? neighbour->getComponent<Rigidbody>() : nullptr;
    if (body) body->isKinematic = false;
    LevelEventInfo released{LevelEvent::NeighbourReleased, {}, this, neighbour};
    tellLevel(released);
    if (neighbour) {
        const Peer own = Peer::on(neighbour, "NeighbourAi");
        chaseFrom(own, 100);
        if (Animator* a = animatorOf(*neighbour)) {
            a->setBool("Falling", false);
            a->setBool("run", true);
        }
        own.setEnabled(true);
        // Back on the walkable mesh, wherever the bubble carried it.
        if (auto* agent = neighbour->getComponent<NavMeshAgent>()) agent->setEnabled(true);
        if (body) body->useGravity = true;
    }
    if (num == 1) {
        Peer::find(world, "dialoges").call("Dialoge2On");
        num = 0;
    }
    if (auto* volume = gameObject().getComponent<SphereCollider>()) volume->setEnabled(false);
}

ND_COMPONENT(DetectEnemy) {
    r.field("MoveUpward", &DetectEnemy::MoveUpward)
        .field("Enemy", &DetectEnemy::Enemy)
        .field("isTouchPlayer", &DetectEnemy::isTouchPlayer)
        .field("num", &DetectEnemy::num)
        .op("stopMoveUpward", &DetectEnemy::stopMoveUpward)
        .op("BackGiveComponentToEnemy", &DetectEnemy::BackGiveComponentToEnemy);
}

}  // namespace nd
