#pragma once
// On the oil stream's particles: oil reaching a floor leaves the slick and tells the
// level (OilOnFloor; levels that pour oil move their glowing area from the pouring place to the
// hiding place and show dialog 3 once, by `num`). A container carried about (the oil pump in the hand) takes its slick along:
// with PlaceSlickAtHit the slick is set down where the oil lands and spreads with every drop,
// up to SlickMaxScale.
#include <cstdint>

#include "platform/core/Component.h"

namespace nd {

class OilCheckOnFloor : public Component {
public:
    Ref<GameObject> OilMesh;
    std::int32_t num = 1;
    bool PlaceSlickAtHit = false;
    float SlickGrowth = 0.02f;
    float SlickMaxScale = 1;

    void onParticleCollision(const Contact& contact) override;
};

}  // namespace nd
