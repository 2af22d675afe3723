#pragma once
// Hides its object as it starts, after the components before it on the same object have
// started. A panel authored shown that carries it comes to life with its screen (its
// components apply what they must at once) and is then out of sight until something shows it.
#include "platform/core/Component.h"

namespace nd {

class StartHidden : public Component {
public:
    void start() override;
};

}  // namespace nd
