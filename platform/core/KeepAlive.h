#pragma once
// Keeps its object across scene loads. Only the first object that carries it survives: a later
// copy (a screen opened again) destroys its own object at once.
#include "platform/core/Component.h"

namespace nd {

class KeepAlive : public Component {
public:
    static inline bool created = false;
    void awake() override;
};

}  // namespace nd
