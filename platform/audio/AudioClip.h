#pragma once
// A sound by name: its length and, when something will actually sound, its samples. A silent run
// knows the lengths only (so sources still end on time) and never makes the samples.
#include <memory>
#include <string>

#include "platform/audio/SampleBuffer.h"

namespace nd {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    std::shared_ptr<const SampleBuffer> samples;  // null when only the length is known
};

}  // namespace nd
