/*
 * Keeps clips in one shared map by name. Adding a known name overwrites its entry in place, so
 * references handed out earlier stay valid and show the new clip, until clear.
 */
#include "platform/audio/AudioClipRegistry.h"

#include <algorithm>

namespace nd {

AudioClipRegistry& AudioClipRegistry::get() {
    static AudioClipRegistry registry;
    return registry;
}

const AudioClip& AudioClipRegistry::add(std::string name, float length) {
    AudioClip& clip = clips_[name];
    clip.name = std::move(name);
    clip.length = std::max(0.0f, length);
    // Samples left from an earlier clip of this name would not match the new length.
    clip.samples.reset();
    return clip;
}

const AudioClip& AudioClipRegistry::add(std::string name,
                                        std::shared_ptr<const SampleBuffer> samples) {
    // Read before samples is moved from; null samples give length 0.
    const float length = samples ? samples->seconds() : 0.0f;
    AudioClip& clip = clips_[name];
    clip.name = std::move(name);
    clip.length = length;
    clip.samples = std::move(samples);
    return clip;
}

const AudioClip* AudioClipRegistry::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace nd
