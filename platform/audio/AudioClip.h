#pragma once
// A sound by name. For now a clip is its name and its length; the decoded samples join it when
// the sound output does.
#include <string>

namespace nd {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
};

}  // namespace nd
