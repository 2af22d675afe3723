#pragma once
// The sound device: SDL's audio output fed by our SdlMixer with the SdlSoundBank's clips. When
// no device opens, open() says so in one info line and returns nullptr; the game then runs on
// a silent backend.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SdlMixer.h"
#include "platform/audio/SdlSoundBank.h"

namespace nd {

class SdlAudioBackend : public AudioBackend {
public:
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void startVoice(const VoiceStart& start) override;
    void stopVoice(VoiceId voice) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void setVoicePaused(VoiceId voice, bool paused) override;

    // Holds the whole output (the window lost focus) without touching any voice.
    void setDevicePaused(bool paused);
    const SdlSoundBank& sounds() const { return bank_; }
    SdlMixer& mixer() { return *mixer_; }

private:
    SdlAudioBackend() = default;
    static void callback(void* self, std::uint8_t* stream, int bytes);

    SdlSoundBank bank_;
    std::unique_ptr<SdlMixer> mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace nd
