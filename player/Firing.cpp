/*
 * Runs a hand gun frame by frame: update picks one of three firing modes and hands it the button's
 * state and whether a shot is due. The modes share one clock, nextTimeToFire, which fired moves
 * on, and the muzzle flashes, which a shot lights and a mode's idle path puts out. The bubble mode
 * also carries its progress between frames in CountBubbleShootAtaTime, Temporary_Bubbles and num.
 */
#include "player/Firing.h"

#include "game_flow/LevelEvents.h"
#include "game_flow/ModalPanel.h"
#include "neighbour_world/DetectEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/IncreaseBubbleSize.h"

namespace nd {

// Each gun has this component, so the one started last is the one the instance names.
void Firing::start() { instance.reset(this); }

void Firing::update() {
    if (!isGunInHand) return;
    // Under a panel that waits for an answer the gun is still: a stream stops, a bubble being
    // blown stays as it is until the panel closes.
    if (ModalPanel::anyOpen()) {
        // Calling with both flags false takes the idle path, which stops the particles. A bubble
        // needs no such call, as its state rests in fields that nothing touches while update
        // returns here.
        if (IsAutoGun) continuous(false, false);
        flashes(false);
        return;
    }
    const TouchControls& input = TouchControls::instance();
    const bool due = gameObject().world().time().time >= double(nextTimeToFire);
    if (IsAutoGun)
        continuous(input.getButton("Fire1"), due);
    else if (IsBubbleoGun)
        bubble(input.getButton("Fire1"), due);
    else
        singleShot(input.getButtonDown("Fire1"), due);
}

void Firing::flashes(bool on) {
    for (Ref<GameObject>* flash : {&MuzzleFllash1, &MuzzleFllash2})
        if (GameObject* f = flash->tryGet()) f->setActive(on);
}

// The next shot is counted from this one's time, so a late frame is not made up for with extra
// shots. At fireRate 15, a shot at 2.0 seconds makes the next due at about 2.067.
void Firing::fired(double now) {
    flashes(true);
    nextTimeToFire = float(now + 1.0 / double(fireRate));
}

void Firing::continuous(bool held, bool due) {
    const bool firing = held && due;
    // In this mode BulletPrefab is the stream object itself, switched on and off in place; the
    // other two modes make copies of it.
    auto* stream = BulletPrefab->getComponent<ParticleSystem>();
    if (firing) {
        fired(gameObject().world().time().time);
        if (stream) stream->play();
    } else {
        flashes(false);
        if (stream) stream->stop();
    }
    // Where the level asks for it, the stream's volume reaches only in its firing frames.
    if (tellLevel(LevelEvent::GunFiring, {}, this))
        if (auto* volume = BulletPrefab->getComponent<BoxCollider>()) volume->setEnabled(firing);
}

// A press that comes before the shot is due is dropped, not kept for later, and holding the button
// does not repeat the shot.
void Firing::singleShot(bool pressed, bool due) {
    if (pressed && due) {
        fired(gameObject().world().time().time);
        Shoot();
    } else {
        flashes(false);
    }
}

// Neither checks nor moves the clock; singleShot does both before calling it.
void Firing::Shoot() {
    for (const Ref<GameObject>& point : FirePoint) {
        const Transform& muzzle = point->transform();
        GameObject* bolt = instantiate(*BulletPrefab, muzzle.position(), muzzle.rotation());
        Transform& t = bolt->transform();
        // Multiplying on the right turns the bolt about its own axis, not the world's. The push
        // below uses the muzzle's forward, so this turn does not bend the flight.
        t.setRotation(t.rotation() * glm::angleAxis(glm::radians(-90.0f), kRight));
        bolt->setActive(true);
        if (auto* body = bolt->getComponent<Rigidbody>()) body->addForce(muzzle.forward() * Force);
        bolt->world().destroy(bolt, BoltLifetime);
    }
}

void Firing::bubble(bool held, bool due) {
    GameObject* bubble = Temporary_Bubbles.tryGet();
    if (held && due) {
        // 1 means no bubble has been made yet and 2 that one has, so later growth steps reuse the
        // bubble kept in Temporary_Bubbles.
        if (CountBubbleShootAtaTime == 1) {
            for (const Ref<GameObject>& point : FirePoint) {
                const Transform& muzzle = point->transform();
                bubble = instantiate(*BulletPrefab, muzzle.position(), muzzle.rotation());
                bubble->setActive(true);
            }
            Temporary_Bubbles.reset(bubble);
            CountBubbleShootAtaTime = 2;
        }
        // A bubble that missed is gone, and one that holds the neighbour grows no more.
        auto* growth = bubble ? bubble->getComponent<IncreaseBubbleSize>() : nullptr;
        if (!growth || !growth->enabled()) return;
        fired(gameObject().world().time().time);
        bubble->setParent(&gameObject(), true);
        growth->Bubble();
        return;
    }
    flashes(false);
    // Also reached with the button still held, in a frame between two growth steps, so a full-size
    // bubble leaves without waiting for the release.
    if (CountBubbleShootAtaTime != 2 || !bubble) return;
    auto* growth = bubble->getComponent<IncreaseBubbleSize>();
    if (!growth || !growth->BubbleEnoughSize || !growth->enabled()) return;
    auto* body = bubble->getComponent<Rigidbody>();
    // num stays 1 until the first launch. The body must stop being kinematic before the push
    // below, since forces do not move a kinematic body.
    if (num == 1) {
        if (auto* volume = bubble->getComponent<SphereCollider>()) {
            volume->setEnabled(true);
            volume->isTrigger = true;
            volume->fieldsEdited();
        }
        if (body) body->isKinematic = false;
    }
    for (const Ref<GameObject>& point : FirePoint) {
        if (num == 1) {
            num = 0;
            if (auto* reaction = bubble->getComponent<DetectEnemy>()) reaction->setEnabled(true);
        }
        if (body) body->addForce(point->transform().forward() * Force);
        bubble->setParent(nullptr, true);
    }
}

ND_COMPONENT(Firing) {
    r.field("fireRate", &Firing::fireRate)
        .field("FirePoint", &Firing::FirePoint)
        .field("BulletPrefab", &Firing::BulletPrefab)
        .field("Force", &Firing::Force)
        .field("MuzzleFllash1", &Firing::MuzzleFllash1)
        .field("MuzzleFllash2", &Firing::MuzzleFllash2)
        .field("isGunInHand", &Firing::isGunInHand)
        .field("IsAutoGun", &Firing::IsAutoGun)
        .field("IsBubbleoGun", &Firing::IsBubbleoGun)
        .field("nextTimeToFire", &Firing::nextTimeToFire)
        .field("CountBubbleShootAtaTime", &Firing::CountBubbleShootAtaTime)
        .field("Temporary_Bubbles", &Firing::Temporary_Bubbles)
        .field("num", &Firing::num)
        .field("BoltLifetime", &Firing::BoltLifetime)
        .op("Shoot", &Firing::Shoot);
}

}  // namespace nd
