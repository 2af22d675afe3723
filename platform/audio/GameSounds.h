#pragma once
// The game's sounds, made by our own code (no sample files): "footsteps", "door", "pickup",
// "alarm", "television", "chime", "rumble" (the earthquake), "jingle" (the advert), "music", "hit" (a throw
// meeting the neighbour) and "splash" (the water gun's).
// Scene sources name them in their `clip` field and in one-shots.
#include <string_view>
#include <vector>

#include "platform/audio/SampleBuffer.h"

namespace nd {

class GameSounds {
public:
    static constexpr int kRate = 44100;

    static std::vector<std::string_view> names();
    // One sound's samples, the same every run; empty for a name that is not one of ours.
    static SampleBuffer synthesise(std::string_view name);
    // Puts every sound in the AudioClipRegistry: with its samples when something will play
    // them, else by its length only (nothing is synthesised).
    static void registerAll(bool withSamples);
};

}  // namespace nd
