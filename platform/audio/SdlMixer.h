#pragma once
// Our own mixer behind the SDL sound output: mono float clips summed into interleaved stereo,
// each voice at its volume, held while paused. Volume changes glide over a few milliseconds so
// they never click. The main loop changes voices while the device's thread mixes: every call
// takes the mixer's lock.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace nd {

struct SampleBuffer {
    int rate = 44100;
    std::vector<float> samples;  // mono, -1..1
    float seconds() const { return float(samples.size()) / float(rate); }
};

class SdlMixer {
public:
    explicit SdlMixer(int outputRate = 44100) : rate_(outputRate) {}

    void start(VoiceId voice, std::shared_ptr<const SampleBuffer> clip, float volume, bool loop,
               bool paused);
    void stop(VoiceId voice);
    void setVolume(VoiceId voice, float volume);
    void setPaused(VoiceId voice, bool paused);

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
