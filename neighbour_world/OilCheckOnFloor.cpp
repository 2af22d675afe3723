/*
 * Answers each oil particle that hits something tagged Floor with an OilOnFloor event and a
 * visible slick. Whether the slick is active is what tells the first drop from later ones, so it
 * is switched on last.
 */
#include "neighbour_world/OilCheckOnFloor.h"

#include <algorithm>

#include "game_flow/LevelEvents.h"
#include "neighbour_world/Peer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

void OilCheckOnFloor::onParticleCollision(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Floor")) return;
    tellLevel(LevelEvent::OilOnFloor, {}, this);
    GameObject& slick = *OilMesh;
    if (PlaceSlickAtHit) {
        if (!slick.activeSelf()) {
            slick.setParent(nullptr, true);  // it stays on the floor when the pump moves on
            slick.transform().setRotation(Quat{1, 0, 0, 0});  // lying flat, not tipped as the spout
            slick.transform().setLocalScale({0.1f, 1, 0.1f});
        } else {
            const Vec3 s = slick.transform().localScale();
            const float grown = std::min(s.x + SlickGrowth, SlickMaxScale);
            slick.transform().setLocalScale({grown, 1, grown});
        }
        // Only a slick still at its starting size moves to the hit: the first drop places it at
        // 0.1, and with a growth of 0.02 the second makes it 0.12 and leaves it there.
        if (slick.transform().localScale().x <= 0.1f) slick.transform().setPosition(contact.point);
    }
    slick.setActive(true);
}

ND_COMPONENT(OilCheckOnFloor) {
    r.field("OilMesh", &OilCheckOnFloor::OilMesh).field("num", &OilCheckOnFloor::num)
        .field("PlaceSlickAtHit", &OilCheckOnFloor::PlaceSlickAtHit)
        .field("SlickGrowth", &OilCheckOnFloor::SlickGrowth)
        .field("SlickMaxScale", &OilCheckOnFloor::SlickMaxScale);
}

}  // namespace nd
