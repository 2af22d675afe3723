#pragma once
// Where the AudioSystem's voices sound: the silent RecordingAudioBackend, or the AudioMixer
// behind the sound device. The system decides everything (volumes, pauses, when a clip has
// ended); the backend only carries it out.
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace nd {

using VoiceId = std::uint32_t;

struct VoiceStart {
    VoiceId voice = 0;
    const AudioClip* clip = nullptr;  // valid for the length of the call
    float volume = 1;                 // 0..1, mute and the master volume included
    bool loop = false;
    bool oneShot = false;
    bool paused = false;  // starts held (everything is paused)
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void startVoice(const VoiceStart& start) = 0;
    // Also for a voice that has played to its end.
    virtual void stopVoice(VoiceId voice) = 0;
    virtual void setVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void setVoicePaused(VoiceId voice, bool paused) = 0;
};

}  // namespace nd
