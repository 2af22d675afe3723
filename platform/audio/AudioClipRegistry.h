#pragma once
// Every clip the game knows, by name.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace nd {

class AudioClipRegistry {
public:
    static AudioClipRegistry& get();

    // Adds or replaces a clip known by its length only.
    const AudioClip& add(std::string name, float length);
    // Adds or replaces a clip with its samples; its length is theirs.
    const AudioClip& add(std::string name, std::shared_ptr<const SampleBuffer> samples);
    const AudioClip* find(std::string_view name) const;
    std::size_t size() const { return clips_.size(); }
    void clear() { clips_.clear(); }

private:
    std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace nd
