#pragma once
// The coin read-out of the level screen and the award of coins for a won level. It shows the
// stored "score" and reads it again every frame, so any writer of "score" shows within a frame.
#include <cstdint>
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class UiText;

class ScoreScript : public Component {
public:
    static constexpr int kMinAward = 100;
    static constexpr int kMaxAwardExclusive = 200;

    static inline Ref<ScoreScript> instance = instanceRef<ScoreScript>("ScoreScript.instance");

    std::vector<Ref<GameObject>> scoreobjects;
    std::int32_t curentindex = 0;
    std::int32_t score = 0;
    std::int32_t currentscore = 0;
    Ref<UiText> textScore;

    void start() override;
    void update() override;

    // Adds 100 to 199 coins to the stored count, shows the new total and writes it to disk.
    void Coinsadd();
    // Shows a random one of scoreobjects in place of the last one, then awards coins.
    void NewRandomObject();

private:
    void show();
};

}  // namespace nd
