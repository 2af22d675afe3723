/*
 * Plays voices by adding resampled mono clips into a stereo float buffer. The control calls edit
 * the voice map under the lock, and mix() takes the same lock while it walks the map and lets
 * mixVoice() advance the voices that are not paused. A voice that runs out is erased there, so
 * stop, volume and pause calls quietly ignore an id that is gone.
 */
#include "platform/audio/SdlMixer.h"

#include <algorithm>
#include <cmath>

namespace nd {
namespace {

// Volume glide per output frame: full scale in about 5 ms at 44.1 kHz.
constexpr float kGlidePerFrame = 1.0f / 220.0f;

}  // namespace

void SdlMixer::start(VoiceId voice, std::shared_ptr<const SampleBuffer> clip, float volume,
                     bool loop, bool paused) {
    // An empty clip must not get in: mixVoice() would wrap a looped voice by a length of zero.
    if (!clip || clip->samples.empty()) return;
    std::lock_guard lock(mutex_);
    const float v = std::clamp(volume, 0.0f, 1.0f);
    voices_[voice] = Voice{std::move(clip), 0, v, v, loop, paused};
}

void SdlMixer::stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void SdlMixer::setVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.target = std::clamp(volume, 0.0f, 1.0f);
}

void SdlMixer::setPaused(VoiceId voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

std::size_t SdlMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

bool SdlMixer::mixVoice(Voice& v, float* out, int frames) const {
    const std::vector<float>& s = v.clip->samples;
    // A 22050 Hz clip on a 44100 Hz output steps by 0.5, so each sample is heard twice.
    const double step = double(v.clip->rate) / double(rate_);
    const auto length = static_cast<double>(s.size());
    for (int i = 0; i < frames; ++i) {
        if (v.position >= length) {
            if (!v.loop) return false;
            // Keeps the fraction past the end, so a loop loses no time at each pass.
            v.position = std::fmod(v.position, length);
        }
        const auto at = static_cast<std::size_t>(v.position);
        const float sample = s[at] * v.volume;
        out[2 * i] += sample;
        out[2 * i + 1] += sample;
        v.volume += std::clamp(v.target - v.volume, -kGlidePerFrame, kGlidePerFrame);
        v.position += step;
    }
    return true;
}

void SdlMixer::mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused && !mixVoice(v, out, frames))
            it = voices_.erase(it);
        else
            ++it;
    }
    // A soft limit: several loud voices bend instead of wrapping round.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::tanh(out[i]);
}

}  // namespace nd
