#pragma once
// The game's sounds, made by our own code at start-up (no sample files): footsteps, a door, a
// pick-up, the alarm, a television, a chime, the earthquake rumble, the advert jingle and the
// music. Each is registered under its name with AudioClipRegistry, so sources can play it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/SdlMixer.h"

namespace nd {

class SdlSoundBank {
public:
    static constexpr int kRate = 44100;

    // Synthesises every sound and registers the names.
    void synthesiseAll();
    void add(std::string name, SampleBuffer buffer);
    std::shared_ptr<const SampleBuffer> find(std::string_view name) const;
    std::size_t size() const { return clips_.size(); }

    // The names synthesiseAll makes.
    static constexpr const char* kNames[] = {"footsteps", "door",   "pickup", "alarm", "television",
                                             "chime",     "rumble", "jingle", "music"};

private:
    std::map<std::string, std::shared_ptr<const SampleBuffer>, std::less<>> clips_;
};

// The recipes, one per sound; the same every run.
SampleBuffer synthesiseSound(std::string_view name);

}  // namespace nd
