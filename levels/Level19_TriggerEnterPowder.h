#pragma once
// Level 19's heating vent: the player standing at it tips the pepper in. Every entry starts a run
// of ActionTriggerEneter: two seconds later the pepper reaches the neighbour (he chases from
// anywhere, groping his way slower than his usual run), its cloud and the way out come on and
// dialog 3 shows. The vent goes once the last
// run it started is over, so two entries within two seconds both run to the end.
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace nd {

class Level19_TriggerEnterPowder : public Component {
public:
    static constexpr float kPowderDelay = 2.0f;
    static constexpr float kBlindedChaseDistance = 100.0f;
    // Metres per second: he cannot see, so he comes on slower than his usual 4, which leaves the
    // player the moments to turn from the vent, open the bathroom door and get through it.
    static constexpr float kBlindedRunSpeed = 2.5f;

    void onTriggerEnter(const Contact& contact) override;

    Sequence ActionTriggerEneter();

    int runsUnderWay() const { return runs_; }

private:
    int runs_ = 0;
};

}  // namespace nd
