#pragma once
// The root of the proving ground, a scene on the neighbour's house that carries every verb for
// trying it by hand and for the walkthroughs. It plays as level `level` (its own option, and the
// level buttons' SetLevel), so that level's reactions apply. Its rack puts any of the hand models
// in the player's hand (Equip), armed when it is a gun, and Throw throws what is held, for when
// the items are not taken from the world.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace nd {

class ProvingGround : public Component {
public:
    std::int32_t level = 13;
    std::vector<Ref<GameObject>> Hands;  // the player's hand models the rack offers

    void update() override;
    void SetLevel(int number);
    void Equip(int hand);
    void Throw();

private:
    Ref<GameObject> held_;
};

}  // namespace nd
