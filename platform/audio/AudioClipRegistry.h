#pragma once
// Every clip the game knows, by name.
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace nd {

class AudioClipRegistry {
public:
    static AudioClipRegistry& get();

    // Adds or replaces a clip.
    const AudioClip& add(std::string name, float length);
    const AudioClip* find(std::string_view name) const;
    std::size_t size() const { return clips_.size(); }
    void clear() { clips_.clear(); }

private:
    std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace nd
