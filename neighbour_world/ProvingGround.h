#pragma once
// The root of the proving ground, a scene on the neighbour's house that carries every verb for
// trying it by hand and for the walkthroughs. It plays as level `level` (its own option, and the
// level buttons' SetLevel), so that level's reactions apply. Its rack puts any of the hand models
// in the player's hand (Equip), armed when it is a gun, and Throw throws what is held, for when
// the items are not taken from the world. LightsOut makes the house dark for the torch: every
// light at or below `DarkLights` goes out and the ambient sky turns `DarkAmbient`.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nd {

class ProvingGround : public Component {
public:
    std::int32_t level = 13;
    std::vector<Ref<GameObject>> Hands;  // the player's hand models the rack offers
    std::vector<Ref<GameObject>> DarkLights;  // the sun, the house's lamps
    Color DarkAmbient{0.02f, 0.02f, 0.03f, 1};

    void update() override;
    void SetLevel(int number);
    void Equip(int hand);
    void Throw();
    void LightsOut();

private:
    Ref<GameObject> held_;
};

}  // namespace nd
