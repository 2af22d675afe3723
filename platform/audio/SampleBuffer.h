#pragma once
// The samples of one clip: mono floats in -1..1 at `rate` samples per second.
#include <vector>

namespace nd {

struct SampleBuffer {
    int rate = 44100;
    std::vector<float> samples;
    float seconds() const { return float(samples.size()) / float(rate); }
};

}  // namespace nd
