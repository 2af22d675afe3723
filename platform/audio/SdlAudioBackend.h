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

    // The output went away (SDL's device-removed event for `device`: headphones pulled with
    // nothing else to play on, a sound server restarting). The mixer keeps every voice where it
    // was; nothing sounds until deviceAdded() finds an output again.
    void deviceRemoved(std::uint32_t device);
    // An output came (SDL's device-added event): while ours is gone, the default output is
    // opened at the mixer's rate and the voices carry on. True when the sound plays again.
    bool deviceAdded();
    bool playing() const { return device_ != 0; }
    std::uint32_t deviceId() const { return device_; }

private:
    SdlAudioBackend() = default;
    static void callback(void* self, std::uint8_t* stream, int bytes);
    // The default output at `rate`, started unless held; 0 when none opens.
    std::uint32_t openOutput(int rate, int* obtainedRate);

    std::unique_ptr<AudioMixer> mixer_;
    std::uint32_t device_ = 0;
    bool held_ = false;
    bool ownsAudio_ = false;
};

}  // namespace nd
