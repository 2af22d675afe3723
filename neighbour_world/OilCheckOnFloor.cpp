#include "neighbour_world/OilCheckOnFloor.h"

#include "game_flow/LevelScript.h"
#include "neighbour_world/Peer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

void OilCheckOnFloor::onParticleCollision(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag("Floor")) return;
    const int level = currentLevel();
    if (level == 6 || level == 18) {
        LevelScript s = LevelScript::find(level, level == 6 ? "Level6_CutScene1" : "Level18_CutScene1");
        s.setActive("MagicEuraForOil", false);
        s.setActive("PlayerHideMagicEura", true);
        if (num == 1) {
            Peer::find(gameObject().world(), "dialoges").call("Dialoge3On");
            num = 0;
        }
    }
    OilMesh->setActive(true);
}

ND_COMPONENT(OilCheckOnFloor) {
    r.field("OilMesh", &OilCheckOnFloor::OilMesh).field("num", &OilCheckOnFloor::num);
}

}  // namespace nd
