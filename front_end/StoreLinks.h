#pragma once
// The two store pages the main menu opens: the game's own page (rate) and the maker's page of
// its other games. Scene content, so they change without code; only well-formed https://
// addresses are ever opened, through the platform's address opener.
#include <string>

#include "platform/core/Component.h"

namespace nd {

class StoreLinks : public Component {
public:
    std::string gamePage;
    std::string makerPage;
};

}  // namespace nd
