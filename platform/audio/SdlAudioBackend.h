#pragma once
// The sound device: SDL's audio output pulling from our AudioMixer. open() also puts the game's
// sounds (GameSounds) in the clip registry: synthesised when a device opened, by their lengths
// only when none did. Then it returns nullptr (no sound hardware, no server, SDL_AUDIODRIVER
// naming nothing usable) after one info line saying so, and the game runs on a silent backend.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioMixer.h"

namespace nd {

class SdlAudioBackend : public AudioBackend {
public:
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void startVoice(const VoiceStart& start) override { mixer_->startVoice(start); }
    void stopVoice(VoiceId voice) override { mixer_->stopVoice(voice); }
    void setVoiceVolume(VoiceId voice, float volume) override {
        mixer_->setVoiceVolume(voice, volume);
    }
    void setVoicePaused(VoiceId voice, bool paused) override {
        mixer_->setVoicePaused(voice, paused);
    }

    // Holds the whole output (the window lost focus) without touching any voice.
    void setDevicePaused(bool paused);
    AudioMixer& mixer() { return *mixer_; }

private:
    SdlAudioBackend() = default;
    static void callback(void* self, std::uint8_t* stream, int bytes);

    std::unique_ptr<AudioMixer> mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace nd
