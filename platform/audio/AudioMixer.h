#pragma once
// Our own mixer: mono clips summed into interleaved stereo, each voice at its volume, held while
// paused. Volume changes glide over about 5 ms so they never click; a voice starts at its volume
// at once. Clips at another rate than the output are resampled linearly. The sum passes a soft
// limiter above kLimiterKnee, so several loud voices bend instead of clipping.
//
// The main loop changes voices while the sound device's thread mixes: every call takes the lock.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SampleBuffer.h"

namespace nd {

class AudioMixer : public AudioBackend {
public:
    static constexpr float kLimiterKnee = 0.8f;

    explicit AudioMixer(int outputRate = 44100) : rate_(outputRate) {}

    // A voice whose clip has no samples is not started.
    void startVoice(const VoiceStart& start) override;
    void stopVoice(VoiceId voice) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void setVoicePaused(VoiceId voice, bool paused) override;

    // Fills `frames` stereo frames (2 floats each); silence where nothing plays. A voice that is
    // not looped and has run out is dropped.
    void mix(float* out, int frames);

    std::size_t voiceCount() const;
    int outputRate() const { return rate_; }

private:
    struct Voice {
        std::shared_ptr<const SampleBuffer> clip;
        double position = 0;  // in clip samples
        float volume = 0;     // now
        float target = 0;     // gliding towards
        bool loop = false;
        bool paused = false;
    };
    // True while the voice still has something to play.
    bool mixVoice(Voice& v, float* out, int frames) const;

    mutable std::mutex mutex_;
    std::map<VoiceId, Voice> voices_;
    int rate_;
};

}  // namespace nd
