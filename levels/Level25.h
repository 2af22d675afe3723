#pragma once
// Level 25: the children go home. After the opening the two children follow the player (the
// neighbour's own brain with IsEnemy off drives each). Every time the player steps into one of
// the garden's ways out (a finishing area telling the level, CountTrigger), one child says
// goodbye: the boy first, whichever way it is, then his sister; each stops following and waves.
// Two seconds after the second goodbye the level, and the game, is won; an entry after that
// only counts. (No `Enemy` field: the house's neighbour stays as the house has him.)
#include <cstdint>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level25 : public Component {
public:
    static inline Ref<Level25> instance = instanceRef<Level25>("Level25.instance");

    static constexpr float kWinAfterGoodbyes = 2.0f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 6;
    Ref<GameObject> Kids;     // both children
    Ref<GameObject> GirlKid;  // each child alone
    Ref<GameObject> BoyKid;
    std::int32_t counter = 0;  // entries into a way out, goodbyes or not
    std::int32_t num = 1;      // who says goodbye next: 1 the boy, 2 the girl, 0 nobody

    void start() override;
    void update() override;

    // A finishing area entered: the next child's goodbye.
    void CountTrigger();

    Sequence Cutscene1Off();
    Sequence LevelComplete();

private:
    void goodbye(const Ref<GameObject>& child);
    bool winning_ = false;  // the win is on its way
};

}  // namespace nd
