#pragma once
// On each hand gun, armed while the gun is in the hand. Three modes, each at most `fireRate`
// shots, pulses or growth steps a second:
//   continuous (IsAutoGun, the water gun): while the fire button is held the stream object's
//     particles are started in each frame a pulse is due and stopped in the frames between;
//     where the level answers GunFiring, its volume is on only in the pulse frames;
//   single shot (neither flag, the laser gun): a press fires one bolt from every muzzle, pushed
//     along the muzzle and removed BoltLifetime seconds later;
//   bubble (IsBubbleoGun): holding the button makes the gun's one bubble, holds it at the muzzle
//     and grows it; once full size, every frame without a growth step pushes it along the aim
//     and lets it go. Its volume and its reaction come on at the first launch. A bubble that
//     has caught the neighbour (its growth switched off) no longer answers the gun.
#include <cstdint>
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Firing : public Component {
public:
    static inline Ref<Firing> instance = instanceRef<Firing>("Firing.instance");

    float fireRate = 15;
    std::vector<Ref<GameObject>> FirePoint;
    Ref<GameObject> BulletPrefab;
    float Force = 700;
    Ref<GameObject> MuzzleFllash1;
    Ref<GameObject> MuzzleFllash2;
    bool isGunInHand = false;
    bool IsAutoGun = false;
    bool IsBubbleoGun = false;
    float nextTimeToFire = 0;
    std::int32_t CountBubbleShootAtaTime = 1;
    Ref<GameObject> Temporary_Bubbles;
    std::int32_t num = 1;
    float BoltLifetime = 5;

    void start() override;
    void update() override;
    void Shoot();

private:
    void continuous(bool held, bool due);
    void singleShot(bool pressed, bool due);
    void bubble(bool held, bool due);
    void flashes(bool on);
    void fired(double now);
};

}  // namespace nd
