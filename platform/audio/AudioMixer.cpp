/*
 * Mixes the running voices into interleaved stereo: mix() clears the buffer, mixVoice() adds each
 * unpaused voice to it, and limit() then bends the sum. The control calls only edit the voice map,
 * under the same mutex that mix() holds throughout, so a change is heard from the next mix() on.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace nd {
namespace {

// Volume glide per output frame: full scale in about 5 ms at 44.1 kHz.
constexpr float kGlidePerFrame = 1.0f / 220.0f;

// Linear below the knee; above it the excess is squeezed into what is left up to 1.
float limit(float x) {
    constexpr float k = AudioMixer::kLimiterKnee;
    const float a = std::fabs(x);
    if (a <= k) return x;
    // The curve leaves the knee with slope 1, so there is no kink: with a knee of 0.8 an input of
    // 1.0 gives 0.8 + 0.2 * tanh(1), about 0.95.
    const float bent = k + (1 - k) * std::tanh((a - k) / (1 - k));
    return x < 0 ? -bent : bent;
}

}  // namespace

void AudioMixer::startVoice(const VoiceStart& s) {
    if (!s.clip || !s.clip->samples || s.clip->samples->samples.empty()) return;
    const float v = std::clamp(s.volume, 0.0f, 1.0f);
    std::lock_guard lock(mutex_);
    // Sharing the samples keeps them alive after the caller's clip is gone. An id already in the
    // map starts over.
    voices_[s.voice] = Voice{s.clip->samples, 0, v, v, s.loop, s.paused};
}

void AudioMixer::stopVoice(VoiceId voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void AudioMixer::setVoiceVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.target = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::setVoicePaused(VoiceId voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

std::size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

bool AudioMixer::mixVoice(Voice& v, float* out, int frames) const {
    const std::vector<float>& s = v.clip->samples;
    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output moves by 0.5.
    const double step = double(v.clip->rate) / double(rate_);
    const auto length = static_cast<double>(s.size());
    const std::size_t last = s.size() - 1;
    for (int i = 0; i < frames; ++i) {
        if (v.position >= length) {
            if (!v.loop) return false;
            // Keeps the overshoot, so a loop stays in time: 100.3 in a clip of 100 samples becomes
            // 0.3.
            v.position = std::fmod(v.position, length);
        }
        const auto at = static_cast<std::size_t>(v.position);
        const auto frac = static_cast<float>(v.position - double(at));
        // The sample after the last is the first again when looping, silence otherwise.
        const float after = at < last ? s[at + 1] : (v.loop ? s[0] : 0.0f);
        const float sample = (s[at] + (after - s[at]) * frac) * v.volume;
        out[2 * i] += sample;
        out[2 * i + 1] += sample;
        v.volume += std::clamp(v.target - v.volume, -kGlidePerFrame, kGlidePerFrame);
        v.position += step;
    }
    return true;
}

void AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused && !mixVoice(v, out, frames))
            it = voices_.erase(it);
        else
            ++it;
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = limit(out[i]);
}

}  // namespace nd
